#include "dictionary/meaning_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/meaning_ranking_words.h"

namespace corvane {
namespace {

MeaningEvidence Evidence(uint16_t english_sense, uint16_t other_sense) {
  MeaningEvidence evidence;
  evidence.english_sense = english_sense;
  evidence.other_sense = other_sense;
  return evidence;
}

struct Candidate {
  std::string meaning;
  MeaningEvidence evidence;
  bool compound = false;
  int64_t word_texts = 0;
  bool capitalised_twin = false;
};

MeaningContext Context(bool compound, int64_t word_texts, bool capitalised_twin = false) {
  MeaningContext context;
  context.compound = compound;
  context.word_texts = word_texts;
  context.capitalised_twin = capitalised_twin;
  return context;
}

// The meanings of `text` (an English text) as MeaningCost orders them, of equal cost in
// the order given.
std::vector<std::string> Order(const std::string& text, std::vector<Candidate> candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& a, const Candidate& b) {
                     return MeaningCost(a.evidence, RankedSide::kEnglish, text, a.meaning,
                                        Context(a.compound, a.word_texts, a.capitalised_twin)) <
                            MeaningCost(b.evidence, RankedSide::kEnglish, text, b.meaning,
                                        Context(b.compound, b.word_texts, b.capitalised_twin));
                   });
  std::vector<std::string> order;
  for (const Candidate& c : candidates) order.push_back(c.meaning);
  return order;
}

