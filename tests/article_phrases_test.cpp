#include "dictionary/article_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr uint16_t kAbsent = MeaningEvidence::kAbsent;

MeaningEvidence Given(uint16_t english_sense, uint16_t other_sense, uint16_t other_position = 0) {
  MeaningEvidence evidence;
  evidence.english_sense = english_sense;
  evidence.other_sense = other_sense;
  evidence.other_position = other_position;
  return evidence;
}

MeaningEvidence Noun(uint16_t english_sense, uint16_t other_sense, Gender gender,
                     uint16_t other_position = 0) {
  MeaningEvidence evidence = Given(english_sense, other_sense, other_position);
  evidence.other_gender = gender;
  return evidence;
}

struct Pair {
  std::string english;
  std::string other;
  MeaningEvidence evidence;
};

ArticlePhrases Find(const std::vector<Pair>& given) {
  std::vector<ImportedPair> pairs;
  for (const Pair& pair : given) pairs.push_back({pair.english, pair.other, &pair.evidence});
  return FindArticlePhrases(pairs);
}

std::vector<std::string> AddedTexts(const ArticlePhrases& found) {
  std::vector<std::string> texts;
  for (const ArticlePhrases::Added& added : found.added) {
    texts.push_back(added.english + " = " + added.other);
  }
  return texts;
}

// German as FreeDict gives it: «der», «die», «das» translate «the» both ways, «zum» one
// way only; the noun «Haus» has «house» and «home» in its first sense, «domestic» in a
// later one.
std::vector<Pair> GermanPairs() {
  return {
      {"the", "der", Given(0, 0)},
      {"the", "das", Given(0, 0)},
      {"the", "zum", Given(0, kAbsent)},
      {"house", "haus", Noun(0, 0, Gender::kNeuter)},
      {"home", "haus", Noun(1, 0, Gender::kNeuter, 1)},
      {"domestic", "haus", Given(kAbsent, 2)},
      {"the indoors", "das haus", Given(kAbsent, 0)},
      {"world", "erde", Given(1, 1)},
      {"soil", "erde", Given(0, 0)},
      {"the world", "die erde", Given(kAbsent, 0)},  // «die» is not an article here
      {"the world", "der erde", Given(kAbsent, 0)},  // 10: composed
      {"the globe", "der erde", Given(kAbsent, 0)},
      {"the last", "zum letzten", Given(0, 0)},               // not an article
      {"the ball", "der fußball", Given(kAbsent, 0)},         // «fußball» is no text
      {"the red house", "das rote haus", Given(kAbsent, 0)},  // more than one word
      {"best", "beste", Given(0, 0)},  // no gender, no noun: nothing is added
      {"the cream", "das beste", Given(kAbsent, 0)},
  };
}

TEST(ArticlePhrasesTest, APhraseWithoutItsWordsMeaningGetsTheWordsFirstSense) {
  const std::vector<Pair> pairs = GermanPairs();
  const ArticlePhrases found = Find(pairs);
  EXPECT_EQ(AddedTexts(found),
            (std::vector<std::string>{"the house = das haus", "the home = das haus"}));
  // The pairs added count as the word's pairs do.
  ASSERT_EQ(found.added.size(), 2u);
  EXPECT_EQ(found.added[1].evidence.other_position, 1);
  EXPECT_EQ(found.added[1].evidence.english_sense, 1);
  // «the world» reads «der Erde» as its words already: nothing is added for it.
  EXPECT_EQ(found.composed, (std::vector<size_t>{10}));
}

TEST(ArticlePhrasesTest, NothingWithoutAnArticleBothDictionariesGive) {
  std::vector<Pair> pairs = GermanPairs();
  pairs[0].evidence.other_sense = kAbsent;  // «der: the» only one way
  pairs[1].evidence.english_sense = kAbsent;
  const ArticlePhrases found = Find(pairs);
  EXPECT_TRUE(found.added.empty());
  EXPECT_TRUE(found.composed.empty());
}

// A word whose first translation is itself a phrase with the article gets no «the the».
TEST(ArticlePhrasesTest, AWordTranslatedWithTheArticleAddsNothing) {
  const std::vector<Pair> pairs = {{"the", "le", Given(0, 0)},
                                   {"the netherlands", "pays-bas", Given(0, 0)},
                                   {"low countries", "les pays-bas", Given(0, 0)},
                                   {"the", "les", Given(0, 1)}};
  EXPECT_TRUE(Find(pairs).added.empty());
}

// An English «the» and a word reads as the article of the word's gender, learned from
// the other language's phrases: twenty masculine words with «der», twenty plurals with
// «die»; neuter words have too few phrases to tell.
TEST(ArticlePhrasesTest, AnEnglishPhraseGetsTheArticleOfItsWordsGender) {
  std::vector<Pair> pairs = {
      {"the", "der", Given(0, 0)}, {"the", "die", Given(0, 0)}, {"the", "das", Given(0, 0)}};
  for (int i = 0; i < 20; ++i) {
    const std::string n = std::to_string(i);
    pairs.push_back({"stone" + n, "stein" + n, Noun(0, 0, Gender::kMasculine)});
    pairs.push_back({"the stone" + n, "der stein" + n, Given(kAbsent, 0)});
    pairs.push_back({"stones" + n, "steine" + n, Noun(0, 0, Gender::kPlural)});
    pairs.push_back({"the stones" + n, "die steine" + n, Given(kAbsent, 0)});
    if (i < 5) {
      pairs.push_back({"ship" + n, "schiff" + n, Noun(0, 0, Gender::kNeuter)});
      pairs.push_back({"the ship" + n, "das schiff" + n, Given(kAbsent, 0)});
    }
  }
  pairs.insert(pairs.end(),
               {
                   {"moon", "mond", Noun(2, 0, Gender::kMasculine)},
                   {"moon", "trabant", Noun(0, kAbsent, Gender::kMasculine)},  // not given back
                   {"the moon", "die sterne", Given(0, kAbsent)},
                   // «Flügel» is masculine; the entry that gives «wings» is its plural.
                   {"wing", "flügel", Noun(0, 0, Gender::kMasculine)},
                   {"wings", "flügel", Noun(0, 0, Gender::kPlural)},
                   {"the wings", "seitenbühne", Given(0, kAbsent)},
                   {"light", "licht", Noun(0, 0, Gender::kNeuter)},
                   {"the light", "die leuchte", Given(0, kAbsent)},
               });
  const ArticlePhrases found = Find(pairs);
  std::vector<std::string> added;
  for (const ArticlePhrases::Added& pair : found.added) {
    if (pair.english.find_first_of("0123456789") == std::string::npos) {
      added.push_back(pair.english + " = " + pair.other);
    }
  }
  EXPECT_EQ(added, (std::vector<std::string>{"the moon = der mond", "the wings = die flügel"}));
  // Every phrase of the numbered words reads as its words already.
  EXPECT_EQ(found.composed.size(), 20u + 20u + 5u);
}

}  // namespace
}  // namespace corvane
