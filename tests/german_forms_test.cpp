#include "dictionary/german_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(GermanFormsTest, PresentFormsOfTheInfinitivesEndings) {
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"trinken", {"trinke", "trinkt"}},
      // «-et» after «t», «d», and after «m», «n» that follow a consonant
      {"arbeiten", {"arbeite", "arbeitet"}},
      {"finden", {"finde", "findet"}},
      {"atmen", {"atme", "atmet"}},
      {"rechnen", {"rechne", "rechnet"}},
      // not after «l», «r», «h», «m», «n»
      {"lernen", {"lerne", "lernt"}},
      {"wohnen", {"wohne", "wohnt"}},
      {"sammeln", {"sammle", "sammelt"}},
      {"wandern", {"wandere", "wandert"}},
      {"sehen", {"sehe", "seht"}},
      {"k\xF6nnen", {"k\xF6nne", "k\xF6nnt"}},  // 8-bit «ö» is a letter
      {"tun", {}},                              // no ending of an infinitive
      {"zu gehen", {}},                         // not one word
      {"en", {}},
  };
  for (const auto& [infinitive, forms] : cases) {
    EXPECT_EQ(GermanPresentForms(infinitive), forms) << infinitive;
  }
}

TEST(GermanFormsTest, DativePluralAddsAnNWhereThePluralHasNone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"hunde", "hunden"},   {"h\xE4user", "h\xE4usern"},
      {"kinder", "kindern"}, {"frauen", ""},  // the plural is its dative
      {"autos", ""},         {"x", ""},
  };
  for (const auto& [plural, dative] : cases) {
    EXPECT_EQ(GermanDativePlural(plural), dative) << plural;
  }
}

TEST(GermanFormOfSeinTest, TheFormsOfBeAndNothingElse) {
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"am", "bin"},  {"are", "sind"},   {"is", "ist"},
      {"was", "war"}, {"were", "waren"}, {"been", "gewesen"}};
  for (const auto& [english, german] : forms) {
    EXPECT_EQ(GermanFormOfSein(english, "sein"), german) << english;
  }
  EXPECT_EQ(GermanFormOfSein("being", "sein"), std::nullopt);
  EXPECT_EQ(GermanFormOfSein("are", "werden"), std::nullopt);
  EXPECT_EQ(GermanFormOfSein("walks", "gehen"), std::nullopt);
}

}  // namespace
}  // namespace corvane
