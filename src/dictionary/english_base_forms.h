// The words an inflected English word may be a form of: by the regular endings of the
// third person and the past, and by WordNet's list of irregular verb forms (verb.exc,
// Debian's wordnet-base: «bore bear», «written write»).
#ifndef CORVANE_DICTIONARY_ENGLISH_BASE_FORMS_H_
#define CORVANE_DICTIONARY_ENGLISH_BASE_FORMS_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/store_status.h"
#include "base/text_map.h"

namespace corvane {

class EnglishBaseForms {
 public:
  // Reads WordNet's verb.exc: lines «form verb [verb ...]». A file without one such
  // line is refused, naming it.
  static StoreResult<EnglishBaseForms> ReadIrregular(const std::string& file);
  // `form` (8-bit, folded) is a form of the verb `word`.
  void AddIrregular(std::string_view form, std::string_view word);

  // The words `word` (8-bit, folded, one word) may be a form of: the verbs it is an
  // irregular form of, then by a regular ending: «carries» -> «carry», «watches» ->
  // «watch», «opens» -> «open», «stopped» -> «stop», «lived» -> «live». Some are no words
  // («watche»); a caller keeps those it knows. None for a text of several words.
  std::vector<std::string> Of(std::string_view word) const;

  bool empty() const { return irregular_.empty(); }

 private:
  TextMap<std::vector<std::string>> irregular_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENGLISH_BASE_FORMS_H_
