// The forms of a French verb that English verb forms translate as, where the dictionaries
// give only the verb of the English word: the past participle of a past form or a
// participial adjective («frozen», «mixed»: «gelé», «mélangé», not «geler», «mélanger»),
// the present of «is», «has» and the other forms in «-s» («est», «a», «marche»), and
// the imperfect of «was», «were».
#ifndef CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_
#define CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// True when `text` (8-bit windows-1252, folded) is one word of letters: no blank, hyphen
// or apostrophe.
bool IsOneFrenchWord(std::string_view text);

// The past participle of `verb` (8-bit windows-1252, folded, one word, an infinitive
// without its reflexive pronoun): the verbs in «-er», all regular («geler» -> «gelé»),
// those in «-ir» («finir» -> «fini»), and the families of the others that form theirs by
// a rule of their own («ouvrir» -> «ouvert», «prendre» -> «pris», «vendre» -> «vendu»,
// «recevoir» -> «reçu»; «être», «avoir»). None for a verb in «-re» or «-oir» of no such
// family («coudre»), and for a text that is no infinitive of one word.
std::optional<std::string> FrenchPastParticiple(std::string_view verb);

// The finite forms English verb forms stand for: the present's third person singular of
// «is», «has» and the forms in «-s», its first person singular of «am» and third person
// plural of «are»; the imperfect's third persons of «was» and «were».
enum class FrenchFinite {
  kPresentFirstSingular,
  kPresentThirdSingular,
  kPresentThirdPlural,
  kImperfectThirdSingular,
  kImperfectThirdPlural,
};

// `form` of `verb` (as for FrenchPastParticiple): the present's third person singular of
// the verbs in «-er» («marcher» -> «marche», with the «è» of «lever» -> «lève»,
// «préférer» -> «préfère», and «appelle», «jette», «envoie»), of those in «-ir» («finit»)
// and of the families of the others («vient», «ouvre», «part», «prend», «met», «peut»;
// «est», «a», «va»); the other forms «être»'s only («suis», «sont», «était»,
// «étaient»), the one verb whose English forms they are. None for a verb of no such
// family.
std::optional<std::string> FrenchFiniteForm(std::string_view verb, FrenchFinite form);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_
