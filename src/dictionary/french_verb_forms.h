// The forms of a French verb that English verb forms translate as, where the dictionaries
// give only the verb of the English word: the past participle of a past form or a
// participial adjective («frozen», «mixed»: «gelé», «mélangé», not «geler», «mélanger»),
// the present of «is», «has» and the other forms in «-s» («est», «a», «marche»).
#ifndef CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_
#define CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The past participle of `verb` (8-bit windows-1252, folded, one word, an infinitive
// without its reflexive pronoun): the verbs in «-er», all regular («geler» -> «gelé»),
// those in «-ir» («finir» -> «fini»), and the families of the others that form theirs by
// a rule of their own («ouvrir» -> «ouvert», «prendre» -> «pris», «vendre» -> «vendu»,
// «recevoir» -> «reçu»; «être», «avoir»). None for a verb in «-re» or «-oir» of no such
// family («coudre»), and for a text that is no infinitive of one word.
std::optional<std::string> FrenchPastParticiple(std::string_view verb);

// The present forms English verb forms stand for: the third person singular of «is»,
// «has» and the forms in «-s», the first person singular of «am», the third person
// plural of «are».
enum class FrenchPerson { kFirstSingular, kThirdSingular, kThirdPlural };

// The present of `verb` (as for FrenchPastParticiple) in `person`: in the third person
// singular the verbs in «-er» («marcher» -> «marche», with the «è» of «lever» -> «lève»,
// «préférer» -> «préfère», and «appelle», «jette», «envoie»), those in «-ir» («finit»)
// and the families of the others («vient», «ouvre», «part», «prend», «met», «peut»;
// «est», «a», «va»); in the other two, «être»'s only («suis», «sont»), the one verb whose
// English forms they are. None for a verb of no such family.
std::optional<std::string> FrenchPresent(std::string_view verb, FrenchPerson person);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FRENCH_VERB_FORMS_H_
