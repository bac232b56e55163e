// How common a word is, as the dictionaries of a pair show it: in how many of their texts
// of one language it stands as a word.
#ifndef CORVANE_DICTIONARY_MEANING_RANKING_WORDS_H_
#define CORVANE_DICTIONARY_MEANING_RANKING_WORDS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/text_counter.h"

namespace corvane {

// Counts the texts that hold each word. A common word is part of many headwords, phrases
// and translations («Land»: «Land und Leute», «an Land gehen», ...), a rare one of few,
// so the count is a frequency taken from the dictionaries themselves. Words are the runs
// of letters of a text (8-bit, folded): ASCII letters and every character above ASCII;
// digits, blanks and ASCII punctuation (the apostrophe of «l'eau», the hyphen) divide them.
class WordTextCounts {
 public:
  // Counts each word of `text` once; give every distinct text once.
  void AddText(std::string_view text);

  // Of a word that was itself given as a text: the texts given that hold it, itself
  // among them. 0 for a text of several words.
  int64_t TextsWith(std::string_view word) const;

 private:
  TextCounter counts_;
  std::vector<std::string_view> words_;  // of the text being counted
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_MEANING_RANKING_WORDS_H_
