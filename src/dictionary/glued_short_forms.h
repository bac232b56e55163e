// FreeDict's German-English and English-German dictionaries write the short form of a
// translation with its pronunciation after it, and where the source had it in brackets
// the bracket is gone and the short form is glued to the translation: «ZifferZi.,
// /zˈaɪ/», «zum Beispielz. B.,  /zˈɛd bˈiː/», «floating rate noteFRN,  /.../». Read as
// they stand they are texts no one writes («zum beispielz. b.»).
#ifndef CORVANE_DICTIONARY_GLUED_SHORT_FORMS_H_
#define CORVANE_DICTIONARY_GLUED_SHORT_FORMS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// Where the pronunciation that opens at `i` of `text` (a '/' after a blank, '(' or ',',
// up to the next '/' followed by the end, a blank or one of ",;)]") ends; npos when
// none opens there.
size_t PronunciationEnd(std::string_view text, size_t i);

// `line` (UTF-8, a line of translations) with ", " between each translation and the short
// form glued to its end before a pronunciation: the short form is the end of the piece
// whose letters stand in the same order in the rest, beginning with its first letter, and
// it begins with a capital after a small letter («Ziffer|Zi.», «note|FRN») or, when it
// ends with a period, after any letter («eigentlich|eigtl.», «zum Beispiel|z. B.»). A
// piece without a small letter before the short form («ABA») stays whole.
std::string SeparateGluedShortForms(std::string_view line);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_GLUED_SHORT_FORMS_H_
