// Forms of German words that FreeDict's German-English gives seldom: the present tense's
// «ich trinke», «ihr trinkt» and the weak past «kaufte», «gekauft» of a verb, and the
// dative plural «Hunden» of a noun. German into English read «Ich trinke Wein» as «I
// trinke wine».
#ifndef CORVANE_DICTIONARY_GERMAN_FORMS_H_
#define CORVANE_DICTIONARY_GERMAN_FORMS_H_

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Of the German verb `infinitive` (8-bit, folded, one word ending in «-en», «-eln» or
// «-ern»): the present tense's first person singular and second person plural (also the
// third person singular of most verbs), then the weak past's singular, plural and
// participle: «kaufen» -> «kaufe», «kauft», «kaufte», «kauften», «gekauft»; «arbeiten» ->
// «arbeite», «arbeitet», «arbeitete», «arbeiteten», «gearbeitet»; «sammeln» -> «sammle»,
// «sammelt», ...; «verkaufen» -> ..., «verkauft». A strong verb's past («trank») and the
// forms whose vowel changes («du fährst») are not made; what is made of them instead
// («trinkte») is no word a text holds. None for another text.
std::vector<std::string> GermanVerbForms(std::string_view infinitive);

// The dative plural of the German plural `plural` (8-bit, folded, one word): «hunde» ->
// «hunden», «häuser» -> «häusern»; empty when it is the plural itself («frauen», «autos»).
std::string GermanDativePlural(std::string_view plural);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_GERMAN_FORMS_H_
