// Russian written without the letter ё, as it mostly is.
#ifndef CORVANE_SCRIPT_RUSSIAN_YO_H_
#define CORVANE_SCRIPT_RUSSIAN_YO_H_

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 text with ё and Ё written е and Е: the Russian character set of the dictionaries
// has no ё, and Russian spells the same words either way.
std::string RussianWithoutYo(std::string_view text);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_RUSSIAN_YO_H_
