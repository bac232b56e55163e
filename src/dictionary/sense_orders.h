// Whether the two dictionaries of a pair order their senses alike. In most pairs the
// meaning that an English entry gives first gives the English word back in its own entry's
// first sense (German «house»: «Haus»: «house, home»). FreeDict's English-Hungarian and
// Hungarian-English each order theirs in a way of its own («house»: «nézőtér, cég,
// háznép, ...», «ház»: «theatre, housing, home, place, house»): there the places of the
// senses say little, and how common a meaning is says more.
#ifndef CORVANE_DICTIONARY_SENSE_ORDERS_H_
#define CORVANE_DICTIONARY_SENSE_ORDERS_H_

#include <cstdint>

namespace corvane {

// Over the common English words with two meanings of one word or more that their entry
// gives, whose first meaning's own entry gives them back: how many there are, and how
// many of those give them back in its first sense.
struct SenseOrderCount {
  static constexpr int64_t kWords = 200;       // counted at least, for the orders to differ
  static constexpr double kShare = 0.45;       // of them given back first, at most
  static constexpr uint32_t kCommonUses = 20;  // WordNet's uses of a word counted common

  int64_t words = 0;
  int64_t given_back_first = 0;

  // The pair's dictionaries order their senses each in its own way.
  bool Differ() const {
    return words >= kWords && static_cast<double>(given_back_first) < kShare * words;
  }
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_SENSE_ORDERS_H_
