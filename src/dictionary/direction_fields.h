// The stored fields and the index that one direction reads: English text is always kept
// in "src" (ranked by "src1", ordered by "src-ind1"), the other language's in "trg".
#ifndef CORVANE_DICTIONARY_DIRECTION_FIELDS_H_
#define CORVANE_DICTIONARY_DIRECTION_FIELDS_H_

#include <string_view>

#include "dictionary/dictionary_database.h"
#include "languages/language_catalogue.h"

namespace corvane {

struct DirectionFields {
  std::string_view source;        // "src" or "trg"
  std::string_view target;        // the other one
  std::string_view source_rank;   // "src1" or "trg1"
  std::string_view source_index;  // "src-ind1" or "trg-ind1"
};

// The fields of the direction whose source language is `source_language`.
constexpr DirectionFields FieldsOf(LanguageId source_language) {
  if (source_language == kEnglish) return {"src", "trg", "src1", kSourceIndexName};
  return {"trg", "src", "trg1", kTargetIndexName};
}

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DIRECTION_FIELDS_H_
