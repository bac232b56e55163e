#include "dictionary/meaning_bridge.h"

#include <algorithm>

namespace corvane {

void MeaningBridge::AddThirdMeaning(std::string_view third, std::string_view other, int place,
                                    bool third_headword) {
  if (place < 0 || third.empty() || other.empty()) return;
  place = std::min(place, kMissingPlace);
  auto found = third_.find(third);
  if (found == third_.end()) {
    found = third_.emplace(std::string(third), std::vector<Meaning>()).first;
  }
  auto meaning = std::find_if(found->second.begin(), found->second.end(),
                              [&](const Meaning& known) { return known.text == other; });
  if (meaning == found->second.end()) {
    found->second.push_back(Meaning{std::string(other)});
    meaning = found->second.end() - 1;
  }
  int& kept = third_headword ? meaning->place : meaning->back_place;
  kept = std::min(kept, place);
}

void MeaningBridge::AddEnglishMeaning(std::string_view english, std::string_view third, int place) {
  if (place < 0 || place >= kEnglishMeanings || english.empty()) return;
  // The map's values stay where they are while it grows.
  const auto meanings = third_.find(third);
  if (meanings == third_.end()) return;
  auto found = english_.find(english);
  if (found == english_.end()) found = english_.emplace(std::string(english), Ways()).first;
  for (Way& way : found->second) {
    if (way.meanings == &meanings->second) {
      way.place = std::min(way.place, place);
      return;
    }
  }
  found->second.push_back(Way{&meanings->second, place});
}

const MeaningBridge::Ways* MeaningBridge::WaysOf(std::string_view english) const {
  const auto found = english_.find(english);
  return found == english_.end() ? nullptr : &found->second;
}

int MeaningBridge::Place(const Ways* ways, std::string_view other) {
  if (ways == nullptr) return -1;
  int best = -1;
  for (const Way& way : *ways) {
    for (const Meaning& meaning : *way.meanings) {
      const int place = way.place + meaning.place + meaning.back_place;
      if (meaning.text == other && (best < 0 || place < best)) best = place;
    }
  }
  return best;
}

}  // namespace corvane
