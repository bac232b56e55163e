#include "script/case_folding.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "script/per_code_page.h"

namespace corvane {
namespace {

// The letter pairs of one code page.
struct CaseTable {
  std::array<unsigned char, 256> lower;  // small letter of a capital, else the code itself
  std::array<unsigned char, 256> upper;  // capital of a small letter, else the code itself
};

// Below these codes every code page pairs A-Z with a-z and nothing else, so a text of
// such codes (plain English) is folded without the tables, which ICU has to build.
constexpr unsigned char kFirstPairedCapital = 192;
constexpr unsigned char kFirstPairedSmall = 224;

constexpr unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}
constexpr unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

// A-Z pair with a-z in every code page. Each code c of 192..223 pairs with c + 32 only when
// the code page holds there the capital and the small form of one letter: in windows-1252
// «ß» (223) and «×» (215) have no partner, and in the Hebrew and Arabic code pages no
// code of that range has one, while windows-1251 pairs the whole Russian alphabet.
CaseTable BuildCaseTable(CodePage code_page) {
  CaseTable table;
  for (int c = 0; c < 256; ++c) {
    table.lower[c] = AsciiLower(static_cast<unsigned char>(c));
    table.upper[c] = AsciiUpper(static_cast<unsigned char>(c));
  }
  for (int c = kFirstPairedCapital; c < kFirstPairedSmall; ++c) {
    const UChar32 capital = static_cast<UChar32>(CharacterOfByte(code_page, c));
    const UChar32 small = static_cast<UChar32>(CharacterOfByte(code_page, c + 32));
    if (capital == 0xFFFD || small == 0xFFFD || capital == small) continue;
    if (u_tolower(capital) == small && u_toupper(small) == capital) {
      table.lower[c] = static_cast<unsigned char>(c + 32);
      table.upper[c + 32] = static_cast<unsigned char>(c);
    }
  }
  return table;
}

const CaseTable& CaseTableOf(const TextLanguage& language) {
  return PerCodePage<CaseTable, BuildCaseTable>(CodePageOf(language));
}

int16_t ClampedLength(size_t length) {
  return static_cast<int16_t>(
      std::min<size_t>(length, static_cast<size_t>(std::numeric_limits<int16_t>::max())));
}

}  // namespace

bool IsNoCaseLanguage(LanguageId language) {
  return std::find(kNoCaseLanguages.begin(), kNoCaseLanguages.end(), language) !=
         kNoCaseLanguages.end();
}

std::string FoldCase(std::string_view text, CasePattern& pattern, const TextLanguage& language) {
  // Every fold starts from a clean pattern, so no flag of an earlier word survives.
  pattern = CasePattern{};
  pattern.length = ClampedLength(text.size());
  std::string folded(text);
  if (IsNoCaseLanguage(language.language)) return folded;

  const CaseTable* table = nullptr;
  bool no_capital_seen = true;
  bool all_capitals = true;
  bool first_is_capital = true;
  bool all_after_first_capitals = true;
  for (size_t i = 0; i < folded.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(folded[i]);
    if (c >= kFirstPairedCapital && table == nullptr) table = &CaseTableOf(language);
    const unsigned char small = c < kFirstPairedCapital ? AsciiLower(c) : table->lower[c];
    const bool capital = small != c;
    if (capital) {
      folded[i] = static_cast<char>(small);
      no_capital_seen = false;
    } else {
      all_capitals = false;
      if (i == 0) {
        first_is_capital = false;
      } else {
        all_after_first_capitals = false;
      }
    }
    if (i < kCaseFlagCount) pattern.upper_flags[i + 1] = capital ? 1 : 0;
  }

  if (no_capital_seen) {
    pattern.case_class = 2;
  } else if (all_capitals) {
    pattern.case_class = folded.size() == 1 ? 3 : 1;
  } else if (!first_is_capital && all_after_first_capitals) {
    pattern.case_class = 3;
  } else {
    pattern.case_class = 4;
  }
  return folded;
}

std::string ApplyCase(std::string_view text, const CasePattern& pattern,
                      const TextLanguage& language) {
  std::string result(text);
  if (IsNoCaseLanguage(language.language)) return result;
  const CaseTable* table = nullptr;
  auto capitalise = [&](size_t i) {
    const unsigned char c = static_cast<unsigned char>(result[i]);
    if (c < kFirstPairedSmall) {
      result[i] = static_cast<char>(AsciiUpper(c));
      return;
    }
    if (table == nullptr) table = &CaseTableOf(language);
    result[i] = static_cast<char>(table->upper[c]);
  };
  switch (pattern.case_class) {
    case 1:
      for (size_t i = 0; i < result.size(); ++i) capitalise(i);
      break;
    case 2:
      break;
    case 3:
      if (!result.empty()) capitalise(0);
      break;
    default: {
      const size_t flagged = std::min<size_t>(result.size(), kCaseFlagCount);
      for (size_t i = 0; i < flagged; ++i) {
        if (pattern.upper_flags[i + 1] == 1) capitalise(i);
      }
      break;
    }
  }
  return result;
}

}  // namespace corvane
