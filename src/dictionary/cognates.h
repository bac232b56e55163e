// Meanings spelled like their English word («calculate»: «calculer», «election»:
// «élection»). In some pairs they are mostly the common translation and the one to give
// first where the dictionaries leave two meanings near alike; in others a word of the
// language's own is («history»: «Geschichte» before «Historie»). Which holds for a pair
// its own dictionaries tell: what they give first both ways for the common English words
// that have both kinds of meaning.
#ifndef CORVANE_DICTIONARY_COGNATES_H_
#define CORVANE_DICTIONARY_COGNATES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane {

// True when `english` and `meaning` (8-bit, folded, one word each) begin with the same
// five letters, an accented letter of the meaning (a byte of 0xC0 and up) standing for
// any small ASCII letter, at least four of them written alike.
bool IsCognate(std::string_view english, std::string_view meaning);

// Over the common English words that have a meaning spelled like them and one that is
// not, and whose first meaning has the word first among its meanings: how many there
// are, and how many of them have that first meaning spelled like them.
struct CognateCount {
  static constexpr int64_t kWords = 20;        // counted at least, for the pair to prefer them
  static constexpr double kShare = 0.7;        // of them with such a first meaning
  static constexpr uint32_t kCommonUses = 20;  // WordNet's uses of a word counted common

  int64_t words = 0;
  int64_t cognates_first = 0;

  // The pair's dictionaries mostly give such meanings first.
  bool Prefers() const {
    return words >= kWords && static_cast<double>(cognates_first) >= kShare * words;
  }
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_COGNATES_H_
