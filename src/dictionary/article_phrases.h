// The texts of a definite article and one word («die Summe», «the moon»), read the way
// the article and the word are: «the» and a meaning of the word, and back.
//
// The dictionaries hold such texts as entries of their own, mostly for a note or a
// figurative sense («das Haus: the indoors», «der Fußball: the ball», «the moon: die
// Sterne»). Translated by the longest match they take over every sentence that has the
// noun with its article: «Das Haus brennt» would read «The indoors ...», «The moon
// shines» «Die Sterne ...».
#ifndef CORVANE_DICTIONARY_ARTICLE_PHRASES_H_
#define CORVANE_DICTIONARY_ARTICLE_PHRASES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/meaning_ranking.h"

namespace corvane {

// One pair of an import: its folded texts and what the dictionaries say of it.
struct ImportedPair {
  std::string_view english;
  std::string_view other;
  const MeaningEvidence* evidence = nullptr;
};

struct ArticlePhrases {
  // The places in the pairs of those that read such a text as its words («the house» for
  // «das Haus», «der Mond» for «the moon»): they rank first among the text's meanings.
  std::vector<size_t> composed;
  // Pairs to add, for the texts of a noun (a word its entry gives a gender) that have no
  // such meaning: the article and each
  // translation of the word's first sense in its own entry («the sum», «the amount» for
  // «die Summe»; «der Mond» for «the moon», the article of the word's gender), with what
  // the dictionaries say of the word's pair, so that they rank as the word's.
  struct Added {
    std::string english;
    std::string other;
    MeaningEvidence evidence;
  };
  std::vector<Added> added;
};

// Finds the texts of a definite article and a word among `pairs`. The articles are the
// words that both dictionaries translate «the» and back (German «der», «die», «das»;
// French «le», «la», «les»); the word must be a text of its own with meanings. The
// article of a gender is the one most of the other language's such texts give the
// words of that gender (MeaningEvidence::other_gender), where enough of them agree.
ArticlePhrases FindArticlePhrases(std::span<const ImportedPair> pairs);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ARTICLE_PHRASES_H_
