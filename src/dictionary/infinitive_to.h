// English verbs written with the infinitive's «to». FreeDict's Hungarian-English and
// Japanese-English give their verbs so («eszik: to eat», «to arrange, to treat»), where
// the other dictionaries give «eat»: running text never looks up «to eat» for «eat», and
// the two would be texts of their own, each with half the evidence.
#ifndef CORVANE_DICTIONARY_INFINITIVE_TO_H_
#define CORVANE_DICTIONARY_INFINITIVE_TO_H_

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/store_status.h"
#include "base/text_map.h"

namespace corvane {

// The English words that are verbs: WordNet's index of verbs.
class EnglishVerbs {
 public:
  // Reads WordNet's index.verb: a line per verb, «lemma v ...» (words of a lemma apart by
  // '_'), after lines that open with a blank (the licence). A file without one such line
  // is refused, naming it.
  static StoreResult<EnglishVerbs> Read(const std::string& file);

  // Adds the verb `lemma` (8-bit, folded; words apart by blanks).
  void Add(std::string_view lemma) { verbs_.emplace(lemma); }
  bool Contains(std::string_view word) const { return verbs_.find(word) != verbs_.end(); }
  bool empty() const { return verbs_.empty(); }

 private:
  std::unordered_set<std::string, TextHash, std::equal_to<>> verbs_;
};

// `english` (8-bit, folded) without its leading «to » when the word after it is a verb
// («to eat» -> «eat», «to break bread» -> «break bread», «to get, got» -> «get, got»);
// as it is otherwise («to the», «to a man», «to»).
std::string_view WithoutInfinitiveTo(std::string_view english, const EnglishVerbs& verbs);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_INFINITIVE_TO_H_
