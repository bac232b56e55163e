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

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_BYTE_TEXT_H_
