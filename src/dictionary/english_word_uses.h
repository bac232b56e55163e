// How often English words are used as each part of speech: WordNet's counts of the
// senses tagged in its corpus (cntlist.rev, Debian's wordnet-base). They tell a word's
// main use from its rare ones, «fast» the adjective from the verb «to fast», «feel» the
// verb from the noun, which the small dictionaries give in no such order.
#ifndef CORVANE_DICTIONARY_ENGLISH_WORD_USES_H_
#define CORVANE_DICTIONARY_ENGLISH_WORD_USES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/store_status.h"
#include "base/text_map.h"
#include "dictionary/freedict_definition.h"

namespace corvane {

class EnglishWordUses {
 public:
  // Uses as a noun, a verb, an adjective and an adverb.
  using Uses = std::array<uint32_t, 4>;
  // The place of `part` in Uses; -1 for the other parts.
  static int IndexOfUse(PartOfSpeech part);

  // Reads WordNet's cntlist.rev: lines «sense_key sense_number tag_count», the key
  // being «lemma%type:...». A file without one such line is refused, naming it.
  static StoreResult<EnglishWordUses> Read(const std::string& file);

  // Counts `count` uses of `word` (8-bit, folded; words apart by blanks) as `part`;
  // other parts than those four are left out.
  void Add(std::string_view word, PartOfSpeech part, uint32_t count);
  // The uses of `word` (8-bit, folded); nullptr when none is counted.
  const Uses* UsesOf(std::string_view word) const;

  bool empty() const { return uses_.empty(); }
  size_t words() const { return uses_.size(); }

 private:
  TextMap<Uses> uses_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENGLISH_WORD_USES_H_
