/*
 * Works out what a word without a dictionary entry means from the phrases it stands in, by running
 * FindPhraseWords on small hand-made word lists. GermanWords() gives the entries that are already
 * known, With() adds the phrases of one example behind them, and Found() turns the result into
 * short strings to compare. What is left of a phrase's English side, once the known words are
 * matched, is the candidate meaning. The first test has phrases that agree on one, the second has
 * lists that must give nothing.
 */
#include "dictionary/phrase_words.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;  // English, other

// Writes each result as "other = english", so one comparison checks the words, their meanings and
// their order. Every pair points to the same default evidence, a local that lives until the search
// is done.
std::vector<std::string> Found(const Pairs& given) {
  const MeaningEvidence evidence;
  std::vector<ImportedPair> pairs;
  for (const auto& [english, other] : given) pairs.push_back({english, other, &evidence});
  std::vector<std::string> found;
  for (const PhraseWord& word : FindPhraseWords(pairs)) {
    found.push_back(word.other + " = " + word.english);
  }
  return found;
}

// German words with entries of their own, as the phrases below need them.
Pairs GermanWords() {
  return {{"the", "die"},       {"prices", "preise"}, {"high", "hoch"},  {"we", "wir"},
          {"there", "da"},      {"they", "sie"},      {"old", "alt"},    {"house", "haus"},
          {"garden", "garten"}, {"winter", "winter"}, {"bed", "bett"},   {"he", "er"},
          {"dog", "hund"},      {"a", "einen"},       {"light", "licht"}};
}

// Takes the words by value, so each example extends a copy of its own.
Pairs With(Pairs words, const Pairs& phrases) {
  words.insert(words.end(), phrases.begin(), phrases.end());
  return words;
}

// In «die preise sind hoch» the known words account for "prices" and "high", which leaves "are"
// for «sind»; that «die» has no "the" opposite it does no harm. For «im», "in the" is left by four
// phrases, "in" by three and "on the" by one, so the first two are kept in that order.
TEST(PhraseWordsTest, AWordWithoutEntryTakesWhatItsPhrasesSayBeyondTheirOtherWords) {
  EXPECT_EQ(Found(With(GermanWords(), {{"prices are high", "die preise sind hoch"},
                                       {"we are there", "wir sind da"},
                                       {"they are old", "sie sind alt"}})),
            std::vector<std::string>{"sind = are"});
  // A run of words, the meanings most phrases give first; a third as many as the best
  // still count, one phrase's not.
  EXPECT_EQ(Found(With(GermanWords(), {{"in the house", "im haus"},
                                       {"in the garden", "im garten"},
                                       {"in the bed", "im bett"},
                                       {"in winter", "im winter"},
                                       {"in the light", "im licht"},
                                       {"in house", "im haus."},
                                       {"in garden", "im garten!"},
                                       {"on the light", "im licht."}})),
            (std::vector<std::string>{"im = in the", "im = in"}));
  // FreeDict's placeholders for a person or a thing are no word's meaning; punctuation
  // around the words does not count.
  EXPECT_EQ(Found(With(GermanWords(), {{"he had sth. (old)", "er hatte alt"},
                                       {"he had a dog", "er hatte einen hund"},
                                       {"sb. had the house", "hatte die haus"}})),
            std::vector<std::string>{"hatte = had"});
}

TEST(PhraseWordsTest, NothingWhereThePhrasesDoNotSayEnoughOrAlike) {
  struct Case {
    // Names the condition that fails in this case, and is printed when the check does.
    const char* what;
    Pairs phrases;
  };
  // Where the phrases are refused for what is left over: «sind sehr» against "are very" does not
  // show which word means which, "are ... too" is split by known words, and "are most definitely
  // not" is four words long.
  const std::vector<Case> cases = {
      {"two phrases only",
       {{"prices are high", "die preise sind hoch"}, {"we are there", "wir sind da"}}},
      {"a word with an entry of its own",
       {{"prices are high", "die preise sind hoch"},
        {"we are there", "wir sind da"},
        {"they are old", "sie sind alt"},
        {"to be", "sind"}}},
      {"two words without an entry in each phrase",
       {{"prices are very high", "die preise sind sehr hoch"},
        {"we are really there", "wir sind sehr da"},
        {"they are very old", "sie sind sehr alt"}}},
      {"the words left are not one run",
       {{"are prices high too", "die preise sind hoch"},
        {"are we there too", "wir sind da"},
        {"are they old too", "sie sind alt"}}},
      {"a word standing for a person or a thing, as Hungarian-English's «vkit»: «sy.»",
       {{"sy. high", "vkit hoch"}, {"sy. old", "vkit alt"}, {"sy. there", "vkit da"}}},
      {"more than three words left",
       {{"prices are most definitely not high", "die preise sind hoch"},
        {"we are most definitely not there", "wir sind da"},
        {"they are most definitely not old", "sie sind alt"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Found(With(GermanWords(), c.phrases)), std::vector<std::string>()) << c.what;
  }
  // A word that stands in many phrases saying all sorts of things: too few of them
  // agree on any one meaning.
  Pairs many = GermanWords();
  // Each round adds a noun with its entry and a phrase that leaves a different rest for «etw»,
  // such as "do0 a" and "do1 a".
  for (int i = 0; i < 70; ++i) {
    const std::string n = std::to_string(i);
    many.push_back({"thing" + n, "ding" + n});
    many.push_back({"do" + n + " a thing" + n, "etw ding" + n});
  }
  // Three phrases agree on "about the", enough in the first test, but here they are 3 among 73
  // that contain «etw».
  for (const auto& [english, other] :
       Pairs{{"house", "haus"}, {"garden", "garten"}, {"bed", "bett"}}) {
    many.push_back({"about the " + english, "etw " + other});
  }
  EXPECT_EQ(Found(many), std::vector<std::string>());
}

}  // namespace
}  // namespace corvane
