/*
 * Narrows the view without copying, so the caller's characters must outlive the result.
 */
#include "script/text_trimming.h"

namespace corvane {

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Past this check `last` always exists.
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace corvane
