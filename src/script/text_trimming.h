// Trimming the blanks around a text, as the entry boxes and the sentence reader do.
#ifndef CORVANE_SCRIPT_TEXT_TRIMMING_H_
#define CORVANE_SCRIPT_TEXT_TRIMMING_H_

#include <string_view>

namespace corvane {

// The text without leading and trailing spaces (code 32 only).
std::string_view TrimSpaces(std::string_view text);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_TEXT_TRIMMING_H_
