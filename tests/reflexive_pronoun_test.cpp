#include "dictionary/reflexive_pronoun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(ReflexivePronounTest, OnlyGermanAndFrenchPronounsBeforeAWord) {
  struct Case {
    std::string text;
    LanguageId language;
    std::string without;
  };
  const std::vector<Case> cases = {
      {"sich beeilen", kGerman, "beeilen"},
      {"se dépêcher", kFrench, "dépêcher"},
      {"s'accrocher", kFrench, "accrocher"},
      {"sich", kGerman, "sich"},          // the pronoun alone
      {"sich ", kGerman, "sich "},        // nothing after it
      {"se  voir", kFrench, "se  voir"},  // no word right after it
      {"sichern", kGerman, "sichern"},    // a word that begins like it
      {"seoir", kFrench, "seoir"},
      {"se ne", kEsperanto, "se ne"},  // «se» is «if» in Esperanto
      {"sich beeilen", kFrench, "sich beeilen"},
      {"se dépêcher", kGerman, "se dépêcher"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutReflexivePronoun(c.text, c.language), c.without) << c.text;
  }
}

}  // namespace
}  // namespace corvane
