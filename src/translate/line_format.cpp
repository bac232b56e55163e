#include <cstddef>

#include "translate/segmentation.h"

namespace corvane {

std::string LineFormat(std::string_view text) {
  constexpr size_t kBreakColumn = 80;
  std::string formatted;
  formatted.reserve(text.size() + text.size() / kBreakColumn + 2);
  size_t column = 0;  // input characters since the start or the last break
  bool after_cr = false;
  for (char c : text) {
    ++column;
    if (c == '\r') {
      formatted.push_back(' ');
      after_cr = true;
    } else if (c == '\n') {
      if (!after_cr) formatted.push_back(' ');
      after_cr = false;
    } else if (c == ' ' && column >= kBreakColumn) {
      formatted.append("\r\n");
      column = 0;
    } else {
      formatted.push_back(c);
      after_cr = false;
    }
  }
  return formatted;
}

}  // namespace corvane
