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
      {"\xEAtre", "\xE9t\xE9"},
      {"conna\xEEtre", "connu"},
      {"na\xEEtre", "n\xE9"},
      {"comprendre", "compris"},
      {"permettre", "permis"},
      {"satisfaire", "satisfait"},
      {"interdire", "interdit"},
      {"\xE9" "crire", "\xE9" "crit"},
      {"sourire", "souri"},
      {"cuire", "cuit"},
      {"craindre", "craint"},
      {"vendre", "vendu"},
      {"r\xE9pondre", "r\xE9pondu"},
      {"perdre", "perdu"},
      {"battre", "battu"},
      {"vivre", "v\xE9" "cu"},
      {"avoir", "eu"},
      {"savoir", "su"},
      {"pouvoir", "pu"},
      {"devoir", "d\xFB"},
      {"recevoir", "re\xE7u"},
      {"pr\xE9voir", "pr\xE9vu"},
      {"vouloir", "voulu"},
      {"falloir", "fallu"},
      // No family that forms it, or no infinitive of one word.
      {"coudre", std::nullopt},
      {"r\xE9soudre", std::nullopt},
      {"fen\xEAtre", std::nullopt},  // ends like «être», but no verb of its family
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
