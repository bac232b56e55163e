#include "dictionary/infinitive_to.h"

#include <algorithm>
#include <fstream>

#include "dictionary/file_system.h"

namespace corvane {

StoreResult<EnglishVerbs> EnglishVerbs::Read(const std::string& file) {
  StoreResult<EnglishVerbs> result;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.status = StoreStatus::Error("cannot open " + FullPathName(file));
    return result;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == ' ') continue;
    const size_t end = line.find(' ');
    if (end == std::string::npos || line.compare(end, 3, " v ") != 0) continue;
    std::string lemma = line.substr(0, end);
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    result.value.Add(lemma);
  }
  if (in.bad()) {
    result.status = StoreStatus::Error("cannot read " + FullPathName(file));
  } else if (result.value.empty()) {
    result.status = StoreStatus::Error(FullPathName(file) +
                                       ": not WordNet's index of verbs (lines «lemma v ...»)");
  }
  return result;
}

std::string_view WithoutInfinitiveTo(std::string_view english, const EnglishVerbs& verbs) {
  constexpr std::string_view kTo = "to ";
  if (!english.starts_with(kTo)) return english;
  const std::string_view rest = english.substr(kTo.size());
  const std::string_view verb = rest.substr(0, rest.find_first_of(" ,"));  // «to get, got»
  if (verb.empty() || !verbs.Contains(verb)) return english;
  return rest;
}

}  // namespace corvane
