// The boundary between Unicode (UTF-8) and a language's 8-bit code page.
#ifndef CORVANE_SCRIPT_CODE_PAGE_H_
#define CORVANE_SCRIPT_CODE_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// A language together with the character set its text is drawn with.
struct TextLanguage {
  LanguageId language = kEnglish;
  int16_t charset = 0;
};

// The ICU name of the code page of a language's 8-bit text ("windows-1252", ...).
std::string_view CodePageName(const TextLanguage& language);

struct Utf8ToCodePage {
  std::string bytes;         // the 8-bit text; unmappable characters become '?'
  bool complete = true;      // false when some character has no code in the code page
  std::string unmappable;    // UTF-8 of the first character the code page cannot hold
};

// Converts UTF-8 text into the language's code page; never drops a character silently.
Utf8ToCodePage ToCodePage(std::string_view utf8, const TextLanguage& language);

// Converts 8-bit text of the language to UTF-8.
std::string FromCodePage(std::string_view bytes, const TextLanguage& language);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_CODE_PAGE_H_
