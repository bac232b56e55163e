// Texts written as lists of 8-bit codes, and back.
#ifndef CORVANE_TESTS_SUPPORT_BYTE_TEXT_H_
#define CORVANE_TESTS_SUPPORT_BYTE_TEXT_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::testing {

inline std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int c : codes) text.push_back(static_cast<char>(c));
  return text;
}

inline std::vector<int> Codes(std::string_view text) {
  return std::vector<int>(reinterpret_cast<const uint8_t*>(text.data()),
                          reinterpret_cast<const uint8_t*>(text.data()) + text.size());
}

// `prefix` followed by the decimal digits of `number` ("w7"). Built by appending: GCC 12
// warns (-Wrestrict) wrongly about a literal added to a temporary string.
inline std::string Numbered(std::string_view prefix, int64_t number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}

// Every code from 0 to 255 once, in order.
inline std::string AllCodes() {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) text.push_back(static_cast<char>(byte));
  return text;
}

// `size` pseudo-random bytes, the same for the same seed.
inline std::string Noise(size_t size, uint32_t seed) {
  std::string text(size, '\0');
  for (char& c : text) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  return text;
}

// The vowel marks of the Arabic code page (windows-1256): 240..250 but for 244 and 247.
inline bool IsVowelMark(int code) {
  return code >= 240 && code <= 250 && code != 244 && code != 247;
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_BYTE_TEXT_H_
