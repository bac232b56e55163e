#include "dictionary/german_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(GermanFormsTest, PresentAndWeakPastFormsOfTheInfinitivesEndings) {
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"kaufen", {"kaufe", "kauft", "kaufte", "kauften", "gekauft"}},
      // «-et» after «t», «d», and after «m», «n» that follow a consonant
      {"arbeiten", {"arbeite", "arbeitet", "arbeitete", "arbeiteten", "gearbeitet"}},
      {"atmen", {"atme", "atmet", "atmete", "atmeten", "geatmet"}},
      {"rechnen", {"rechne", "rechnet", "rechnete", "rechneten", "gerechnet"}},
      // not after «l», «r», «h», «m», «n»
      {"lernen", {"lerne", "lernt", "lernte", "lernten", "gelernt"}},
      {"wohnen", {"wohne", "wohnt", "wohnte", "wohnten", "gewohnt"}},
      {"sammeln", {"sammle", "sammelt", "sammelte", "sammelten", "gesammelt"}},
      {"wandern", {"wandere", "wandert", "wanderte", "wanderten", "gewandert"}},
      // no «ge-» after a prefix never split off, nor in «-ieren»
      {"verkaufen", {"verkaufe", "verkauft", "verkaufte", "verkauften"}},
      {"studieren", {"studiere", "studiert", "studierte", "studierten"}},
      {"k\xF6nnen", {"k\xF6nne", "k\xF6nnt", "k\xF6nnte", "k\xF6nnten", "gek\xF6nnt"}},
      {"tun", {}},       // no ending of an infinitive
      {"zu gehen", {}},  // not one word
      {"en", {}},
  };
  for (const auto& [infinitive, forms] : cases) {
    EXPECT_EQ(GermanVerbForms(infinitive), forms) << infinitive;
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
