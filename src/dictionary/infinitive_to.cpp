/*
 * Loads a set of verbs from a WordNet index and uses it to decide whether a leading «to » marks an
 * infinitive and can be cut from an English text.
 */
#include "dictionary/infinitive_to.h"

#include <algorithm>

#include "dictionary/wordnet_lines.h"

namespace corvane {

StoreResult<EnglishVerbs> EnglishVerbs::Read(const std::string& file) {
  StoreResult<EnglishVerbs> result;
  result.status = ReadWordNetIndex(file, 'v', "WordNet's index of verbs (lines «lemma v ...»)",
                                   [&](std::string_view written) {
                                     std::string lemma(written);
                                     std::replace(lemma.begin(), lemma.end(), '_', ' ');
                                     result.value.Add(lemma);
                                   });
  return result;
}

std::string_view WithoutInfinitiveTo(std::string_view english, const EnglishVerbs& verbs) {
  constexpr std::string_view kTo = "to ";
  if (!english.starts_with(kTo)) return english;
  const std::string_view rest = english.substr(kTo.size());
  // The word ends at the first blank or comma; with neither, npos makes substr take the whole
  // rest, so «to eat» tests «eat».
  const std::string_view verb = rest.substr(0, rest.find_first_of(" ,"));  // «to get, got»
  if (verb.empty() || !verbs.Contains(verb)) return english;
  return rest;
}

}  // namespace corvane
