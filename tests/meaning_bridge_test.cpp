#include "dictionary/meaning_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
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
  bridge.AddEnglishMeaning("hungry", "hungrig", 0);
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

// A bridge that takes more first meanings leads on from the fourth too.
TEST(MeaningBridgeTest, TakesAsManyFirstMeaningsAsItIsMadeFor) {
  MeaningBridge bridge(0, 4);
  bridge.AddThirdMeaning("quelle", "source", 0, true);
  bridge.AddThirdMeaning("feder", "ressort", 0, true);
  bridge.AddEnglishMeaning("spring", "feder", 0);
  bridge.AddEnglishMeaning("spring", "quelle", 3);
  bridge.AddEnglishMeaning("spring", "quelle", 4);  // beyond, as given again
  EXPECT_EQ(bridge.english_meanings(), 4);
  EXPECT_EQ(bridge.Place("spring", "source"), 3 + 0 + MeaningBridge::kMissingPlace);
  MeaningBridge fifth(0, 4);
  fifth.AddThirdMeaning("quelle", "source", 0, true);
  fifth.AddEnglishMeaning("spring", "quelle", 4);
  EXPECT_EQ(fifth.Place("spring", "source"), -1);
  EXPECT_EQ(MeaningBridge().english_meanings(), MeaningBridge::kEnglishMeanings);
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

// English-French writes «cling» -> «s'accrocher», French-German «accrocher»; English-German
// «cling» -> «sich klammern», German-French «klammern»: one verb either way. Not so in a
// language that writes no pronoun before the verb.
TEST(MeaningBridgeTest, AVerbWithItsReflexivePronounLeadsOnThroughTheVerbWithout) {
  MeaningBridge french(kFrench);
  french.AddThirdMeaning("accrocher", "festhalten", 0, true);
  french.AddEnglishMeaning("cling", "s'accrocher", 0);
  EXPECT_EQ(french.Place("cling", "festhalten"), 0 + 0 + MeaningBridge::kMissingPlace);
  MeaningBridge german(kGerman);
  german.AddThirdMeaning("sich klammern", "accrocher", 1, false);
  german.AddEnglishMeaning("cling", "klammern", 0);
  EXPECT_EQ(german.Place("cling", "accrocher"), 0 + MeaningBridge::kMissingPlace + 1);
  MeaningBridge esperanto(kEsperanto);  // «se ne»: if not
  esperanto.AddThirdMeaning("ne", "nicht", 0, true);
  esperanto.AddEnglishMeaning("if not", "se ne", 0);
  EXPECT_EQ(esperanto.Place("if not", "nicht"), -1);
  MeaningBridge unknown;  // a bridge of no language said
  unknown.AddThirdMeaning("accrocher", "festhalten", 0, true);
  unknown.AddEnglishMeaning("cling", "s'accrocher", 0);
  EXPECT_EQ(unknown.Place("cling", "festhalten"), -1);
}

// German writes its nouns with a capital, which the folded texts lose: «cowardly» ->
// «feige» would lead to the noun «Feige»'s «figue». An English text never used as a noun
// does not go through a German noun; a meaning that an entry of another word gives too
// is no noun's alone.
TEST(MeaningBridgeTest, AnEnglishTextThatIsNoNounDoesNotGoThroughAGermanNoun) {
  MeaningBridge german(kGerman);
  german.AddThirdMeaning("feige", "figue", 0, true, /*third_noun=*/true);
  german.AddThirdMeaning("feige",
                         "l\xE2"
                         "che",
                         1, true, /*third_noun=*/false);
  german.AddThirdMeaning("essen", "manger", 0, true, /*third_noun=*/false);
  german.AddThirdMeaning("essen", "manger", 0, false, /*third_noun=*/true);
  german.AddEnglishMeaning("cowardly", "feige", 0);
  german.AddEnglishMeaning("eat", "essen", 0);
  const int missing = MeaningBridge::kMissingPlace;
  EXPECT_EQ(german.Place("cowardly", "figue"), 0 + 0 + missing);
  EXPECT_EQ(german.Place("cowardly", "figue", /*nouns_too=*/false), -1);
  EXPECT_EQ(german.Place("cowardly",
                         "l\xE2"
                         "che",
                         false),
            0 + 1 + missing);
  EXPECT_EQ(german.Place("eat", "manger", false), 0);
  std::vector<std::string> composed;
  for (const MeaningBridge::Reached& meaning : german.ReachedFrom("cowardly", 9, false)) {
    composed.emplace_back(meaning.text);
  }
  EXPECT_EQ(composed, std::vector<std::string>{"l\xE2"
                                               "che"});
}

// German between English and French. «hot»: heiß first, scharf second, warm third,
// given in another order; «cold», «mild» and «remote» lead on by longer ways; the meaning
// of «leap» leads nowhere.
MeaningBridge HotBridge() {
  MeaningBridge bridge;
  bridge.AddThirdMeaning("heiß", "chaud", 0, true);
  bridge.AddThirdMeaning("heiß", "chaud", 0, false);
  bridge.AddThirdMeaning("heiß", "brûlant", 1, true);
  bridge.AddThirdMeaning("heiß", "brûlant", 0, false);
  bridge.AddThirdMeaning("heiß", "ardent", 1, true);
  bridge.AddThirdMeaning("heiß", "torride", 4, true);
  bridge.AddThirdMeaning("scharf", "piquant", 0, true);
  bridge.AddThirdMeaning("scharf", "piquant", 0, false);
  bridge.AddThirdMeaning("scharf", "vif", 0, true);
  bridge.AddThirdMeaning("scharf", "vif", 0, false);
  bridge.AddThirdMeaning("scharf", "chaud", 2, true);
  bridge.AddThirdMeaning("scharf", "chaud", 1, false);
  bridge.AddThirdMeaning("warm", "torride", 0, true);
  bridge.AddThirdMeaning("warm", "torride", 0, false);
  bridge.AddThirdMeaning("kalt", "froid", 1, true);
  bridge.AddThirdMeaning("kalt", "froid", 1, false);
  bridge.AddThirdMeaning("kalt", "frais", 1, true);
  bridge.AddThirdMeaning("kalt", "frais", 2, false);
  bridge.AddThirdMeaning("kalt", "glacial", 2, true);
  bridge.AddThirdMeaning("kalt", "glacial", 2, false);
  bridge.AddThirdMeaning("mild", "doux", 3, true);
  bridge.AddThirdMeaning("mild", "doux", 1, false);
  bridge.AddThirdMeaning("entfernt", "lointain", 4, true);
  // Given by the German-French dictionary alone, however near.
  bridge.AddThirdMeaning("hungrig", "affamé", 0, true);
  bridge.AddThirdMeaning("hungrig", "faim", 0, false);
  bridge.AddEnglishMeaning("hot", "warm", 2);
  bridge.AddEnglishMeaning("hot", "scharf", 1);
  bridge.AddEnglishMeaning("hot", "heiß", 0);
  bridge.AddEnglishMeaning("cold", "kalt", 0);
  bridge.AddEnglishMeaning("mild", "mild", 1);
  bridge.AddEnglishMeaning("remote", "entfernt", 2);
  bridge.AddEnglishMeaning("leap", "sprung", 0);
  return bridge;
}

using Reached = std::vector<std::pair<std::string, int>>;  // text, place

Reached Texts(const std::vector<MeaningBridge::Reached>& reached) {
  Reached texts;
  for (const MeaningBridge::Reached& r : reached) texts.emplace_back(r.text, r.place);
  return texts;
}

// Best first; of equal places, in the order of the English text's meanings; a text
// reached by two ways at its better place («torride» by warm, not by heiß).
TEST(MeaningBridgeTest, ReachesTheTextsOfWaysUpToAPlace) {
  const MeaningBridge bridge = HotBridge();
  const int missing = MeaningBridge::kMissingPlace;
  struct Case {
    std::string english;
    int max_place;
    Reached reached;
  };
  const std::vector<Case> cases = {
      {"hot",
       2 * missing,
       {{"chaud", 0},
        {"brûlant", 1},
        {"piquant", 1},
        {"vif", 1},
        {"torride", 2},
        {"ardent", 1 + missing}}},
      {"hot", 1, {{"chaud", 0}, {"brûlant", 1}, {"piquant", 1}, {"vif", 1}}},
      {"hot", 0, {{"chaud", 0}}},
      {"cold", 4, {{"froid", 2}, {"frais", 3}, {"glacial", 4}}},
      {"mild", 4, {}},
      {"remote", 2 + 2 * missing, {{"lointain", 2 + 2 * missing}}},
      {"leap", 2 * missing, {}},
      {"autumn", 2 * missing, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(bridge.ReachedFrom(c.english, c.max_place)), c.reached)
        << c.english << " up to " << c.max_place;
  }
}

// The best few, by ways neither long nor much longer than the best.
TEST(MeaningBridgeTest, ComposesMeaningsFromTheBestWays) {
  const MeaningBridge bridge = HotBridge();
  struct Case {
    std::string english;
    Reached composed;
  };
  const std::vector<Case> cases = {
      // Four reached one place from the best: the first three.
      {"hot", {{"chaud", 0}, {"brûlant", 1}, {"piquant", 1}}},
      // «glacial» is two places behind «froid».
      {"cold", {{"froid", 2}, {"frais", 3}}},
      {"mild", {{"doux", MeaningBridge::kComposedPlace}}},
      {"remote", {}},  // a way too long
      // Each of the two given by one direction only: none.
      {"hungry", {}},
      {"autumn", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(bridge.ComposedMeanings(c.english)), c.composed) << c.english;
  }
}

TEST(MeaningBridgeTest, VisitsEachEnglishTextThatLeadsOn) {
  const MeaningBridge bridge = HotBridge();
  std::vector<std::string> visited;
  bridge.ForEachEnglishText([&](std::string_view english) { visited.emplace_back(english); });
  std::sort(visited.begin(), visited.end());
  EXPECT_EQ(visited, (std::vector<std::string>{"cold", "hot", "mild", "remote"}));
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
  // The more third languages lead to some meaning of the text, the more their ways count:
  // four alike count twice what one does.
  const int alone = cost(first_given, "ressort", {});
  EXPECT_EQ(cost(first_given, "ressort", {2, 2, 2, 2}) - alone,
            2 * (cost(first_given, "ressort", {2}) - alone));
  EXPECT_GT(
      cost(first_given, "ressort", {-1, -1, -1, -1}) - cost(first_given, "ressort", {0, 0, 0, 0}),
      cost(first_given, "ressort", {-1}) - cost(first_given, "ressort", {0}));
  // A text no third language leads anywhere: the pair's own evidence alone.
  EXPECT_LT(cost(first_given, "émaner", {}), cost(later_given, "printemps", {}));
}

// Of a text whose meanings all came through the third languages, the ways count twice:
// nothing of the pair's own says otherwise, and a short word that many texts hold
// («pas») is not the better meaning for that («kick» -> «coup de pied»).
TEST(MeaningBridgeTest, TheWaysCountTwiceForATextOnlyTheyGiveMeaningsOf) {
  auto cost = [](const std::string& meaning, std::vector<int> places, bool only_bridged) {
    MeaningContext context;
    context.word_texts = meaning == "pas" ? 16 : 1;
    context.bridge_places = places;
    context.only_bridged = only_bridged;
    return MeaningCost(MeaningEvidence(), RankedSide::kEnglish, "kick", meaning, context);
  };
  const std::vector<int> one_reaches = {0, -1, -1};
  const std::vector<int> three_reach = {1, 1, 2};
  EXPECT_EQ(cost("pas", one_reaches, true) - cost("pas", {}, true),
            2 * (cost("pas", one_reaches, false) - cost("pas", {}, false)));
  EXPECT_LT(cost("coup de pied", three_reach, true), cost("pas", one_reaches, true));
}

}  // namespace
}  // namespace corvane
