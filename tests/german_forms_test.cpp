#include "dictionary/german_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(GermanFormsTest, PresentFormsOfTheInfinitivesEndings) {
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"trinken", {"trinke", "trinkt"}},
      {"arbeiten", {"arbeite", "arbeitet"}},  // «-et» after «t», «d»
      {"finden", {"finde", "findet"}},
      {"atmen", {"atme", "atmet"}},  // after «m», «n» that follow a consonant
      {"rechnen", {"rechne", "rechnet"}},
      {"lernen", {"lerne", "lernt"}},  // not after «l», «r», «h», «m», «n»
      {"wohnen", {"wohne", "wohnt"}},
      {"sammeln", {"sammle", "sammelt"}},
      {"wandern", {"wandere", "wandert"}},
      {"sehen", {"sehe", "seht"}},
      {"k\xF6nnen", {"k\xF6nne", "k\xF6nnt"}},  // «können»: 8-bit «ö» is a letter
      {"tun", {}},                              // no ending of an infinitive in «-en»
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

}  // namespace
}  // namespace corvane
