// One line of a dictd `.index` file: headword, offset and length of its definition.
#ifndef CORVANE_DICTIONARY_DICTD_INDEX_H_
#define CORVANE_DICTIONARY_DICTD_INDEX_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

struct DictdIndexLine {
  std::string_view headword;  // as the index holds it (dictfmt's search form)
  uint64_t offset = 0;        // byte offset of the definition in the uncompressed .dict
  uint64_t length = 0;        // byte length of the definition
};

// The value of a number written in dictd's base-64 digits "A-Za-z0-9+/", most significant
// digit first; nothing for an empty text, a foreign character or more than 10 digits.
std::optional<uint64_t> DecodeDictdNumber(std::string_view digits);

// The parts of `line` (without its line end): "headword<TAB>offset<TAB>length";
// nothing when it has not exactly three fields or a number is malformed.
std::optional<DictdIndexLine> ParseDictdIndexLine(std::string_view line);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DICTD_INDEX_H_
