/*
 * Checks FrenchPlural against a table that pairs each singular noun with the plural expected of
 * it, all compared by one loop.
 */
#include "dictionary/french_plural.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The texts are 8-bit windows-1252, as the import folds them: «\xE9» is «é».
TEST(FrenchPluralTest, EndingsAndTheNounsThatTakeAnother) {
  struct Case {
    std::string noun;
    // std::nullopt demands no plural at all, as for «pomme de terre» and «porte-monnaie»; a noun
    // that doesn't change, such as «prix», expects its own text back instead.
    std::optional<std::string> plural;
  };
  const std::vector<Case> cases = {
      {"maison", "maisons"},
      {"enfant", "enfants"},
      {"fois", "fois"},
      {"prix", "prix"},
      {"nez", "nez"},
      {"bateau", "bateaux"},
      {"jeu", "jeux"},
      {"pneu", "pneus"},
      {"trou", "trous"},
      {"genou", "genoux"},
      {"cheval", "chevaux"},
      {"journal", "journaux"},
      {"festival", "festivals"},
      {"travail", "travaux"},
      {"d\xE9tail", "d\xE9tails"},
      {"\xE9t\xE9", "\xE9t\xE9s"},
      {"oeil", "yeux"},
      {"\x9Cil", "yeux"},
      {"pomme de terre", std::nullopt},
      {"porte-monnaie", std::nullopt},
  };
  // EXPECT_EQ doesn't stop the loop, so one run reports each failing noun.
  for (const Case& c : cases) EXPECT_EQ(FrenchPlural(c.noun), c.plural) << c.noun;
}

}  // namespace
}  // namespace corvane
