// The past participle of a French verb, which English past forms and participial
// adjectives translate as («frozen», «mixed»: «gelé», «mélangé», not «geler», «mélanger»)
// where the dictionaries give only the verb of the English word.
#ifndef CORVANE_DICTIONARY_FRENCH_PARTICIPLE_H_
#define CORVANE_DICTIONARY_FRENCH_PARTICIPLE_H_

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

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FRENCH_PARTICIPLE_H_
