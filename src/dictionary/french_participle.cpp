#include "dictionary/french_participle.h"

#include <array>
#include <utility>

namespace corvane {
namespace {

// Windows-1252, as the import folds French: «\xE9» is «é», «\xEA» «ê», «\xE7» «ç»,
// «\xFB» «û».
struct Ending {
  std::string_view infinitive;  // the end of the infinitive, or the whole verb
  std::string_view participle;  // what replaces it
  bool whole = false;           // only the verb itself, not one that ends so
};

// The verbs whose participle is not the regular one of their kind, by the ending of
// their family, the first that fits: the «-ir» verbs not in «-i», the «-re» and «-oir»
// verbs that form theirs by a rule of their family, and the few of their own.
constexpr std::array<Ending, 46> kEndings = {{
    // «-ir»
    {"vrir", "vert"},         // ouvrir, couvrir, découvrir
    {"frir", "fert"},         // offrir, souffrir
    {"enir", "enu"},          // venir, tenir, devenir, obtenir
    {"courir", "couru"},      // courir, parcourir
    {"mourir", "mort"},       //
    {"qu\xE9rir", "quis"},    // acquérir, conquérir
    {"v\xEAtir", "v\xEAtu"},  // vêtir, revêtir
    // «-re»
    {"\xEAtre", "\xE9t\xE9", true},
    {"na\xEEtre", "n\xE9", true},  // not «connaître»
    {"a\xEEtre", "u"},        // connaître, paraître, disparaître
    {"prendre", "pris"},      // prendre, apprendre, comprendre, surprendre
    {"mettre", "mis"},        // mettre, permettre, promettre, admettre
    {"faire", "fait"},        // faire, défaire, satisfaire
    {"dire", "dit"},          // dire, interdire, prédire
    {"crire", "crit"},        // écrire, décrire, inscrire
    {"uire", "uit"},          // conduire, construire, détruire, produire, cuire
    {"indre", "int"},         // peindre, craindre, joindre, éteindre
    {"endre", "endu"},        // vendre, attendre, rendre, descendre, entendre
    {"andre", "andu"},        // répandre
    {"ondre", "ondu"},        // répondre, fondre, pondre
    {"erdre", "erdu"},        // perdre
    {"ordre", "ordu"},        // mordre, tordre
    {"attre", "attu"},        // battre, combattre
    {"ompre", "ompu"},        // rompre, interrompre
    {"vivre", "v\xE9" "cu"},  // vivre, survivre
    {"suivre", "suivi"},      // suivre, poursuivre
    {"lire", "lu"},           // lire, élire, relire
    {"boire", "bu"},          //
    {"croire", "cru"},        //
    {"rire", "ri"},           // rire, sourire
    {"plaire", "plu"},        // plaire, déplaire
    {"taire", "tu"},          //
    {"clure", "clu"},         // conclure, exclure
    {"vaincre", "vaincu"},    // vaincre, convaincre
    {"clore", "clos"},        // clore, éclore
    // «-oir»
    {"avoir", "eu", true},
    {"savoir", "su"},
    {"pouvoir", "pu"},
    {"devoir", "d\xFB"},
    {"pleuvoir", "plu"},
    {"mouvoir", "m\xFB"},       // mouvoir, émouvoir
    {"cevoir", "\xE7u"},        // recevoir, apercevoir, décevoir
    {"voir", "vu"},             // voir, revoir, prévoir
    {"seoir", "sis"},           // asseoir
    {"loir", "lu"},             // vouloir, valoir, falloir
    {"choir", "chu"},           // déchoir
}};

// Letters only, as an infinitive is: no blank, hyphen or apostrophe.
bool IsOneWord(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && !(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FrenchPastParticiple(std::string_view verb) {
  // At least two letters before «-er», «-ir», «-re», «-oir»: not «fer», «mer», «tir».
  if (verb.size() < 4 || !IsOneWord(verb)) return std::nullopt;
  for (const Ending& ending : kEndings) {
    if (ending.whole ? verb == ending.infinitive : verb.ends_with(ending.infinitive)) {
      return std::string(verb.substr(0, verb.size() - ending.infinitive.size())) +
             std::string(ending.participle);
    }
  }
  const std::string_view stem = verb.substr(0, verb.size() - 2);
  if (verb.ends_with("er")) return std::string(stem) + "\xE9";
  if (verb.ends_with("ir") && !verb.ends_with("oir")) return std::string(stem) + "i";
  return std::nullopt;
}

}  // namespace corvane
