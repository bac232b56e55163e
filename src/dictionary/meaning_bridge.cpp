/*
 * Joins English texts to other-language texts through a shared third-language text and scores each
 * route by a sum of places, smaller being better. AddThirdMeaning has to fill the third-language
 * map first, since AddEnglishMeaning only links to entries already there. The links point at the
 * map's own vectors, so meanings added later to a linked text are seen too. Place scores one
 * target, ReachedFrom gathers the targets within a limit, and ComposedMeanings narrows that list.
 */
#include "dictionary/meaning_bridge.h"

#include <algorithm>

#include "dictionary/reflexive_pronoun.h"

namespace corvane {

void MeaningBridge::AddThirdMeaning(std::string_view third, std::string_view other, int place,
                                    bool third_headword, bool third_noun) {
  if (place < 0 || third.empty() || other.empty()) return;
  // Place 6 becomes 4 here, so a translation that far down costs as much as a missing one and does
  // not count towards both_ways.
  place = std::min(place, kMissingPlace);
  third = WithoutReflexivePronoun(third, third_language_);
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
  // Each direction keeps its own minimum, so a pair seen from one side only still has
  // kMissingPlace on the other.
  int& kept = third_headword ? meaning->place : meaning->back_place;
  kept = std::min(kept, place);
  // Starts true, and a single entry that is not of a noun clears it for good.
  meaning->through_noun = meaning->through_noun && third_noun;
}

void MeaningBridge::AddEnglishMeaning(std::string_view english, std::string_view third, int place) {
  if (place < 0 || place >= english_meanings_ || english.empty()) return;
  // The map's values stay where they are while it grows.
  const auto meanings = third_.find(WithoutReflexivePronoun(third, third_language_));
  if (meanings == third_.end()) return;
  auto found = english_.find(english);
  if (found == english_.end()) found = english_.emplace(std::string(english), Ways()).first;
  // Third-language texts that differ only by the reflexive pronoun share one vector, so a second
  // link to it would repeat the same meanings; the better place is kept instead.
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

int MeaningBridge::Place(const Ways* ways, std::string_view other, bool nouns_too) {
  if (ways == nullptr) return -1;
  int best = -1;
  for (const Way& way : *ways) {
    for (const Meaning& meaning : *way.meanings) {
      if (!nouns_too && meaning.through_noun) continue;
      // Second English meaning (1), first in its entry (0), not given back (4): place 5.
      const int place = way.place + meaning.place + meaning.back_place;
      if (meaning.text == other && (best < 0 || place < best)) best = place;
    }
  }
  return best;
}

std::vector<MeaningBridge::Reached> MeaningBridge::ReachedFrom(std::string_view english,
                                                               int max_place,
                                                               bool nouns_too) const {
  std::vector<Reached> reached;
  const Ways* ways = WaysOf(english);
  if (ways == nullptr) return reached;
  // The ways in the English text's order of meanings, so that equal places keep it.
  std::vector<const Way*> ordered;
  for (const Way& way : *ways) ordered.push_back(&way);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Way* a, const Way* b) { return a->place < b->place; });
  for (const Way* way : ordered) {
    for (const Meaning& meaning : *way->meanings) {
      if (!nouns_too && meaning.through_noun) continue;
      const int place = way->place + meaning.place + meaning.back_place;
      if (place > max_place) continue;
      const bool both_ways = meaning.place < kMissingPlace && meaning.back_place < kMissingPlace;
      auto known = std::find_if(reached.begin(), reached.end(),
                                [&](const Reached& r) { return r.text == meaning.text; });
      if (known == reached.end()) {
        // The text is a view into third_, so the result must not outlive the bridge or be used
        // after a later AddThirdMeaning, which can move the strings.
        reached.push_back({meaning.text, place, both_ways});
      } else {
        known->place = std::min(known->place, place);
        // Merged apart from the place: a one-direction way of place 4 and a both-ways one of place
        // 5 give place 4 with both_ways set.
        known->both_ways = known->both_ways || both_ways;
      }
    }
  }
  std::stable_sort(reached.begin(), reached.end(),
                   [](const Reached& a, const Reached& b) { return a.place < b.place; });
  return reached;
}

std::vector<MeaningBridge::Reached> MeaningBridge::ComposedMeanings(std::string_view english,
                                                                    bool nouns_too) const {
  std::vector<Reached> reached = ReachedFrom(english, kComposedPlace, nouns_too);
  // Only where the dictionaries of both directions give the translation: one alone
  // leads astray more often, and the pair's own have nothing to correct it.
  std::erase_if(reached, [](const Reached& meaning) { return !meaning.both_ways; });
  // Ways longer than the best lead more often through another sense of the third
  // language's word («lazy» -> «faul» -> «pourri»).
  if (!reached.empty()) {
    // The front is the best only because the list is sorted and one-direction meanings are already
    // gone; with a best of 1, places 1 and 2 stay and 3 goes.
    const int longest = reached.front().place + 1;
    std::erase_if(reached, [&](const Reached& meaning) { return meaning.place > longest; });
  }
  if (reached.size() > kComposedMeanings) reached.resize(kComposedMeanings);
  return reached;
}

}  // namespace corvane