TEST(MeaningCostTest, EachKindOfEvidenceOrdersMeanings) {
  const uint16_t kAbsent = MeaningEvidence::kAbsent;
  MeaningEvidence illustrated = Evidence(1, 0);
  illustrated.other_examples = 3;
  MeaningEvidence in_capitals = Evidence(0, 0);  // «WC», «ABD»
  in_capitals.other_all_capitals = true;
  MeaningEvidence both_in_capitals = in_capitals;  // «WC» of «WC»
  both_in_capitals.english_all_capitals = true;
  struct Case {
    std::string name;
    std::string text;
    std::vector<Candidate> candidates;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"translated back in its first sense before not translated back",
       "spring",
       {{"feder", Evidence(0, kAbsent)}, {"fruehling", Evidence(1, 0)}},
       {"fruehling", "feder"}},
      {"the first sense of the back translation before a later one",
       "spring",
       {{"feder", Evidence(0, 3)}, {"fruehling", Evidence(1, 0)}},
       {"fruehling", "feder"}},
      {"of equal back translations, the text's own order",
       "bank",
       {{"ufer", Evidence(2, 0)}, {"bank", Evidence(0, 0)}},
       {"bank", "ufer"}},
      {"a word before a phrase for a one-word text",
       "moon",
       {{"den hintern zeigen", Evidence(0, 0)}, {"mond", Evidence(1, 0)}},
       {"mond", "den hintern zeigen"}},
      {"a reflexive verb with its pronoun is a word, not a phrase",
       "apologize",
       {{"um verzeihung", Evidence(0, 0)}, {"sich entschuldigen", Evidence(0, 0)}},
       {"sich entschuldigen", "um verzeihung"}},
      {"a plain word before a compound of it",
       "bank",
       {{"bankinstitut", Evidence(0, 0), true}, {"bank", Evidence(0, 0)}},
       {"bank", "bankinstitut"}},
      {"a sense with examples before a rare word's",
       "dog",
       {{"bandhaken", Evidence(0, 0)}, {"hund", illustrated}},
       {"hund", "bandhaken"}},
      {"a word many texts hold before a rare one given first",
       "country",
       {{"gau", Evidence(0, 0), false, 1}, {"land", Evidence(1, 0), false, 40}},
       {"land", "gau"}},
      {"the text in small letters before its capitalised twin",
       "us",
       {{"usa", Evidence(0, 0), false, 0, true}, {"uns", Evidence(1, 0)}},
       {"uns", "usa"}},
      {"a word before an abbreviation in capitals given before it",
       "lavatory",
       {{"wc", in_capitals}, {"toilette", Evidence(0, 1)}},
       {"toilette", "wc"}},
      {"an abbreviation's abbreviation ranks as any meaning",
       "wc",
       {{"wc", both_in_capitals}, {"toilette", Evidence(0, 1)}},
       {"wc", "toilette"}},
      {"of equal evidence and use, the text's own order",
       "country",
       {{"gau", Evidence(0, 0), false, 40}, {"land", Evidence(1, 0), false, 40}},
       {"gau", "land"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Order(c.text, c.candidates), c.order) << c.name;
}

// Among an English text's meanings a word of very many texts counts no more than one of
// 64: a particle in hundreds of phrases («zu») gains nothing more over the plain verb
// («zumachen») for them; the English meanings of the other language's texts are counted
// in full («das»: «the» in thousands of texts).
TEST(MeaningCostTest, AnEnglishTextsMeaningsCountTheirTextsOnlyUpToAPoint) {
  const MeaningEvidence evidence = Evidence(0, 0);
  auto cost = [&](RankedSide side, int64_t texts) {
    return MeaningCost(evidence, side, "shut", "zu", Context(false, texts));
  };
  EXPECT_GT(cost(RankedSide::kEnglish, 8), cost(RankedSide::kEnglish, 64));
  EXPECT_EQ(cost(RankedSide::kEnglish, 64), cost(RankedSide::kEnglish, 700));
  EXPECT_GT(cost(RankedSide::kOther, 64), cost(RankedSide::kOther, 700));
}

// For the other language's text its own entry is the other dictionary's.
// The text's own entry and the meaning's entry swap with the side. Where the meaning's
// entry gives the text back counts alike on both sides; where the text's own entry gives
// the meaning counts less for an English text, whose dictionaries give its senses in no
// order of use.
TEST(MeaningCostTest, TheSidesSwapAndAnEnglishTextsOwnOrderCountsLess) {
  auto cost = [](RankedSide side, uint16_t own_sense, uint16_t back_sense) {
    const bool english = side == RankedSide::kEnglish;
    const MeaningEvidence evidence =
        english ? Evidence(own_sense, back_sense) : Evidence(back_sense, own_sense);
    return english ? MeaningCost(evidence, side, "home", "heim", Context(false, 3))
                   : MeaningCost(evidence, side, "heim", "home", Context(false, 3));
  };
  for (const RankedSide side : {RankedSide::kEnglish, RankedSide::kOther}) {
    EXPECT_LT(cost(side, 0, 0), cost(side, 0, 2));
    EXPECT_LT(cost(side, 0, 0), cost(side, 2, 0));
  }
  EXPECT_EQ(cost(RankedSide::kEnglish, 0, 2) - cost(RankedSide::kEnglish, 0, 0),
            cost(RankedSide::kOther, 0, 2) - cost(RankedSide::kOther, 0, 0));
  EXPECT_LT(cost(RankedSide::kEnglish, 2, 0) - cost(RankedSide::kEnglish, 0, 0),
            cost(RankedSide::kOther, 2, 0) - cost(RankedSide::kOther, 0, 0));
  // Only the other dictionary giving the pair is worse than the text's own entry giving
  // it last, on either side.
  for (const RankedSide side : {RankedSide::kEnglish, RankedSide::kOther}) {
    EXPECT_LT(cost(side, 4, 0), cost(side, MeaningEvidence::kAbsent, 0));
  }
}

TEST(MeaningCostTest, ACompoundOrAFormOfAnotherMeaningExtendsIt) {
  struct Case {
    const char* meaning;
    const char* other;
    RankedSide side;  // whose text's meanings they are
    bool extends;
  };
  const std::vector<Case> cases = {
      {"bankinstitut", "bank", RankedSide::kEnglish, true},
      {"erdmond", "mond", RankedSide::kEnglish, true},
      {"er\xF6"
       "ffnen",
       "\xF6"
       "ffnen",
       RankedSide::kEnglish, true},
      // An ending more is another form, not a compound.
      {"kaufen", "kauf", RankedSide::kEnglish, false},
      {"bank", "bank", RankedSide::kEnglish, false},
      {"ab", "a", RankedSide::kEnglish, false},  // too short to be a word of its own
      {"bank konto", "bank", RankedSide::kEnglish, false},
      // English writes its compounds apart; a form two letters longer is still one.
      {"mountain", "mount", RankedSide::kOther, false},
      {"windows", "window", RankedSide::kOther, true},
      {"unhappy", "happy", RankedSide::kOther, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtendsMeaning(c.meaning, c.other, c.side), c.extends) << c.meaning << " " << c.other;
  }
}

// What an English text's counts of use add to the cost of a pair of `part`.
int PartExtra(const std::array<uint32_t, 4>& uses, PartOfSpeech part) {
  MeaningEvidence evidence = Evidence(0, 0);
  evidence.english_part = part;
  MeaningContext counted;
  counted.english_uses = &uses;
  return MeaningCost(evidence, RankedSide::kEnglish, "fast", "rapide", counted) -
         MeaningCost(evidence, RankedSide::kEnglish, "fast", "rapide");
}

// «fast» is mostly an adjective and an adverb, rarely the verb «to fast»: of two
// meanings alike in all else, the adjective's comes first.
TEST(MeaningCostTest, AnEnglishTextsMainUseOrdersItsMeanings) {
  const std::array<uint32_t, 4> fast = {1, 0, 18, 17};  // noun, verb, adjective, adverb
  const std::array<uint32_t, 4> barely = {0, 0, 2, 0};
  const std::array<uint32_t, 4> just_enough = {0, 1, 2, 0};
  const PartOfSpeech kUnknown = PartOfSpeech::kUnknown;
  const PartOfSpeech kVerb = PartOfSpeech::kVerb;
  const PartOfSpeech kAdjective = PartOfSpeech::kAdjective;
  struct Pair {
    PartOfSpeech english_part;
    PartOfSpeech other_part;
    uint16_t english_sense = 0;
    PartOfSpeech meaning_part = PartOfSpeech::kUnknown;  // of the meaning's own entries
  };
  struct Case {
    std::string name;
    RankedSide side;
    const std::array<uint32_t, 4>* uses;
    Pair verb;             // «jeûner»
    Pair adjective;        // «rapide»
    bool adjective_first;  // else the costs are those without counts
  };
  const std::vector<Case> cases = {
      {"the main use first",
       RankedSide::kEnglish,
       &fast,
       {kVerb, kUnknown},
       {kAdjective, kUnknown},
       true},
      {"the main use before a rare one given in an earlier sense",
       RankedSide::kEnglish,
       &fast,
       {kVerb, kUnknown, 0},
       {kAdjective, kUnknown, 1},
       true},
      {"the other entry's part where the English one does not say",
       RankedSide::kEnglish,
       &fast,
       {kUnknown, kVerb},
       {kUnknown, kAdjective},
       true},
      {"the meaning's own entries' part where neither entry tags the pair",
       RankedSide::kEnglish,
       &fast,
       {kUnknown, kUnknown, 0, kVerb},
       {kUnknown, kUnknown, 0, kAdjective},
       true},
      {"the pair's part before that of the meaning's own entries",
       RankedSide::kEnglish,
       &fast,
       {kUnknown, kVerb, 0, kAdjective},
       {kUnknown, kAdjective, 0, kVerb},
       true},
      {"the English entry's part before the other's",
       RankedSide::kEnglish,
       &fast,
       {kVerb, kAdjective},
       {kAdjective, kVerb},
       true},
      {"three uses are enough to tell",
       RankedSide::kEnglish,
       &just_enough,
       {kVerb, kUnknown},
       {kAdjective, kUnknown},
       true},
      {"not for the other language's text",
       RankedSide::kOther,
       &fast,
       {kVerb, kVerb},
       {kAdjective, kAdjective},
       false},
      {"not for a text used fewer than three times",
       RankedSide::kEnglish,
       &barely,
       {kVerb, kUnknown},
       {kAdjective, kUnknown},
       false},
      {"not for an unknown part",
       RankedSide::kEnglish,
       &fast,
       {kUnknown, kUnknown},
       {kUnknown, kUnknown},
       false},
      {"not for a part other than the four",
       RankedSide::kEnglish,
       &fast,
       {PartOfSpeech::kOther, kUnknown},
       {PartOfSpeech::kOther, kUnknown},
       false},
  };
  auto cost = [](RankedSide side, const Pair& pair, const std::string& meaning,
                 const std::array<uint32_t, 4>* uses) {
    MeaningEvidence evidence = Evidence(pair.english_sense, 0);
    evidence.english_part = pair.english_part;
    evidence.other_part = pair.other_part;
    MeaningContext context;
    context.english_uses = uses;
    if (pair.meaning_part != PartOfSpeech::kUnknown) {
      // Only the English entry gives the pair.
      evidence.other_sense = MeaningEvidence::kAbsent;
      context.meaning_parts = static_cast<uint8_t>(1u << static_cast<int>(pair.meaning_part));
    }
    const bool english = side == RankedSide::kEnglish;
    return MeaningCost(evidence, side, english ? "fast" : meaning, english ? meaning : "fast",
                       context);
  };
  const std::string jeuner = "je\xFBner";
  for (const Case& c : cases) {
    const int verb = cost(c.side, c.verb, jeuner, c.uses);
    const int adjective = cost(c.side, c.adjective, "rapide", c.uses);
    if (c.adjective_first) {
      EXPECT_LT(adjective, verb) << c.name;
    } else {
      EXPECT_EQ(verb, cost(c.side, c.verb, jeuner, nullptr)) << c.name;
      EXPECT_EQ(adjective, cost(c.side, c.adjective, "rapide", nullptr)) << c.name;
    }
  }
  // The parts of the meaning's entries do not count where one of them gives the pair
  // untagged: they may be another word's spelled alike («was» -> «war», beside a noun).
  MeaningEvidence given = Evidence(0, 0);
  MeaningContext noun_entries;
  noun_entries.english_uses = &fast;
  noun_entries.meaning_parts = static_cast<uint8_t>(1u << static_cast<int>(PartOfSpeech::kNoun));
  MeaningContext counted;
  counted.english_uses = &fast;
  EXPECT_EQ(MeaningCost(given, RankedSide::kEnglish, "fast", "rapide", noun_entries),
            MeaningCost(given, RankedSide::kEnglish, "fast", "rapide", counted));
  // Without counts the two cost the same and keep the order they are given in.
  EXPECT_EQ(cost(RankedSide::kEnglish, {kVerb, kUnknown}, jeuner, nullptr),
            cost(RankedSide::kEnglish, {kAdjective, kUnknown}, "rapide", nullptr));
}

// Each halving of a part's use against the main one costs alike, up to four; a part
// never used counts as used half a time.
TEST(MeaningCostTest, ARareUseCostsPerHalvingUpToFour) {
  const std::array<uint32_t, 4> halving = {16, 8, 4, 1};
  const int half = PartExtra(halving, PartOfSpeech::kVerb);
  EXPECT_GT(half, 0);
  EXPECT_EQ(PartExtra(halving, PartOfSpeech::kNoun), 0);
  EXPECT_EQ(PartExtra(halving, PartOfSpeech::kAdjective), 2 * half);
  EXPECT_EQ(PartExtra(halving, PartOfSpeech::kAdverb), 4 * half);

  const std::array<uint32_t, 4> far = {64, 0, 1, 4};
  for (const PartOfSpeech part :
       {PartOfSpeech::kVerb, PartOfSpeech::kAdjective, PartOfSpeech::kAdverb}) {
    EXPECT_EQ(PartExtra(far, part), 4 * half) << static_cast<int>(part);
  }

  const std::array<uint32_t, 4> never = {1, 0, 0, 2};
  EXPECT_EQ(PartExtra(never, PartOfSpeech::kNoun), half);
  EXPECT_EQ(PartExtra(never, PartOfSpeech::kVerb), 2 * half);
}

// A pair given in senses of several parts of speech costs what its most used part does,
// whichever sense placed it best: «pink» is mostly an adjective, and «rosa» is given as
// a noun first, then as an adjective; «Nelke» only as a noun.
TEST(MeaningCostTest, APairGivenAsSeveralPartsCostsAsItsMostUsedOne) {
  const std::array<uint32_t, 4> pink = {2, 0, 12, 0};
  MeaningContext counted;
  counted.english_uses = &pink;
  auto extra = [&](const MeaningEvidence& evidence) {
    return MeaningCost(evidence, RankedSide::kEnglish, "pink", "rosa", counted) -
           MeaningCost(evidence, RankedSide::kEnglish, "pink", "rosa");
  };
  MeaningEvidence as_noun = Evidence(0, 0);
  as_noun.english_part = PartOfSpeech::kNoun;
  MeaningEvidence as_adjective = Evidence(3, 0);
  as_adjective.english_part = PartOfSpeech::kAdjective;
  const int noun_only = extra(as_noun);
  EXPECT_GT(noun_only, 0);
  for (const bool noun_first : {true, false}) {
    MeaningEvidence both = noun_first ? as_noun : as_adjective;
    both.Merge(noun_first ? as_adjective : as_noun);
    EXPECT_EQ(both.english_sense, 0);  // the better place is kept
    EXPECT_EQ(extra(both), 0) << noun_first;
  }
  // The other entry's parts count only where the English entry gives none.
  MeaningEvidence other_both = Evidence(0, 0);
  other_both.other_part = PartOfSpeech::kNoun;
  MeaningEvidence other_adjective = other_both;
  other_adjective.other_part = PartOfSpeech::kAdjective;
  other_both.Merge(other_adjective);
  EXPECT_EQ(extra(other_both), 0);
  other_both.english_part = PartOfSpeech::kNoun;
  EXPECT_EQ(extra(other_both), noun_only);
}

TEST(WordTextCountsTest, CountsTheTextsThatHoldAWord) {
  WordTextCounts counts;
  for (const char* text : {"land", "an land gehen", "land und leute", "hand in hand", "l'eau",
                           "eau-de-vie", "auf dem land.", "landung", "2land"}) {
    counts.AddText(text);
  }
  struct Case {
    const char* word;
    int64_t texts;
  };
  // A word given as a text counts itself; a word twice in one text counts once; the
  // apostrophe, the hyphen, digits and punctuation divide words; a longer word holding
  // it («landung») does not count.
  for (const Case& c : std::vector<Case>{{"land", 5},
                                         {"hand", 2},
                                         {"eau", 3},
                                         {"vie", 2},
                                         {"landung", 1},
                                         {"an land", 0},
                                         {"", 0}}) {
    EXPECT_EQ(counts.TextsWith(c.word), c.texts) << c.word;
  }
  // Characters above ASCII are letters (8-bit text): «wörter» is one word.
  counts.AddText("viele w\xF6rter");
  EXPECT_EQ(counts.TextsWith("w\xF6rter"), 2);
}

TEST(MeaningEvidenceTest, MergeKeepsTheBetterPlaceOfEachSide) {
  MeaningEvidence a = Evidence(3, MeaningEvidence::kAbsent);
  MeaningEvidence b = Evidence(MeaningEvidence::kAbsent, 1);
  b.english_examples = 2;
  // A text given once in small letters is not only a capitalised twin.
  a.english_capital = true;
  a.other_capital = true;
  b.other_capital = true;
  a.Merge(b);
  EXPECT_FALSE(a.english_capital);
  EXPECT_TRUE(a.other_capital);
  EXPECT_EQ(a.english_sense, 3);
  EXPECT_EQ(a.other_sense, 1);
  EXPECT_EQ(a.english_examples, 2);
}

// A pair is an abbreviation's on a side only while every entry of that side that gave it
// was a short form; the other side's entries say nothing of it.
TEST(MeaningEvidenceTest, MergeKeepsAShortFormOnlyWhileNoOtherEntryGaveThePair) {
  struct Case {
    const char* name;
    bool first_short;
    uint16_t more_sense;
    bool more_short;
    bool merged;
  };
  for (const Case& c :
       {Case{"short form twice", true, 0, true, true},
        Case{"then a proper entry", true, 0, false, false},
        Case{"after a proper entry", false, 0, true, false},
        Case{"then no entry of that side", true, MeaningEvidence::kAbsent, false, true}}) {
    MeaningEvidence a = Evidence(MeaningEvidence::kAbsent, 2);
    a.other_short_form = c.first_short;
    MeaningEvidence more = Evidence(1, c.more_sense);
    more.other_short_form = c.more_short;
    a.Merge(more);
    EXPECT_EQ(a.other_short_form, c.merged) << c.name;
    EXPECT_FALSE(a.english_short_form) << c.name;
  }
  // A side the pair was not given on before takes what the entry that gives it says.
  MeaningEvidence none = Evidence(MeaningEvidence::kAbsent, MeaningEvidence::kAbsent);
  MeaningEvidence short_form = Evidence(MeaningEvidence::kAbsent, 0);
  short_form.other_short_form = true;
  none.Merge(short_form);
  EXPECT_TRUE(none.other_short_form);
}

}  // namespace
}  // namespace corvane
