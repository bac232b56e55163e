#include <cstddef>
#include <cstring>

#include "translate/segmentation.h"

namespace corvane {

std::string LineFormat(std::string_view text) {
  constexpr size_t kBreakColumn = 80;
  std::string formatted;
  formatted.reserve(text.size() + text.size() / kBreakColumn + 2);
  size_t column = 0;  // input characters since the start or the last break
  bool after_cr = false;
  size_t i = 0;
  size_t stop = 0;  // the next line end from i on, or the end of the text
  while (i < text.size()) {
    // The characters up to the next line end, or to the next blank from the break column
    // on, are copied as they are, in one piece.
    if (stop < i) stop = i;
    while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n') ++stop;
    // The character at i + d stands in column column + d + 1.
    const size_t breakable = column + 1 >= kBreakColumn ? i : i + (kBreakColumn - column - 1);
    size_t end = stop;
    if (breakable < stop) {
      const void* blank = std::memchr(text.data() + breakable, ' ', stop - breakable);
      if (blank != nullptr) end = static_cast<const char*>(blank) - text.data();
    }
    if (end > i) {
      formatted.append(text.substr(i, end - i));
      column += end - i;
      after_cr = false;
    }
    if (end == text.size()) break;
    ++column;
    if (end < stop) {
      formatted.append("\r\n");
      column = 0;
    } else if (text[end] == '\r') {
      formatted.push_back(' ');
      after_cr = true;
    } else {
      if (!after_cr) formatted.push_back(' ');
      after_cr = false;
    }
    i = end + 1;
  }
  return formatted;
}

}  // namespace corvane
