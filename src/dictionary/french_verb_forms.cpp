#include "dictionary/french_verb_forms.h"

#include <array>
#include <span>
#include <utility>

namespace corvane {
namespace {

// Windows-1252, as the import folds French: «\xE9» is «é», «\xE8» «è», «\xEA» «ê»,
// «\xE7» «ç», «\xEE» «î», «\xFB» «û».
struct Ending {
  std::string_view infinitive;  // the end of the infinitive, or the whole verb
  std::string_view form;        // what replaces it
  bool whole = false;           // only the verb itself, not one that ends so
};

// The verbs whose participle is not the regular one of their kind, by the ending of
// their family, the first that fits: the «-ir» verbs not in «-i», the «-re» and «-oir»
// verbs that form theirs by a rule of their family, and the few of their own.
constexpr auto kParticipleEndings = std::to_array<Ending>({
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
    {"a\xEEtre", "u"},             // connaître, paraître, disparaître
    {"prendre", "pris"},           // prendre, apprendre, comprendre, surprendre
    {"mettre", "mis"},             // mettre, permettre, promettre, admettre
    {"faire", "fait"},             // faire, défaire, satisfaire
    {"dire", "dit"},               // dire, interdire, prédire
    {"crire", "crit"},             // écrire, décrire, inscrire
    {"uire", "uit"},               // conduire, construire, détruire, produire, cuire
    {"indre", "int"},              // peindre, craindre, joindre, éteindre
    {"endre", "endu"},             // vendre, attendre, rendre, descendre, entendre
    {"andre", "andu"},             // répandre
    {"ondre", "ondu"},             // répondre, fondre, pondre
    {"erdre", "erdu"},             // perdre
    {"ordre", "ordu"},             // mordre, tordre
    {"attre", "attu"},             // battre, combattre
    {"ompre", "ompu"},             // rompre, interrompre
    {"vivre",
     "v\xE9"
     "cu"},                 // vivre, survivre
    {"suivre", "suivi"},    // suivre, poursuivre
    {"lire", "lu"},         // lire, élire, relire
    {"boire", "bu"},        //
    {"croire", "cru"},      //
    {"rire", "ri"},         // rire, sourire
    {"plaire", "plu"},      // plaire, déplaire
    {"taire", "tu"},        //
    {"clure", "clu"},       // conclure, exclure
    {"vaincre", "vaincu"},  // vaincre, convaincre
    {"clore", "clos"},      // clore, éclore
    // «-oir»
    {"avoir", "eu", true},
    {"savoir", "su"},
    {"pouvoir", "pu"},
    {"devoir", "d\xFB"},
    {"pleuvoir", "plu"},
    {"mouvoir", "m\xFB"},  // mouvoir, émouvoir
    {"cevoir", "\xE7u"},   // recevoir, apercevoir, décevoir
    {"voir", "vu"},        // voir, revoir, prévoir
    {"seoir", "sis"},      // asseoir
    {"loir", "lu"},        // vouloir, valoir, falloir
    {"choir", "chu"},      // déchoir
});

// The verbs whose third person singular present is not the regular one of their kind,
// by the ending of their family, the first that fits.
constexpr auto kPresentEndings = std::to_array<Ending>({
    {"\xEAtre", "est", true},
    {"avoir", "a", true},
    {"aller", "va", true},
    // «-er» whose «e» of the stem doubles its consonant
    {"appeler", "appelle"},  // appeler, rappeler
    {"jeter", "jette"},      // jeter, rejeter, projeter
    // «-ir»
    {"enir", "ient"},          // venir, tenir, devenir, obtenir
    {"vrir", "vre"},           // ouvrir, couvrir, découvrir
    {"frir", "fre"},           // offrir, souffrir
    {"courir", "court"},       // courir, parcourir
    {"mourir", "meurt"},       //
    {"qu\xE9rir", "quiert"},   // acquérir, conquérir
    {"ueillir", "ueille"},     // cueillir, accueillir, recueillir
    {"bouillir", "bout"},      //
    {"v\xEAtir", "v\xEAt"},    // vêtir, revêtir
    {"partir", "part", true},  // not «répartir», «répartit»
    {"repartir", "repart", true},
    {"sortir", "sort", true},  // not «assortir»
    {"ressortir", "ressort", true},
    {"sentir", "sent"},  // sentir, ressentir, consentir
    {"mentir", "ment"},  // mentir, démentir
    {"dormir", "dort"},  // dormir, endormir
    {"servir", "sert"},  // servir, desservir
    // «-re»
    {"faire", "fait"},       // faire, défaire, satisfaire
    {"dire", "dit"},         // dire, interdire, prédire
    {"crire", "crit"},       // écrire, décrire, inscrire
    {"lire", "lit"},         // lire, élire
    {"rire", "rit"},         // rire, sourire
    {"uire", "uit"},         // conduire, construire, produire, cuire
    {"indre", "int"},        // peindre, craindre, joindre
    {"soudre", "sout"},      // résoudre, dissoudre
    {"ttre", "t"},           // mettre, permettre, battre
    {"ompre", "ompt"},       // rompre, interrompre
    {"vaincre", "vainc"},    // vaincre, convaincre
    {"vivre", "vit"},        // vivre, survivre
    {"suivre", "suit"},      // suivre, poursuivre
    {"boire", "boit"},       //
    {"croire", "croit"},     //
    {"plaire", "pla\xEEt"},  // plaire, déplaire
    {"taire", "tait"},       //
    {"a\xEEtre", "a\xEEt"},  // connaître, paraître, naître
    {"clure", "clut"},       // conclure, exclure
    {"dre", "d"},            // prendre, vendre, perdre, répondre, coudre
    // «-oir»
    {"savoir", "sait"},
    {"pouvoir", "peut"},
    {"vouloir", "veut"},
    {"devoir", "doit"},
    {"pleuvoir", "pleut"},
    {"mouvoir", "meut"},    // mouvoir, émouvoir
    {"cevoir", "\xE7oit"},  // recevoir, apercevoir, décevoir
    {"voir", "voit"},       // voir, revoir, prévoir
    {"valoir", "vaut"},     //
    {"falloir", "faut"},    //
    {"seoir", "sied"},      // asseoir
    {"choir", "choit"},     // déchoir
    {"yer", "ie"},          // envoyer, payer, nettoyer: «envoie»
    {"oir", ""},            // none other of «-oir» is formed
    {"re", ""},             // nor of «-re»
});

bool IsVowel(char c) {
  return std::string_view("aeiouy\xE9\xE8\xEA\xEB\xE0\xE2\xEE\xEF\xF4\xFB\xF9\xFC").find(c) !=
         std::string_view::npos;
}

// The present of a regular verb in «-er»: the stem and «-e», the stem's last «é» before
// its last consonants, or its last «e» before a single one, made «è» («préfère»,
// «lève»), as the ending «-e» is mute.
std::string RegularFirstGroupPresent(std::string_view verb) {
  std::string stem(verb.substr(0, verb.size() - 2));
  size_t consonants = 0;
  while (consonants < stem.size() && !IsVowel(stem[stem.size() - 1 - consonants])) ++consonants;
  if (consonants > 0 && consonants < stem.size()) {
    char& vowel = stem[stem.size() - 1 - consonants];
    // Not an «e» of «ai», «ei», «oe», «ue» («aimer», «peigner»), nor the first letter.
    const size_t at = stem.size() - 1 - consonants;
    const bool alone = at > 0 && !IsVowel(stem[at - 1]);
    if (vowel == '\xE9' || (vowel == 'e' && consonants == 1 && alone)) vowel = '\xE8';
  }
  return stem + "e";
}

// The first of `endings` that `verb` has, or none.
const Ending* EndingOf(std::string_view verb, std::span<const Ending> endings) {
  for (const Ending& ending : endings) {
    if (ending.whole ? verb == ending.infinitive : verb.ends_with(ending.infinitive)) {
      return &ending;
    }
  }
  return nullptr;
}

// `verb` with `ending`'s infinitive replaced by its form.
std::string WithEnding(std::string_view verb, const Ending& ending) {
  return std::string(verb.substr(0, verb.size() - ending.infinitive.size())) +
         std::string(ending.form);
}

}  // namespace

bool IsOneFrenchWord(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && !(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

std::optional<std::string> FrenchPastParticiple(std::string_view verb) {
  // At least two letters before «-er», «-ir», «-re», «-oir»: not «fer», «mer», «tir».
  if (verb.size() < 4 || !IsOneFrenchWord(verb)) return std::nullopt;
  if (const Ending* ending = EndingOf(verb, kParticipleEndings)) return WithEnding(verb, *ending);
  const std::string_view stem = verb.substr(0, verb.size() - 2);
  if (verb.ends_with("er")) return std::string(stem) + "\xE9";
  if (verb.ends_with("ir") && !verb.ends_with("oir")) return std::string(stem) + "i";
  return std::nullopt;
}

std::optional<std::string> FrenchFiniteForm(std::string_view verb, FrenchFinite form) {
  if (form != FrenchFinite::kPresentThirdSingular) {
    if (verb != "\xEAtre") return std::nullopt;
    switch (form) {
      case FrenchFinite::kPresentFirstSingular:
        return "suis";
      case FrenchFinite::kPresentThirdPlural:
        return "sont";
      case FrenchFinite::kImperfectThirdSingular:
        return "\xE9tait";
      default:
        return "\xE9taient";
    }
  }
  if (verb.size() < 4 || !IsOneFrenchWord(verb)) return std::nullopt;
  if (const Ending* ending = EndingOf(verb, kPresentEndings)) {
    // An ending without a form: a family whose present is not formed.
    if (ending->form.empty()) return std::nullopt;
    return WithEnding(verb, *ending);
  }
  if (verb.ends_with("er")) return RegularFirstGroupPresent(verb);
  if (verb.ends_with("ir")) return std::string(verb.substr(0, verb.size() - 2)) + "it";
  return std::nullopt;
}

}  // namespace corvane
