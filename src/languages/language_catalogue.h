// The built-in catalogue of the 35 language pairs and the per-language fonts.
#ifndef CORVANE_LANGUAGES_LANGUAGE_CATALOGUE_H_
#define CORVANE_LANGUAGES_LANGUAGE_CATALOGUE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// 1 is English; id r + 1 is the second language of pair row r (1..35).
using LanguageId = int16_t;

inline constexpr LanguageId kEnglish = 1;
inline constexpr LanguageId kGerman = 2;
inline constexpr LanguageId kRussian = 4;
inline constexpr LanguageId kFrench = 7;
inline constexpr LanguageId kKorean = 11;
inline constexpr LanguageId kThai = 12;
inline constexpr LanguageId kGreek = 16;
inline constexpr LanguageId kEsperanto = 18;
inline constexpr LanguageId kHungarian = 21;
inline constexpr LanguageId kDutch = 22;
inline constexpr LanguageId kJapanese = 23;
inline constexpr LanguageId kArabic = 24;
inline constexpr LanguageId kHebrew = 25;
inline constexpr LanguageId kVietnamese = 26;
inline constexpr LanguageId kTurkish = 27;
inline constexpr LanguageId kChinese = 30;
inline constexpr LanguageId kFarsi = 31;
inline constexpr LanguageId kSerbian = 32;

inline constexpr int kPairCount = 35;
inline constexpr LanguageId kLastLanguage = 36;

// One row of the pair table.
struct LanguagePair {
  // [0]: English into the language; [1]: the language into English.
  std::array<std::string_view, 2> direction_caption;
  std::string_view file_code;      // "eng" + code; the dictionary is file_code + ".dic"
  std::string_view language_name;  // English name, shown unchanged
};

// Row `row` (1..35) of the pair table; the row of LanguageId id is id - 1.
const LanguagePair& PairRow(int row);

// True for 1..36.
bool IsLanguageId(int id);

// "English" for 1, else the row's name; empty for an id outside 1..36.
std::string_view LanguageName(LanguageId id);

// The built-in font face (8-bit bytes in the language's code page) and character set.
std::string_view DefaultFont(LanguageId id);
int16_t DefaultCharset(LanguageId id);

// The font in use for one language.
struct LanguageFont {
  std::string font;     // face name in use
  int16_t charset = 0;  // character-set number in use
};

// Fonts and character sets in use, indexed by LanguageId 1..36 (entry 0 unused).
struct LanguageFonts {
  std::array<LanguageFont, kLastLanguage + 1> entries{};
  LanguageFont& operator[](LanguageId id) { return entries.at(id); }
  const LanguageFont& operator[](LanguageId id) const { return entries.at(id); }
};

// The fonts table with every language at its built-in face and character set.
LanguageFonts DefaultLanguageFonts();

// The row whose file code equals `file_code` exactly (letter case counts); 0 when none.
int PairRowOfFileCode(std::string_view file_code);

// The language of that row ("engger" -> German); 0 when none.
LanguageId LanguageOfFileCode(std::string_view file_code);

// The language whose file code is "eng" + `code` ("ger" -> German); 0 when none.
LanguageId LanguageOfPairCode(std::string_view code);

// The dictionary file of the pair of English and `language` ("engger.dic").
std::string DictionaryFileName(LanguageId language);

}  // namespace corvane

#endif  // CORVANE_LANGUAGES_LANGUAGE_CATALOGUE_H_
