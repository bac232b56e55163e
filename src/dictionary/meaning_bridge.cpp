#include "dictionary/meaning_bridge.h"

#include <algorithm>

namespace corvane {

void MeaningBridge::AddEnglishMeaning(std::string_view english, std::string_view third, int place) {
  if (place < 0 || place >= kEnglishMeanings || english.empty() || third.empty()) return;
  auto found = english_.find(english);
  if (found == english_.end())
    found = english_.emplace(std::string(english), decltype(found->second)()).first;
  for (auto& [known, known_place] : found->second) {
    if (known == third) {
      known_place = std::min(known_place, place);
      return;
    }
  }
  found->second.emplace_back(std::string(third), place);
}

void MeaningBridge::AddThirdMeaning(std::string_view third, std::string_view other, int place,
                                    bool third_headword) {
  if (place < 0 || third.empty() || other.empty()) return;
  place = std::min(place, kMissingPlace);
  auto found = third_.find(third);
  if (found == third_.end())
    found = third_.emplace(std::string(third), decltype(found->second)()).first;
  auto meaning = std::find_if(found->second.begin(), found->second.end(),
                              [&](const Meaning& known) { return known.text == other; });
  if (meaning == found->second.end()) {
    found->second.push_back(Meaning{std::string(other)});
    meaning = found->second.end() - 1;
  }
  int& kept = third_headword ? meaning->place : meaning->back_place;
  kept = std::min(kept, place);
}

int MeaningBridge::Place(std::string_view english, std::string_view other) const {
  const auto meanings = english_.find(english);
  if (meanings == english_.end()) return -1;
  int best = -1;
  for (const auto& [third, place] : meanings->second) {
    const auto translations = third_.find(third);
    if (translations == third_.end()) continue;
    for (const Meaning& meaning : translations->second) {
      const int way = place + meaning.place + meaning.back_place;
      if (meaning.text == other && (best < 0 || way < best)) best = way;
    }
  }
  return best;
}

bool MeaningBridge::Leads(std::string_view english) const {
  const auto meanings = english_.find(english);
  if (meanings == english_.end()) return false;
  return std::any_of(meanings->second.begin(), meanings->second.end(),
                     [this](const auto& meaning) { return third_.contains(meaning.first); });
}

}  // namespace corvane
