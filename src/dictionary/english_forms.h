// The inflected forms of English nouns, verbs and adjectives. Most dictionaries give the
// words only («house», «walk», «old»), so running text's «houses», «walked» and «older»
// found nothing; an import gives such a form its word's meanings where the pair has no
// row of it.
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
  // form («walks» is both), bit 2 an adjective's comparative or superlative.
  static constexpr uint8_t kPlural = 1;
  static constexpr uint8_t kVerbForm = 2;
  static constexpr uint8_t kComparison = 4;
  struct Form {
    std::string text;
    uint8_t of = 0;
  };

  // Reads WordNet's index.noun, index.verb and index.adj (which words are nouns, verbs,
  // adjectives) and its lists of irregular forms, noun.exc, verb.exc and adj.exc
  // («children child», «went go», «stopped stop», «better good»), from `folder`
  // (kFiles). A file missing or without one such line is refused, naming it.
  static constexpr const char* kFiles[] = {"index.noun", "index.verb", "index.adj",
                                           "noun.exc",   "verb.exc",   "adj.exc"};
  static StoreResult<EnglishForms> Read(const std::string& folder);

  // Adds a noun, a verb or an adjective (8-bit, folded, one word), or an irregular form
  // of one.
  void AddNoun(std::string_view word) { nouns_.emplace(word); }
  void AddVerb(std::string_view word) { verbs_.emplace(word); }
  void AddAdjective(std::string_view word) { adjectives_.emplace(word); }
  void AddIrregularPlural(std::string_view form, std::string_view noun);
  void AddIrregularVerbForm(std::string_view form, std::string_view verb);
  void AddIrregularComparison(std::string_view form, std::string_view adjective);

  // The forms of `word` (8-bit, folded), by its irregular forms where the lists have
  // them and by the regular endings otherwise: a noun's plural («houses», «cities»,
  // «children»), a verb's third person, past and present participle («carries»,
  // «carried», «carrying»; «went», «gone», «going»; «stopped», «stopping»), an
  // adjective's comparative and superlative by the list, or by «-er», «-est» for one of
  // one syllable («older», «larger»; «bigger», «happier», «better» from the list; none for
  // «careful»). None for a text that is not one word of letters a to z, nor for a word
  // that is none of these.
  std::vector<Form> Of(std::string_view word) const;

  bool empty() const { return nouns_.empty() && verbs_.empty() && adjectives_.empty(); }
  // The nouns `text` (8-bit, folded) may be the plural of, by the list's plurals and the
  // endings Of gives them («books»: «book»; «cities»: «city»; «teeth»: «tooth»); Of tells
  // whether it is.
  std::vector<std::string> SingularsOf(std::string_view text) const;
  // Whether `word` (8-bit, folded) is a noun; whether it is any of the three.
  bool IsNoun(std::string_view word) const { return nouns_.contains(word); }
  bool Knows(std::string_view word) const {
    return nouns_.contains(word) || verbs_.contains(word) || adjectives_.contains(word);
  }

 private:
  // «woman», «fireman», «policewoman»: a word of «man» whose plural is in «-men», which
  // WordNet's list leaves to a rule; not «human», «German» («hu», «ger» are no nouns).
  bool IsCompoundOfMan(std::string_view word) const;
  // A noun in «-s» that reads as a plural, which WordNet lists many of: its stem without
  // «-s» or «-es» is a word («piles», «works», «news», «glasses»), or it ends in «-ics» or
  // «-ies» («physics», «species»). It gets no plural of its own («pileses»).
  bool ReadsAsPlural(std::string_view word) const;

  std::unordered_set<std::string, TextHash, std::equal_to<>> nouns_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> verbs_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> adjectives_;
  TextMap<std::vector<std::string>> plurals_;     // noun -> its irregular plurals
  TextMap<std::vector<std::string>> singulars_;   // irregular plural -> its nouns
  TextMap<std::vector<std::string>> verb_forms_;  // verb -> its irregular forms
  // Every form of verb_forms_ («went», «worn»), to tell an adjective that is one.
  std::unordered_set<std::string, TextHash, std::equal_to<>> irregular_verb_forms_;
  TextMap<std::vector<std::string>> comparisons_;  // adjective -> its listed forms
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENGLISH_FORMS_H_
