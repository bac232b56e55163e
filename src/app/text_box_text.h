// The boundary between a text box, which holds Unicode with LF line ends, and the engine,
// which reads 8-bit text of one language with CR LF line ends.
#ifndef CORVANE_APP_TEXT_BOX_TEXT_H_
#define CORVANE_APP_TEXT_BOX_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "script/code_page.h"

namespace corvane {

// Each bare LF becomes CR LF; a CR LF stays as it is.
std::string WithBoxLineEnds(std::string_view text);

// Each CR LF becomes LF.
std::string WithFileLineEnds(std::string_view text);

// The UTF-8 text of a box as the engine reads it: CR LF line ends, the language's code
// page. A character the code page cannot hold is named in the result and becomes '?', or
// with `held` a held character that the output gives back as typed.
Utf8ToCodePage BoxTextToEngine(std::string_view utf8, const TextLanguage& language,
                               std::vector<HeldCharacter>* held = nullptr);

// 8-bit text of the language as a box shows it: UTF-8 with LF line ends.
std::string EngineTextToBox(std::string_view bytes, const TextLanguage& language);

}  // namespace corvane

#endif  // CORVANE_APP_TEXT_BOX_TEXT_H_
