/*
 * Compares the first five bytes of two single words position by position, with no realignment
 * after an added or dropped letter.
 */
#include "dictionary/cognates.h"

namespace corvane {
namespace {

constexpr size_t kLetters = 5;
constexpr size_t kSameLetters = 4;

}  // namespace

bool IsCognate(std::string_view english, std::string_view meaning) {
  if (english.size() < kLetters || meaning.size() < kLetters) return false;
  if (english.find(' ') != std::string_view::npos || meaning.find(' ') != std::string_view::npos) {
    return false;
  }
  size_t same = 0;
  for (size_t i = 0; i < kLetters; ++i) {
    const char e = english[i];
    const auto m = static_cast<unsigned char>(meaning[i]);
    if (e < 'a' || e > 'z') return false;
    if (m == static_cast<unsigned char>(e)) {
      ++same;
    } else if (m < 0xC0) {
      // A differing ASCII byte fails at once, whatever the count so far: «music» and «musik» do
      // not match.
      return false;
    }
  }
  return same >= kSameLetters;
}

}  // namespace corvane
