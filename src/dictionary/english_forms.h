// The inflected forms of English nouns and verbs. Most dictionaries give the words only
// («house», «walk»), so running text's «houses» and «walked» found nothing; an import
// gives such a form its word's meanings where the pair has no row of it.
#ifndef CORVANE_DICTIONARY_ENGLISH_FORMS_H_
#define CORVANE_DICTIONARY_ENGLISH_FORMS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/store_status.h"
#include "base/text_map.h"

namespace corvane {

class EnglishForms {
 public:
  // One form of a word, and what it is a form of: bit 0 a noun's plural, bit 1 a verb's
  // form («walks» is both).
  static constexpr uint8_t kPlural = 1;
  static constexpr uint8_t kVerbForm = 2;
  struct Form {
    std::string text;
    uint8_t of = 0;
  };

  // Reads WordNet's index.noun and index.verb (which words are nouns, which verbs) and
  // its lists of irregular forms, noun.exc and verb.exc («children child», «went go»,
  // «stopped stop»), from `folder`. A file missing or without one such line is refused,
  // naming it.
  static StoreResult<EnglishForms> Read(const std::string& folder);

  // Adds a noun or a verb (8-bit, folded, one word), or an irregular form of one.
  void AddNoun(std::string_view word) { nouns_.emplace(word); }
  void AddVerb(std::string_view word) { verbs_.emplace(word); }
  void AddIrregularPlural(std::string_view form, std::string_view noun);
  void AddIrregularVerbForm(std::string_view form, std::string_view verb);

  // The forms of `word` (8-bit, folded), by its irregular forms where the lists have
  // them and by the regular endings otherwise: a noun's plural («houses», «cities»,
  // «children»), a verb's third person, past and present participle («carries»,
  // «carried», «carrying»; «went», «gone», «going»; «stopped», «stopping»). None for a
  // text that is not one word of letters a to z, nor for a word that is neither.
  std::vector<Form> Of(std::string_view word) const;

  bool empty() const { return nouns_.empty() && verbs_.empty(); }

 private:
  std::unordered_set<std::string, TextHash, std::equal_to<>> nouns_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> verbs_;
  TextMap<std::vector<std::string>> plurals_;     // noun -> its irregular plurals
  TextMap<std::vector<std::string>> verb_forms_;  // verb -> its irregular forms
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENGLISH_FORMS_H_
