// Forms of German words that FreeDict's German-English gives seldom: the present tense's
// «ich trinke», «ihr trinkt» of a verb, and the dative plural «Hunden» of a noun. German
// into English read «Ich trinke Wein» as «I trinke wine».
#ifndef CORVANE_DICTIONARY_GERMAN_FORMS_H_
#define CORVANE_DICTIONARY_GERMAN_FORMS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The present tense's first person singular and second person plural (also the third
// person singular of most verbs) of the German verb `infinitive` (8-bit, folded, one
// word ending in «-en», «-eln» or «-ern»): «trinken» -> «trinke», «trinkt»; «arbeiten»
// -> «arbeite», «arbeitet»; «sammeln» -> «sammle», «sammelt»; «wandern» -> «wandere»,
// «wandert». The past is not made: a strong verb's («trank», «gesprochen») is no rule's,
// and the dictionaries do not tell strong verbs from weak ones; nor are the forms whose
// vowel changes («du fährst»). None for another text.
std::vector<std::string> GermanPresentForms(std::string_view infinitive);

// The form of «sein» that an English form of «be» stands for (`verb` 8-bit, folded):
// «am» -> «bin», «are» -> «sind», «is» -> «ist», «was» -> «war», «were» -> «waren»,
// «been» -> «gewesen». None for another verb or form.
std::optional<std::string> GermanFormOfSein(std::string_view english_form, std::string_view verb);

// The dative plural of the German plural `plural` (8-bit, folded, one word): «hunde» ->
// «hunden», «häuser» -> «häusern»; empty when it is the plural itself («frauen», «autos»).
std::string GermanDativePlural(std::string_view plural);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_GERMAN_FORMS_H_
