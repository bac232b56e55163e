/*
 * Splits an index line at its two tabs and decodes the two numbers after them, giving no result if
 * either is malformed.
 */
#include "dictionary/dictd_index.h"

namespace corvane {
namespace {

// The digit value of one base-64 character, or -1.
int DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<uint64_t> DecodeDictdNumber(std::string_view digits) {
  // 10 digits are 60 bits: far beyond any dictionary, and no overflow.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    int digit = DigitValue(c);
    if (digit < 0) return std::nullopt;
    // Each new digit moves the earlier ones up six bits: "BA" gives 1 * 64 + 0 = 64.
    value = value * 64 + static_cast<uint64_t>(digit);
  }
  return value;
}

std::optional<DictdIndexLine> ParseDictdIndexLine(std::string_view line) {
  size_t first_tab = line.find('\t');
  if (first_tab == std::string_view::npos) return std::nullopt;
  size_t second_tab = line.find('\t', first_tab + 1);
  if (second_tab == std::string_view::npos) return std::nullopt;
  if (line.find('\t', second_tab + 1) != std::string_view::npos) return std::nullopt;
  // Two adjacent tabs leave an empty field here, which the decoder refuses; an empty headword is
  // let through.
  std::optional<uint64_t> offset =
      DecodeDictdNumber(line.substr(first_tab + 1, second_tab - first_tab - 1));
  std::optional<uint64_t> length = DecodeDictdNumber(line.substr(second_tab + 1));
  if (!offset || !length) return std::nullopt;
  // The headword is a view into `line`, so the text behind it must outlive the result.
  return DictdIndexLine{line.substr(0, first_tab), *offset, *length};
}

}  // namespace corvane
