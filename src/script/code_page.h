// The boundary between Unicode (UTF-8) and a language's 8-bit code page.
#ifndef CORVANE_SCRIPT_CODE_PAGE_H_
#define CORVANE_SCRIPT_CODE_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_catalogue.h"

namespace corvane {

// A language together with the character set its text is drawn with.
struct TextLanguage {
  LanguageId language = kEnglish;
  int16_t charset = 0;
};

// The code pages that 8-bit text is held in.
enum class CodePage : int8_t {
  kWindows1252,  // Western: character set 0 and any set not named below
  kWindows1251,  // Cyrillic: character set 204
  kWindows1250,  // Central European: character set 238
  kWindows1253,  // Greek: character set 161
  kWindows1254,  // Turkish: character set 162
  kWindows949,   // Korean, whatever the character set
  kWindows932,   // Japanese (Shift_JIS), whatever the character set
  kWindows950,   // Chinese (Big5), whatever the character set
  kWindows874,   // Thai, whatever the character set
  kWindows1255,  // Hebrew, whatever the character set
  kWindows1256,  // Arabic and Farsi, whatever the character set
  kWindows1258,  // Vietnamese, whatever the character set
};
inline constexpr int kCodePageCount = 12;

// The code page of a language's 8-bit text: by the language for the languages with a
// script of their own, else by the character set in use.
CodePage CodePageOf(const TextLanguage& language);

// The ICU name of a code page ("windows-1252", ...).
std::string_view CodePageName(CodePage code_page);

// The ICU name of the code page of a language's 8-bit text ("windows-1252", ...).
std::string_view CodePageName(const TextLanguage& language);

// True for the code pages of one byte per character (all but 949, 932 and 950).
bool IsSingleByteCodePage(CodePage code_page);

// The character that one byte stands for on its own in the code page; U+FFFD when the
// byte stands for none (unassigned, or the first byte of a two-byte character).
char32_t CharacterOfByte(CodePage code_page, unsigned char byte);

// The byte that stands in 8-bit text to translate for a character its code page cannot
// hold. It is neither a separator nor a letter, nor the first byte of a two-byte
// character, so it stays inside its word, and the word stays untranslated.
inline constexpr char kHeldCharacter = '\x1A';

// A character that text to translate holds and its code page cannot: it stands in the
// bytes as kHeldCharacter at `offset`.
struct HeldCharacter {
  size_t offset = 0;
  std::string utf8;
};

struct Utf8ToCodePage {
  std::string bytes;       // the 8-bit text; unmappable characters become '?'
  bool complete = true;    // false when some character has no code in the code page
  std::string unmappable;  // UTF-8 of the first character the code page cannot hold
};

// Converts UTF-8 text into the language's code page; never drops a character silently.
// Text is taken in composed form (except for the East Asian code pages); a character
// without a code of its own is written as base letter and combining marks where the code
// page holds those (Vietnamese). For windows-1256 the Farsi yeh, Persian and Arabic-Indic
// digits and presentation forms take the code of their letter or digit. With `held`, a
// character the code page cannot hold becomes kHeldCharacter instead of '?', and is added
// to `held` (in the order of the text).
Utf8ToCodePage ToCodePage(std::string_view utf8, const TextLanguage& language,
                          std::vector<HeldCharacter>* held = nullptr);

// Converts 8-bit text of the language to UTF-8. Bytes that stand for no character
// become U+FFFD. Vietnamese comes out composed; in Farsi the yeh is the Farsi letter.
std::string FromCodePage(std::string_view bytes, const TextLanguage& language);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_CODE_PAGE_H_
