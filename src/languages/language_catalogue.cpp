/*
 * Keeps a constant table of language pairs and one of default fonts, and looks things up in them
 * by number or by code. Pair rows and language ids count from 1 but the arrays from 0, and an id
 * is one more than its row, so an id reads the fonts at id - 1 and the pairs at id - 2. The order
 * of the entries is therefore the numbering: moving or inserting one renumbers languages. Lookups
 * by id answer a bad id with an empty or zero value, while PairRow throws.
 */
#include "languages/language_catalogue.h"

#include <stdexcept>

namespace corvane {
namespace {

// clang-format off
constexpr std::array<LanguagePair, kPairCount> kPairs = {{
    {{"Engl/Germ", "Germ/Engl"}, "engger", "German"},
    {{"Engl/Port", "Port/Engl"}, "engpor", "Portuguese"},
    {{"Engl/Rus", "Rus/Engl"}, "engrus", "Russian"},
    {{"Engl/Ital", "Ital/Engl"}, "engita", "Italian"},
    {{"Engl/Span", "Span/Engl"}, "engspa", "Spanish"},
    {{"Engl/Fren", "Fren/Engl"}, "engfre", "French"},
    {{"Engl/Pol", "Pol/Engl"}, "engpol", "Polish"},
    {{"Engl/Czec", "Czec/Engl"}, "engcze", "Czech"},
    {{"Engl/PT", "PT/Engl"}, "engpt", "PowerTools"},
    {{"Engl/Kor", "Kor/Engl"}, "engkor", "Korean"},
    {{"Engl/Thai", "Thai/Engl"}, "engtha", "Thai"},
    {{"Engl/Swe", "Swe/Engl"}, "engswe", "Swedish"},
    {{"Engl/Norw", "Norw/Engl"}, "engnor", "Norwegian"},
    {{"Engl/Ind", "Ind/Engl"}, "engind", "Indonesian"},
    {{"Engl/Gre", "Gre/Engl"}, "enggre", "Greek"},
    {{"Engl/Lat", "Lat/Engl"}, "englat", "Latin"},
    {{"Engl/Esp", "Esp/Engl"}, "engesp", "Esperanto"},
    {{"Engl/Ukr", "Ukr/Engl"}, "engukr", "Ukraine"},
    {{"Engl/Swah", "Swah/Engl"}, "engswa", "Swahili"},
    {{"Engl/Hung", "Hung/Engl"}, "enghun", "Hungarian"},
    {{"Engl/Dutch", "Dutch/Engl"}, "engdut", "Dutch"},
    {{"Engl/Jap", "Jap/Engl"}, "engjap", "Japanese"},
    {{"Eng/Arab", "Arab/Eng"}, "engara", "Arabic"},
    {{"Eng/Hebr", "Hebr/Eng"}, "engheb", "Hebrew"},
    {{"Eng/Viet", "Viet/Eng"}, "engvie", "Vietnamese"},
    {{"Eng/Turk", "Turk/Eng"}, "engtur", "Turkish"},
    {{"Engl/Dan", "Dan/Engl"}, "engdan", "Danish"},
    {{"Engl/Rom", "Rom/Engl"}, "engrom", "Romanian"},
    {{"Eng/China", "China/Eng"}, "engchi", "Chinese"},
    {{"Engl/Far", "Far/Engl"}, "engfar", "Farsi"},
    {{"Engl/Serb", "Serb/Engl"}, "engser", "Serbian"},
    {{"Engl/Slov", "Slov/Engl"}, "engslo", "Slovak"},
    {{"Engl/Fin", "Fin/Engl"}, "engfin", "Finnish"},
    {{"Engl/Cro", "Cro/Engl"}, "engcro", "Croatian"},
    {{"Engl/user", "user/Engl"}, "engusr", "user"},
}};
// clang-format on

struct FontDefault {
  std::string_view face;
  int16_t charset;
};

// Indexed by LanguageId - 1. The East Asian faces are bytes in their own code pages
// (949, 932, 950).
// clang-format off
constexpr std::array<FontDefault, kLastLanguage> kFontDefaults = {{
    {"Arial", 0},  // 1 English
    {"Arial", 0},  // 2 German
    {"Arial", 0},  // 3 Portuguese
    {"Arial", 204},  // 4 Russian
    {"Arial", 0},  // 5 Italian
    {"Arial", 0},  // 6 Spanish
    {"Arial", 0},  // 7 French
    {"Arial", 238},  // 8 Polish
    {"Arial", 238},  // 9 Czech
    {"Arial", 0},  // 10 PowerTools
    {"\xB9\xD9\xC5\xC1\xC3\xBC" " UWKDEF", 0},  // 11 Korean
    {"IPT Thai 1", 0},  // 12 Thai
    {"Arial", 0},  // 13 Swedish
    {"Arial", 0},  // 14 Norwegian
    {"Arial", 0},  // 15 Indonesian
    {"Arial", 161},  // 16 Greek
    {"Arial", 0},  // 17 Latin
    {"Arial", 0},  // 18 Esperanto
    {"Arial", 0},  // 19 Ukraine
    {"Arial", 0},  // 20 Swahili
    {"Arial", 238},  // 21 Hungarian
    {"Arial", 0},  // 22 Dutch
    {"\x93\xFA\x96\x7B\x8C\xEA" " UWJDEF", 0},  // 23 Japanese
    {"Arabic", 0},  // 24 Arabic
    {"Hebrew", 0},  // 25 Hebrew
    {"Heo May 1.1", 0},  // 26 Vietnamese
    {"Arial", 162},  // 27 Turkish
    {"Arial", 0},  // 28 Danish
    {"Arial", 238},  // 29 Romanian
    {"\xA3\x45\xA2\xB4\xA4\xA4" " UWCDEF", 0},  // 30 Chinese
    {"Farsi", 0},  // 31 Farsi
    {"Arial", 238},  // 32 Serbian
    {"Arial", 238},  // 33 Slovak
    {"Arial", 0},  // 34 Finnish
    {"Arial", 238},  // 35 Croatian
    {"Arial", 0},  // 36 user
}};
// clang-format on

}  // namespace

// Row 1 is kPairs[0], the German pair; 0 and 36 throw. The reference points into a constant table,
// so it stays valid for the whole run.
const LanguagePair& PairRow(int row) {
  if (row < 1 || row > kPairCount) throw std::out_of_range("pair row out of range");
  return kPairs[row - 1];
}

// Takes an int, wider than LanguageId, so that a large number is tested whole before it is cut to
// 16 bits.
bool IsLanguageId(int id) { return id >= 1 && id <= kLastLanguage; }

std::string_view LanguageName(LanguageId id) {
  // English has no row of its own. Answering it first also keeps the index below from becoming -1;
  // id 4 reads kPairs[2], "Russian".
  if (id == kEnglish) return "English";
  if (!IsLanguageId(id)) return {};
  return kPairs[id - 2].language_name;
}

std::string_view DefaultFont(LanguageId id) {
  return IsLanguageId(id) ? kFontDefaults[id - 1].face : std::string_view{};
}

// The 0 given for an id out of range is also the value of many languages in the table, so it
// cannot serve as a sign of a bad id.
int16_t DefaultCharset(LanguageId id) {
  return IsLanguageId(id) ? kFontDefaults[id - 1].charset : 0;
}

LanguageFonts DefaultLanguageFonts() {
  LanguageFonts fonts;
  // Starts at 1, so entry 0 keeps an empty face and charset 0. The faces are copied into strings
  // of their own, and changing the result leaves the built-in table as it is.
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    fonts[id].font = std::string(DefaultFont(id));
    fonts[id].charset = DefaultCharset(id);
  }
  return fonts;
}

// Gives the row counted from 1, which leaves 0 free for none: "engrus" stands at kPairs[2] and
// gives 3.
int PairRowOfFileCode(std::string_view file_code) {
  for (int row = 1; row <= kPairCount; ++row) {
    if (kPairs[row - 1].file_code == file_code) return row;
  }
  return 0;
}

LanguageId LanguageOfFileCode(std::string_view file_code) {
  const int row = PairRowOfFileCode(file_code);
  // The 0 must be caught before the step from row to id, or an unknown code would come out as 1,
  // English.
  return row == 0 ? 0 : static_cast<LanguageId>(row + 1);
}

LanguageId LanguageOfPairCode(std::string_view code) {
  // The prefix is put on without a look at `code`, so a full file code finds nothing here:
  // "engger" turns into "engengger".
  return LanguageOfFileCode("eng" + std::string(code));
}

std::string DictionaryFileName(LanguageId language) {
  // Language 2 asks for row 1. English asks for row 0, so PairRow throws std::out_of_range for it,
  // as it does for an id above 36.
  return std::string(PairRow(language - 1).file_code) + ".dic";
}

}  // namespace corvane
