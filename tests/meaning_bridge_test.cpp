#include "dictionary/meaning_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/meaning_ranking.h"

namespace corvane {
namespace {

// German-French both ways for Frühling, one way for Feder; English «spring»: Frühling
// first, Feder second, Quelle fourth (beyond those taken), Sprung third (German-French
// says nothing of it).
MeaningBridge SpringBridge() {
  MeaningBridge bridge;
  bridge.AddThirdMeaning("frühling", "printemps", 0, true);
  bridge.AddThirdMeaning("frühling", "printemps", 0, false);
  bridge.AddThirdMeaning("feder", "plume", 0, true);
  bridge.AddThirdMeaning("feder", "ressort", 2, true);
  bridge.AddThirdMeaning("feder", "ressort", 1, false);
  bridge.AddThirdMeaning("quelle", "source", 0, true);
  bridge.AddEnglishMeaning("spring", "frühling", 0);
  bridge.AddEnglishMeaning("spring", "feder", 1);
  bridge.AddEnglishMeaning("spring", "sprung", 2);
  bridge.AddEnglishMeaning("spring", "quelle", 3);
  bridge.AddEnglishMeaning("leap", "sprung", 0);
  return bridge;
}

TEST(MeaningBridgeTest, APlaceSumsTheWayThroughTheThirdLanguage) {
  const MeaningBridge bridge = SpringBridge();
  const int missing = MeaningBridge::kMissingPlace;
  struct Case {
    std::string english;
    std::string other;
    int place;
  };
  const std::vector<Case> cases = {
      {"spring", "printemps", 0},            // first meaning, first both ways
      {"spring", "ressort", 1 + 2 + 1},      // second meaning, third and second in the entries
      {"spring", "plume", 1 + 0 + missing},  // only the German entry gives it
      {"spring", "source", -1},              // through a meaning beyond the first ones
      {"spring", "émaner", -1},              // no way at all
      {"autumn", "printemps", -1},           // an English text the bridge does not know
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bridge.Place(c.english, c.other), c.place) << c.english << " " << c.other;
  }
  // One look-up serves many places.
  const MeaningBridge::Ways* spring = bridge.WaysOf("spring");
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->size(), 2u);  // Frühling and Feder lead on
  EXPECT_EQ(MeaningBridge::Place(spring, "ressort"), 4);
  EXPECT_EQ(bridge.WaysOf("autumn"), nullptr);
  EXPECT_EQ(bridge.WaysOf("leap"), nullptr);  // its meaning leads nowhere
  EXPECT_EQ(bridge.english_texts(), 1u);
  EXPECT_EQ(bridge.third_texts(), 3u);
}

TEST(MeaningBridgeTest, AMeaningGivenAgainKeepsItsBetterPlace) {
  MeaningBridge bridge;
  bridge.AddThirdMeaning("wille", "volonté", 3, true);
  bridge.AddThirdMeaning("wille", "volonté", 1, true);
  bridge.AddThirdMeaning("wille", "volonté", 2, true);
  bridge.AddThirdMeaning("wille", "volonté", 9, false);  // counts as far as a missing one
  bridge.AddEnglishMeaning("will", "wille", 2);
  bridge.AddEnglishMeaning("will", "wille", 0);
  bridge.AddEnglishMeaning("will", "wille", 1);
  EXPECT_EQ(bridge.Place("will", "volonté"), 0 + 1 + MeaningBridge::kMissingPlace);
}

// Of a text that the third language leads to some meaning of, the meanings it leads to
// come first, the better way first; other evidence counts as before.
TEST(MeaningBridgeTest, TheRankingPutsTheMeaningsItLeadsToFirst) {
  MeaningEvidence first_given;  // first in the text's entry, translated back first
  first_given.english_sense = 0;
  first_given.other_sense = 0;
  MeaningEvidence later_given = first_given;
  later_given.english_sense = 2;
  // `places`: through each third language that leads to some meaning of the text.
  auto cost = [](const MeaningEvidence& evidence, const std::string& meaning,
                 std::vector<int> places) {
    MeaningContext context;
    context.word_texts = 1;
    context.bridge_places = places;
    return MeaningCost(evidence, RankedSide::kEnglish, "spring", meaning, context);
  };
  EXPECT_LT(cost(later_given, "printemps", {0}), cost(first_given, "émaner", {-1}));
  EXPECT_LT(cost(first_given, "printemps", {0}), cost(first_given, "ressort", {4}));
  // However far the way, a meaning reached is never behind one that is not.
  EXPECT_LT(cost(first_given, "ressort", {40}), cost(first_given, "source", {-1}));
  // Through two languages: reached by both before reached by one, the ways alike.
  EXPECT_LT(cost(first_given, "ressort", {1, 1}), cost(first_given, "source", {1, -1}));
  EXPECT_EQ(cost(first_given, "ressort", {2, 2}), cost(first_given, "ressort", {2}));
  // A text no third language leads anywhere: the pair's own evidence alone.
  EXPECT_LT(cost(first_given, "émaner", {}), cost(later_given, "printemps", {}));
}

}  // namespace
}  // namespace corvane
