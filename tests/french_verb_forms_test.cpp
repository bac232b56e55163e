/*
 * Checks the forms that FrenchPastParticiple and FrenchFiniteForm give for French infinitives.
 * Each test walks a table of verbs and expected results, where std::nullopt stands for a verb that
 * must get no form. The second test runs its table with the third person singular of the present
 * alone, then asks for other persons and the imperfect in single calls. The tests share no state,
 * so neither depends on the other having run.
 */
#include "dictionary/french_verb_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The texts are 8-bit windows-1252, as the import folds them: «\xE9» is «é», «\xEA» «ê».
TEST(FrenchVerbFormsTest, ParticiplesOfRegularVerbsAndOfTheFamiliesOfTheOthers) {
  struct Case {
    std::string verb;
    // An optional keeps "no participle" apart from an empty string: «fer» and «tir» end like
    // infinitives, yet must give std::nullopt.
    std::optional<std::string> participle;
  };
  // A literal is split where a hex digit follows an escape, since \x takes in as many hex digits
  // as it finds: "\xE9crit" would read \xE9c as one character, while "r\xE9pondu" needs no split
  // because «p» is no hex digit.
  const std::vector<Case> cases = {
      {"geler", "gel\xE9"},
      {"manger", "mang\xE9"},
      {"aller", "all\xE9"},
      {"finir", "fini"},
      {"bouillir", "bouilli"},
      {"ouvrir", "ouvert"},
      {"d\xE9"
       "couvrir",
       "d\xE9"
       "couvert"},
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
      {"\xE9"
       "crire",
       "\xE9"
       "crit"},
      {"sourire", "souri"},
      {"cuire", "cuit"},
      {"craindre", "craint"},
      {"vendre", "vendu"},
      {"r\xE9pondre", "r\xE9pondu"},
      {"perdre", "perdu"},
      {"battre", "battu"},
      {"vivre",
       "v\xE9"
       "cu"},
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

TEST(FrenchVerbFormsTest, PresentsOfRegularVerbsAndOfTheFamiliesOfTheOthers) {
  struct Case {
    std::string verb;
    std::optional<std::string> present;
  };
  // Some rows guard against matching too short an ending: «partir» gives «part», but «répartir»
  // gives «répartit». Others set apart verbs that look alike: «lever» takes «è» in «lève», while
  // «appeler» doubles its consonant in «appelle».
  const std::vector<Case> cases = {
      {"marcher", "marche"},
      {"manger", "mange"},
      {"\xE9tudier", "\xE9tudie"},
      {"cr\xE9"
       "er",
       "cr\xE9"
       "e"},
      {"aimer", "aime"},
      {"fermer", "ferme"},
      // The stem's «é» before its last consonants, its «e» before a single one: «è».
      {"lever", "l\xE8ve"},
      {"acheter", "ach\xE8te"},
      {"pr\xE9"
       "f\xE9rer",
       "pr\xE9"
       "f\xE8re"},
      {"c\xE9l\xE9"
       "brer",
       "c\xE9l\xE8"
       "bre"},
      {"appeler", "appelle"},
      {"jeter", "jette"},
      {"envoyer", "envoie"},
      {"finir", "finit"},
      {"venir", "vient"},
      {"ouvrir", "ouvre"},
      {"partir", "part"},
      {"r\xE9partir", "r\xE9partit"},
      {"dormir", "dort"},
      {"courir", "court"},
      {"\xEAtre", "est"},
      {"avoir", "a"},
      {"aller", "va"},
      {"faire", "fait"},
      {"dire", "dit"},
      {"\xE9"
       "crire",
       "\xE9"
       "crit"},
      {"prendre", "prend"},
      {"craindre", "craint"},
      {"mettre", "met"},
      {"conna\xEEtre", "conna\xEEt"},
      {"pouvoir", "peut"},
      {"vouloir", "veut"},
      {"recevoir", "re\xE7oit"},
      {"voir", "voit"},
      {"mouvoir", "meut"},
      {"asseoir", "assied"},
      // No family that forms it, or no infinitive of one word.
      {"clore", std::nullopt},
      {"froncer les sourcils", std::nullopt},
      {"table", std::nullopt},
  };
  for (const Case& c : cases) {
    // The form is fixed here, so each row's present is the third person singular.
    EXPECT_EQ(FrenchFiniteForm(c.verb, FrenchFinite::kPresentThirdSingular), c.present) << c.verb;
  }
  // «am», «are», «was» and «were» are «be»'s only.
  EXPECT_EQ(FrenchFiniteForm("\xEAtre", FrenchFinite::kPresentFirstSingular), "suis");
  EXPECT_EQ(FrenchFiniteForm("\xEAtre", FrenchFinite::kPresentThirdPlural), "sont");
  EXPECT_EQ(FrenchFiniteForm("\xEAtre", FrenchFinite::kImperfectThirdSingular), "\xE9tait");
  EXPECT_EQ(FrenchFiniteForm("\xEAtre", FrenchFinite::kImperfectThirdPlural), "\xE9taient");
  // The result depends on the form as well as the verb: «marcher» gives «marche» in the table, but
  // no third person plural.
  EXPECT_EQ(FrenchFiniteForm("marcher", FrenchFinite::kPresentThirdPlural), std::nullopt);
  // Likewise «avoir» has «a» in the present and nothing in the imperfect, so a caller must check
  // the optional for each form it asks for.
  EXPECT_EQ(FrenchFiniteForm("avoir", FrenchFinite::kImperfectThirdSingular), std::nullopt);
}

}  // namespace
}  // namespace corvane
