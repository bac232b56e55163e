/*
 * Translates between language ids and the names used for them elsewhere: ISO codes through a table
 * of its own, pair codes and typed names through the catalogue's pair table. The two tables are
 * tied only by the language id, written out as a number in the ISO table, so a new order in the
 * catalogue has to be carried over here by hand. Searches go in table order and the first match
 * wins.
 */
#include "languages/language_names.h"

#include <array>
#include <string>

namespace corvane {
namespace {

struct IsoCodes {
  LanguageId language;
  // Filled from the front without gaps, since IsoCodesOf stops counting at the first empty entry.
  std::array<std::string_view, 4> codes;  // empty entries after the last
};

// clang-format off
constexpr std::array<IsoCodes, 33> kIsoCodes = {{
    {2, {"deu", "ger"}},          // German
    {3, {"por"}},                 // Portuguese
    {4, {"rus"}},                 // Russian
    {5, {"ita"}},                 // Italian
    {6, {"spa"}},                 // Spanish
    {7, {"fra", "fre"}},          // French
    {8, {"pol"}},                 // Polish
    {9, {"ces", "cze"}},          // Czech
    {11, {"kor"}},                // Korean
    {12, {"tha"}},                // Thai
    {13, {"swe"}},                // Swedish
    {14, {"nor", "nob", "nno"}},  // Norwegian
    {15, {"ind"}},                // Indonesian
    {16, {"ell", "gre"}},         // Greek
    {17, {"lat"}},                // Latin
    {18, {"epo"}},                // Esperanto
    {19, {"ukr"}},                // Ukrainian
    {20, {"swh", "swa"}},         // Swahili
    {21, {"hun"}},                // Hungarian
    {22, {"nld", "dut"}},         // Dutch
    {23, {"jpn"}},                // Japanese
    {24, {"ara", "arb"}},         // Arabic
    {25, {"heb"}},                // Hebrew
    {26, {"vie"}},                // Vietnamese
    {27, {"tur"}},                // Turkish
    {28, {"dan"}},                // Danish
    {29, {"ron", "rum"}},         // Romanian
    {30, {"zho", "chi", "cmn"}},  // Chinese
    {31, {"fas", "per", "pes"}},  // Farsi
    {32, {"srp"}},                // Serbian
    {33, {"slk", "slo"}},         // Slovak
    {34, {"fin"}},                // Finnish
    {35, {"hrv"}},                // Croatian
}};
// clang-format on

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z alone ('G', 71, becomes 'g', 103), so the result does not hang on the locale,
    // and bytes above 127 must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const std::string_view> IsoCodesOf(LanguageId id) {
  for (const IsoCodes& entry : kIsoCodes) {
    if (entry.language != id) continue;
    size_t count = 0;
    while (count < entry.codes.size() && !entry.codes[count].empty()) ++count;
    // Covers just the filled entries, three for Norwegian and one for Korean. It points into the
    // constant table, so the caller may keep it.
    return std::span<const std::string_view>(entry.codes.data(), count);
  }
  return {};
}

LanguageId LanguageOfIsoCode(std::string_view code) {
  for (const IsoCodes& entry : kIsoCodes) {
    for (std::string_view candidate : entry.codes) {
      // Without the test for empty entries, an empty `code` would match the padding of the first
      // row and come back as German.
      if (!candidate.empty() && candidate == code) return entry.language;
    }
  }
  return 0;
}

std::string_view PairCodeOf(LanguageId id) {
  // English would ask for row 0, at which PairRow throws, so it is turned away together with the
  // ids out of range.
  if (id <= kEnglish || !IsLanguageId(id)) return {};
  // Each file code in the table opens with the three letters "eng", so the cut leaves the pair's
  // own part: "engpt" gives "pt".
  return PairRow(id - 1).file_code.substr(3);
}

LanguageId LanguageOfUserName(std::string_view name) {
  for (LanguageId id = kEnglish + 1; id <= kLastLanguage; ++id) {
    const LanguagePair& pair = PairRow(id - 1);
    if (SameIgnoringCase(name, pair.file_code.substr(3)) ||
        SameIgnoringCase(name, pair.file_code) || SameIgnoringCase(name, pair.language_name)) {
      return id;
    }
  }
  return 0;
}

}  // namespace corvane
