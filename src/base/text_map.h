// A hash map keyed by text that is looked up by std::string_view without making a string.
#ifndef CORVANE_BASE_TEXT_MAP_H_
#define CORVANE_BASE_TEXT_MAP_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace corvane

#endif  // CORVANE_BASE_TEXT_MAP_H_
