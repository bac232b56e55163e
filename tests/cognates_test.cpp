#include "dictionary/cognates.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(CognateTest, FiveLettersAlikeAnAccentedOneForAnyLetter) {
  struct Case {
    const char* english;
    std::string meaning;  // 8-bit (windows-1252), folded
    bool cognate;
  };
  for (const Case& c :
       {Case{"calculate", "calculer", true}, Case{"election", "\xE9lection", true},  // «élection»
        Case{"determine", "d\xE9terminer", true},  // «déterminer»
        Case{"table", "table", true}, Case{"house", "haus", false},
        Case{"press", "pr\xEAt", false},               // «prêt»: too short
        Case{"eleven", "\xE9\xE9\xE9\xE9ven", false},  // too few alike
        Case{"spring", "source", false}, Case{"record", "disque", false},
        Case{"the house", "the house", false},  // phrases are not words
        Case{"dog", "dog", false}}) {
    EXPECT_EQ(IsCognate(c.english, c.meaning), c.cognate) << c.english;
  }
  // A letter of another alphabet (windows-1251) is no accented Latin one.
  EXPECT_FALSE(IsCognate("metro", "\xEC\xE5\xF2\xF0\xEE"));  // «метро»
}

TEST(CognateTest, APairPrefersThemOnlyWhenEnoughWordsMostlyGiveThemFirst) {
  struct Case {
    int64_t words;
    int64_t cognates_first;
    bool prefers;
  };
  for (const Case& c : {Case{279, 252, true}, Case{286, 146, false}, Case{20, 14, true},
                        Case{20, 13, false}, Case{19, 19, false}, Case{0, 0, false}}) {
    CognateCount count;
    count.words = c.words;
    count.cognates_first = c.cognates_first;
    EXPECT_EQ(count.Prefers(), c.prefers) << c.cognates_first << " of " << c.words;
  }
}

}  // namespace
}  // namespace corvane
