// Meanings of the other language's words that no entry gives, read from the phrases that
// hold them. FreeDict's German-English has no entry for «sind», «im», «hatte» or for most
// inflected adjectives («elektrische», «öffentliche»), so a sentence kept them
// untranslated, but it has many phrases with them («die Preise sind hoch: prices are
// high»). What a phrase's English says beyond the meanings of its other words is what the
// word means there; the meanings that enough of its phrases give alike are taken.
#ifndef CORVANE_DICTIONARY_PHRASE_WORDS_H_
#define CORVANE_DICTIONARY_PHRASE_WORDS_H_

#include <span>
#include <string>
#include <vector>

#include "dictionary/article_phrases.h"

namespace corvane {

struct PhraseWord {
  std::string english;
  std::string other;  // the word
};

// A meaning counts when at least this many phrases of the word give it, and the phrases
// that give the word's best one are at least kPhraseShare of those that hold it:
// «etw», «jdm» stand in thousands of phrases that say all sorts of things.
inline constexpr int kPhraseVotes = 3;
inline constexpr double kPhraseShare = 0.05;
// Of a word's meanings, those that a third as many phrases give as its best one, at most
// kPhraseMeanings.
inline constexpr size_t kPhraseMeanings = 3;

// The meanings of the other language's words that are no text of their own in `pairs`
// (8-bit, folded), or one only as an abbreviation (MeaningEvidence::other_short_form), read from
// the texts of two to six words that hold the word once and no other such word: the run of one to
// three words of the English meaning (of the text's first three) that the meanings of its other
// words do not account for. Each word's meanings come best first; the words in the order of their
// texts.
std::vector<PhraseWord> FindPhraseWords(std::span<const ImportedPair> pairs);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_PHRASE_WORDS_H_
