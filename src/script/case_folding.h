// Folding words to small letters and giving translations the case of the source word.
#ifndef CORVANE_SCRIPT_CASE_FOLDING_H_
#define CORVANE_SCRIPT_CASE_FOLDING_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/code_page.h"

namespace corvane {

// Where the capitals of a word were. Characters after the 80th are folded and count for
// the class, but have no flag.
struct CasePattern {
  int16_t case_class = 2;                 // 1 all capitals, 2 none, 3 first letter, 4 by position
  std::array<int16_t, 81> upper_flags{};  // entries 1..80
  int16_t length = 0;                     // length of the folded word, at most 32767
};

inline constexpr int kCaseFlagCount = 80;

// Korean, Thai, Japanese, Arabic, Chinese: text of these languages is never folded.
inline constexpr std::array<LanguageId, 5> kNoCaseLanguages = {kKorean, kThai, kJapanese, kArabic,
                                                               kChinese};

// True for the languages without letter case (Korean, Thai, Japanese, Arabic, Chinese).
bool IsNoCaseLanguage(LanguageId language);

// The text with capitals replaced by small letters; fills `pattern` afresh. A pair of
// codes counts as capital and small letter only where the code page of the language
// pairs them so: A-Z always, 192..223 with 224..255 letter by letter.
std::string FoldCase(std::string_view text, CasePattern& pattern, const TextLanguage& language);

// The text with the capitals of `pattern` restored; class 4 leaves the characters after
// the 80th as they are.
std::string ApplyCase(std::string_view text, const CasePattern& pattern,
                      const TextLanguage& language);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_CASE_FOLDING_H_
