/*
 * Lays out a listing in one of two ways and offers the terminal test that callers choose by. Text
 * gives the whole listing back as one string and writes nothing itself. The terminal layout takes
 * two passes, since padding a line needs the widths of all rows.
 */
#include "cli/cli_table.h"

#include <unistd.h>

#include <algorithm>

namespace corvane::cli {
namespace {

// Characters of UTF-8 text: every byte that does not continue a character.
size_t Width(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Continuation bytes have the form 10xxxxxx: é, the bytes C3 A9, counts as 1.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string TextTable::Text(bool for_terminal) const {
  std::string text;
  if (!for_terminal) {
    for (const std::vector<std::string>& row : rows_) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += '\t';
        text += row[i];
      }
      text += '\n';
    }
    return text;
  }
  std::vector<size_t> widths(header_.size(), 0);
  auto measure = [&widths](const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], Width(row[i]));
    }
  };
  measure(header_);
  for (const std::vector<std::string>& row : rows_) measure(row);
  auto line = [&](const std::vector<std::string>& row) {
    std::string out;
    for (size_t i = 0; i < row.size(); ++i) {
      out += row[i];
      // In a column 10 wide, FILE gets 8 blanks, 2 of them the gap; the last cell gets none.
      if (i + 1 < row.size()) out.append(widths[i] - Width(row[i]) + 2, ' ');
    }
    text += out + '\n';
  };
  line(header_);
  for (const std::vector<std::string>& row : rows_) line(row);
  return text;
}

bool StdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace corvane::cli
