#include "dictionary/meaning_ranking.h"
#include "dictionary/meaning_ranking_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane {
namespace {

MeaningEvidence Evidence(uint16_t english_sense, uint16_t other_sense) {
  MeaningEvidence evidence;
  evidence.english_sense = english_sense;
  evidence.other_sense = other_sense;
  return evidence;
}

struct Candidate {
  std::string meaning;
  MeaningEvidence evidence;
  bool compound = false;
  int64_t word_texts = 0;
  bool capitalised_twin = false;
};

// The meanings of `text` (an English text) as MeaningCost orders them, of equal cost in
// the order given.
std::vector<std::string> Order(const std::string& text, std::vector<Candidate> candidates) {
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
    return MeaningCost(a.evidence, RankedSide::kEnglish, text, a.meaning,
                       {a.compound, a.word_texts, a.capitalised_twin}) <
           MeaningCost(b.evidence, RankedSide::kEnglish, text, b.meaning,
                       {b.compound, b.word_texts, b.capitalised_twin});
  });
  std::vector<std::string> order;
  for (const Candidate& c : candidates) order.push_back(c.meaning);
  return order;
}

TEST(MeaningCostTest, EachKindOfEvidenceOrdersMeanings) {
  const uint16_t kAbsent = MeaningEvidence::kAbsent;
  MeaningEvidence illustrated = Evidence(1, 0);
  illustrated.other_examples = 3;
  struct Case {
    std::string name;
    std::string text;
    std::vector<Candidate> candidates;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"translated back in its first sense before not translated back",
       "spring",
       {{"feder", Evidence(0, kAbsent)}, {"fruehling", Evidence(1, 0)}},
       {"fruehling", "feder"}},
      {"the first sense of the back translation before a later one",
       "spring",
       {{"feder", Evidence(0, 3)}, {"fruehling", Evidence(1, 0)}},
       {"fruehling", "feder"}},
      {"of equal back translations, the text's own order",
       "bank",
       {{"ufer", Evidence(2, 0)}, {"bank", Evidence(0, 0)}},
       {"bank", "ufer"}},
      {"a word before a phrase for a one-word text",
       "moon",
       {{"den hintern zeigen", Evidence(0, 0)}, {"mond", Evidence(1, 0)}},
       {"mond", "den hintern zeigen"}},
      {"a plain word before a compound of it",
       "bank",
       {{"bankinstitut", Evidence(0, 0), true}, {"bank", Evidence(0, 0)}},
       {"bank", "bankinstitut"}},
      {"a sense with examples before a rare word's",
       "dog",
       {{"bandhaken", Evidence(0, 0)}, {"hund", illustrated}},
       {"hund", "bandhaken"}},
      {"a word many texts hold before a rare one given first",
       "country",
       {{"gau", Evidence(0, 0), false, 1}, {"land", Evidence(1, 0), false, 40}},
       {"land", "gau"}},
      {"the text in small letters before its capitalised twin",
       "us",
       {{"usa", Evidence(0, 0), false, 0, true}, {"uns", Evidence(1, 0)}},
       {"uns", "usa"}},
      {"of equal evidence and use, the text's own order",
       "country",
       {{"gau", Evidence(0, 0), false, 40}, {"land", Evidence(1, 0), false, 40}},
       {"gau", "land"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Order(c.text, c.candidates), c.order) << c.name;
}

// For the other language's text its own entry is the other dictionary's.
TEST(MeaningCostTest, TheSidesSwapForTheOtherLanguagesText) {
  MeaningEvidence evidence = Evidence(2, 0);
  evidence.english_examples = 1;
  MeaningEvidence swapped;
  swapped.english_sense = evidence.other_sense;
  swapped.other_sense = evidence.english_sense;
  swapped.other_examples = evidence.english_examples;
  // Texts of one length, which counts too.
  EXPECT_EQ(MeaningCost(evidence, RankedSide::kOther, "heim", "home", {false, 3}),
            MeaningCost(swapped, RankedSide::kEnglish, "home", "heim", {false, 3}));
  EXPECT_NE(MeaningCost(evidence, RankedSide::kOther, "heim", "home", {false, 3}),
            MeaningCost(evidence, RankedSide::kEnglish, "home", "heim", {false, 3}));
}

TEST(MeaningCostTest, ACompoundOrAFormOfAnotherMeaningExtendsIt) {
  struct Case {
    const char* meaning;
    const char* other;
    RankedSide side;  // whose text's meanings they are
    bool extends;
  };
  const std::vector<Case> cases = {
      {"bankinstitut", "bank", RankedSide::kEnglish, true},
      {"erdmond", "mond", RankedSide::kEnglish, true},
      {"er\xF6" "ffnen", "\xF6" "ffnen", RankedSide::kEnglish, true},
      // An ending more is another form, not a compound.
      {"kaufen", "kauf", RankedSide::kEnglish, false},
      {"bank", "bank", RankedSide::kEnglish, false},
      {"ab", "a", RankedSide::kEnglish, false},  // too short to be a word of its own
      {"bank konto", "bank", RankedSide::kEnglish, false},
      // English writes its compounds apart; a form two letters longer is still one.
      {"mountain", "mount", RankedSide::kOther, false},
      {"windows", "window", RankedSide::kOther, true},
      {"unhappy", "happy", RankedSide::kOther, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtendsMeaning(c.meaning, c.other, c.side), c.extends) << c.meaning << " " << c.other;
  }
}

TEST(WordTextCountsTest, CountsTheTextsThatHoldAWord) {
  WordTextCounts counts;
  for (const char* text : {"land", "an land gehen", "land und leute", "hand in hand",
                           "l'eau", "eau-de-vie", "auf dem land.", "landung", "2land"}) {
    counts.AddText(text);
  }
  struct Case {
    const char* word;
    int64_t texts;
  };
  // A word given as a text counts itself; a word twice in one text counts once; the
  // apostrophe, the hyphen, digits and punctuation divide words; a longer word holding
  // it («landung») does not count.
  for (const Case& c : std::vector<Case>{{"land", 5},
                                        {"hand", 2},
                                        {"eau", 3},
                                        {"vie", 2},
                                        {"landung", 1},
                                        {"an land", 0},
                                        {"", 0}}) {
    EXPECT_EQ(counts.TextsWith(c.word), c.texts) << c.word;
  }
  // Characters above ASCII are letters (8-bit text): «wörter» is one word.
  counts.AddText("viele w\xF6rter");
  EXPECT_EQ(counts.TextsWith("w\xF6rter"), 2);
}

TEST(MeaningEvidenceTest, MergeKeepsTheBetterPlaceOfEachSide) {
  MeaningEvidence a = Evidence(3, MeaningEvidence::kAbsent);
  MeaningEvidence b = Evidence(MeaningEvidence::kAbsent, 1);
  b.english_examples = 2;
  // A text given once in small letters is not only a capitalised twin.
  a.english_capital = true;
  a.other_capital = true;
  b.other_capital = true;
  a.Merge(b);
  EXPECT_FALSE(a.english_capital);
  EXPECT_TRUE(a.other_capital);
  EXPECT_EQ(a.english_sense, 3);
  EXPECT_EQ(a.other_sense, 1);
  EXPECT_EQ(a.english_examples, 2);
}

}  // namespace
}  // namespace corvane
