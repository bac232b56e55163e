#include "dictionary/french_participle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The texts are 8-bit windows-1252, as the import folds them: «\xE9» is «é», «\xEA» «ê».
TEST(FrenchParticipleTest, RegularVerbsAndTheFamiliesOfVerbsInIr) {
  struct Case {
    std::string verb;
    std::optional<std::string> participle;
  };
  const std::vector<Case> cases = {
      {"geler", "gel\xE9"},
      {"manger", "mang\xE9"},
      {"aller", "all\xE9"},
      {"finir", "fini"},
      {"bouillir", "bouilli"},
      {"ouvrir", "ouvert"},
      {"d\xE9" "couvrir", "d\xE9" "couvert"},
      {"offrir", "offert"},
      {"devenir", "devenu"},
      {"parcourir", "parcouru"},
      {"mourir", "mort"},
      {"acqu\xE9rir", "acquis"},
      {"rev\xEAtir", "rev\xEAtu"},
      // Too irregular to be formed, or no infinitive of one word.
      {"avoir", std::nullopt},
      {"pouvoir", std::nullopt},
      {"prendre", std::nullopt},
      {"cuire", std::nullopt},
      {"fer", std::nullopt},
      {"tir", std::nullopt},
      {"froncer les sourcils", std::nullopt},
      {"porte-monnaie", std::nullopt},
      {"aujourd'hui", std::nullopt},
      {"table", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FrenchPastParticiple(c.verb), c.participle) << c.verb;
}

}  // namespace
}  // namespace corvane
