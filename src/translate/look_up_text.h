// What a look-up of a typed or selected text seeks.
#ifndef CORVANE_TRANSLATE_LOOK_UP_TEXT_H_
#define CORVANE_TRANSLATE_LOOK_UP_TEXT_H_

#include <string>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// `text` (8-bit, of `language`) without the blanks, tabs and line ends around it, and
// when it holds one word, without the separators around that word as the pop-up takes
// them off a selected word: «(house).» gives «house», «the house» stays. Text of the
// two-byte languages is only trimmed, for their second bytes include separator codes.
// Not folded.
std::string LookUpText(std::string_view text, LanguageId language);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_LOOK_UP_TEXT_H_
