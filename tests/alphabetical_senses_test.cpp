// Telling a dictionary that writes each sense's translations alphabetically, and what
// the reader makes of one: the comparison, the judgement's thresholds, and small
// dictionaries read by the real reader.
#include "dictionary/alphabetical_senses.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dictionary/freedict_reader.h"
#include "support/dictd_fixture.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

using testing::DictdFixture;

TEST(AlphabeticallyInOrderTest, ComparesLettersAlikeInCaseAndAccent) {
  struct Case {
    std::string a;
    std::string b;
    bool a_first;  // AlphabeticallyInOrder(a, b)
    bool b_first;  // AlphabeticallyInOrder(b, a)
  };
  const std::vector<Case> cases = {
      {"émaner", "sortir", true, false},  // an accented letter as its plain one
      {"apple", "Banana", true, false},   // capitals as small letters
      {"Zebra", "apple", false, true},
      {"Émile", "emile", true, true},  // alike, so in order either way
      {"naïve", "NAIVE", true, true},
      {"École", "ecrire", true, false},
      {"éb", "ec", true, false},  // the letter after an accented one counts
      {"zèbre", "zebu", true, false},
      {"Ärger", "Arzt", true, false},
      {"Øl", "om", true, false},
      {"ÿ", "z", true, false},
      {"ça", "cb", true, false},
      {"port", "porte", true, false},  // a prefix first
      {"", "a", true, false},
      {"same", "same", true, true},
      {"а", "я", true, false},  // beyond Latin-1 by code point: Cyrillic
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AlphabeticallyInOrder(c.a, c.b), c.a_first) << c.a << " | " << c.b;
    EXPECT_EQ(AlphabeticallyInOrder(c.b, c.a), c.b_first) << c.b << " | " << c.a;
  }
}

TEST(AlphabeticalSensesTest, JudgesFromEnoughSensesOfThreeOrMore) {
  const Strings sorted = {"apple", "Banana", "cherry"};
  const Strings unsorted = {"cherry", "apple", "Banana"};
  struct Senses {
    int count;
    Strings translations;
  };
  struct Case {
    std::string name;
    std::vector<Senses> senses;
    bool alphabetical;
  };
  const std::vector<Case> cases = {
      {"none", {}, false},
      {"19 sorted are too few", {{19, sorted}}, false},
      {"20 sorted", {{20, sorted}}, true},
      {"half sorted", {{10, sorted}, {10, unsorted}}, true},
      {"fewer than half sorted", {{9, sorted}, {11, unsorted}}, false},
      {"senses of two are not counted towards enough",
       {{19, sorted}, {40, {"Bahn", "Zug"}}},
       false},
      {"senses of two are not counted against", {{20, sorted}, {40, {"Zug", "Bahn"}}}, true},
      {"the last of four out of order", {{20, {"apple", "Banana", "cherry", "Apfel"}}}, false},
      {"texts alike but for case are in order", {{20, {"Haus", "haus", "Hof"}}}, true},
  };
  for (const Case& c : cases) {
    AlphabeticalSenses order;
    for (const Senses& senses : c.senses) {
      for (int i = 0; i < senses.count; ++i) order.Add(senses.translations);
    }
    EXPECT_EQ(order.alphabetical(), c.alphabetical) << c.name;
    EXPECT_FALSE(order.decided()) << c.name;
  }
}

TEST(AlphabeticalSensesTest, DecidesAfterEnoughSensesOfThreeOrMore) {
  AlphabeticalSenses order;
  for (int i = 0; i + 1 < AlphabeticalSenses::kEnough; ++i) {
    order.Add(Strings{"cherry", "apple", "Banana"});
  }
  for (int i = 0; i < 100; ++i) order.Add(Strings{"Zug", "Bahn"});
  EXPECT_FALSE(order.decided());
  order.Add(Strings{"apple", "Banana", "cherry"});
  EXPECT_TRUE(order.decided());
  EXPECT_FALSE(order.alphabetical());
}

// The headwords of the dictionaries below, in the index's order: «waaa», «waab», ...
std::string HeadwordAt(int i) {
  std::string headword = "w";
  for (int letters = 0; letters < 3; ++letters, i /= 26) {
    headword.insert(1, 1, static_cast<char>('a' + i % 26));
  }
  return headword;
}

// `count` headwords from `first` on, each with a sense of three translations, in order
// or not, and a sense of two out of order, which tells nothing either way.
void AddHeadwords(DictdFixture& dict, int first, int count, bool sorted) {
  const std::vector<Strings> in_order = {
      {"émaner", "partir", "sortir"}, {"Haus", "heim", "Hof"}, {"apple", "Banana", "cherry"}};
  for (int i = first; i < first + count; ++i) {
    const std::string headword = HeadwordAt(i);
    Strings translations = in_order[static_cast<size_t>(i) % in_order.size()];
    if (!sorted) std::swap(translations[0], translations[2]);
    dict.Add(headword, headword + " /x/\n" + translations[0] + ", " + translations[1] + ", " +
                           translations[2] + "\n");
    dict.Add(headword, headword + " /x/\nZug, Bahn\n");
  }
}

using Ranks = std::vector<std::pair<int, int>>;  // (sense, position) per translation

// The entries are held until the order is known, at the dictionary's end for a small
// one, after enough senses for a large one; either way each is handed over once, in the
// index's order, and the order decided holds for all of them.
TEST(AlphabeticalDictionaryTest, PositionsCountOnlyWhereSensesAreNotAlphabetical) {
  struct Run {
    int count;
    bool sorted;
  };
  struct Case {
    std::string name;
    std::vector<Run> runs;
    bool alphabetical;
  };
  const int kEnough = AlphabeticalSenses::kEnough;
  const std::vector<Case> cases = {
      {"a small dictionary in order", {{25, true}}, true},
      {"a small dictionary out of order", {{25, false}}, false},
      {"decided in order mid-way", {{kEnough + 20, true}}, true},
      {"decided out of order mid-way", {{kEnough + 20, false}}, false},
      // Judged on and on, the senses after would turn the judgement.
      {"the decision holds for the senses after it",
       {{kEnough, true}, {kEnough + 20, false}},
       true},
  };
  const Ranks alphabetical = {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}};
  const Ranks kept = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
  for (const Case& c : cases) {
    DictdFixture dict;
    int headwords = 0;
    for (const Run& run : c.runs) {
      AddHeadwords(dict, headwords, run.count, run.sorted);
      headwords += run.count;
    }
    dict.Write();
    Strings handed;
    std::vector<Ranks> ranks;
    FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry& entry) {
      handed.push_back(entry.headword);
      Ranks& entry_ranks = ranks.emplace_back();
      for (const FreedictMeaningRank& rank : entry.ranks) {
        entry_ranks.emplace_back(rank.sense, rank.position);
      }
      return true;
    });
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.status.message();
    Strings expected;
    for (int i = 0; i < headwords; ++i) expected.push_back(HeadwordAt(i));
    EXPECT_EQ(handed, expected) << c.name;
    EXPECT_EQ(result.counts.entries, headwords) << c.name;
    const Ranks& wanted = c.alphabetical ? alphabetical : kept;
    for (size_t i = 0; i < ranks.size(); ++i) {
      if (ranks[i] != wanted) {
        ADD_FAILURE() << c.name << ": the ranks of " << handed[i];
        break;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
