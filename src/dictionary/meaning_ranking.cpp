#include "dictionary/meaning_ranking.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// Measured on word lists of common English, German and French words (bench/meanings).
constexpr int kPerBackSense = 7;
// kPerBackSense, kPerWordTextsDoubling and kEnglishTextsWordTexts (below) where the pair's
// dictionaries order their senses each in its own way: there the places say less and a
// common word counts more, up to more of its texts (chosen on a list of common English
// words in English-Hungarian, the pair that does so).
constexpr int kPerBackSenseOrdersDiffer = 3;
constexpr double kPerWordTextsDoublingOrdersDiffer = 10;
constexpr int64_t kEnglishTextsWordTextsOrdersDiffer = 256;
constexpr int kPerBackPosition = 3;
constexpr int kCountedExamples = 3;
constexpr int kLongerMeaning = 30;
constexpr int kCompound = 15;
constexpr int kCapitalisedTwin = 20;
// The text's own entry gives the pair only as an abbreviation of another headword: its
// meanings are that headword's («zur.» of «zurück»: «back» for «zur»), after those that
// other entries give the text.
constexpr int kShortForm = 30;
// A meaning written in capitals only, of a text that is not: an abbreviation where the
// word is wanted («lavatory» -> «WC»), or a label the dictionary writes like one
// (FreeDict's English-Turkish «ABD,» for American usage: «buy» -> «ABD»).
constexpr int kAbbreviationMeaning = 30;
// A meaning spelled like the English text, in a pair that mostly gives such meanings
// first: it decides near ties («calculer» before «compter»), not a clear order.
constexpr int kCognate = 30;

// What counts differently for the meanings of an English text and for those of the other
// language's. An English text's own entry says less: the English-into-language
// dictionaries give most senses and their translations in no order of use, where the
// other direction's mostly give the main sense first; examples and a meaning's length
// say more of them instead.
struct SideWeights {
  int not_translated_back;  // the meaning's entry does not give the text
  int not_in_own_entry;     // only the other dictionary gives the pair
  int per_own_sense;
  int per_own_position;
  int per_example;       // up to kCountedExamples
  int two_word_meaning;  // of a one-word text
  int per_four_letters;  // of the meaning, up to sixteen
  // A meaning neither dictionary gives, that the third languages agree on: right more
  // often than not, less often than what a dictionary of the pair says.
  int not_given;
  int bridge_places;  // counted per way (kPerBridgePlace), up to this many
};
constexpr SideWeights kEnglishTextWeights = {.not_translated_back = 21,
                                             .not_in_own_entry = 12,
                                             .per_own_sense = 1,
                                             .per_own_position = 6,
                                             .per_example = 10,
                                             .two_word_meaning = 14,
                                             .per_four_letters = 7,
                                             .not_given = 14,
                                             .bridge_places = 8};
constexpr SideWeights kOtherTextWeights = {.not_translated_back = 30,
                                           .not_in_own_entry = 24,
                                           .per_own_sense = 3,
                                           .per_own_position = 9,
                                           .per_example = 6,
                                           .two_word_meaning = 12,
                                           .per_four_letters = 6,
                                           .not_given = 0,
                                           .bridge_places = 5};

// Per doubling of the texts that hold the meaning as a word. Many dictionaries order
// the translations of a sense, and even the senses, alphabetically, so a common word
// often stands after a rare one; how often the dictionaries use a word tells them apart.
constexpr double kPerWordTextsDoubling = 7;
// Of an English text's meanings, counted up to this many texts: beyond it a word stands
// in so many phrases for being a particle or a verb of all work («zu», «um», «fahren»),
// not for being the common translation («shut» -> «zu» before «zumachen»). The English
// meanings of the other language's texts are counted in full («das» -> «the»).
constexpr int64_t kEnglishTextsWordTexts = 16;
// Through a third language (MeaningBridge), for a text it leads to some meaning of: per
// place of the way, up to the side's bridge_places; a meaning it does not lead to counts
// as one place beyond, so that a far way is never worse than none. Several third
// languages count on average, times the square root of how many lead to some meaning of
// the text: each alone goes astray through a word of several senses now and then, where
// they agree they are seldom wrong together.
constexpr int kPerBridgePlace = 7;
// How many times the ways count for a text that only the third languages give meanings.
constexpr int kOnlyBridgedTimes = 2;
// Per halving of how often the English text is used as the pair's part of speech against
// its main use, up to kPartHalvings; for texts counted at least kCountedUses times.
constexpr int kPerPartHalving = 6;
constexpr double kPartHalvings = 4;
constexpr uint32_t kCountedUses = 3;

int Words(std::string_view text) {
  return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

int PlaceCost(uint16_t sense, uint16_t position, int absent, int per_sense, int per_position) {
  if (sense == MeaningEvidence::kAbsent) return absent;
  return per_sense * std::min<int>(sense, 4) + per_position * std::min<int>(position, 3);
}

// The cost of a pair of part of speech `part` for an English text used `uses` times as
// each; 0 when either is not known.
int PartCost(PartOfSpeech part, const EnglishWordUses::Uses& uses) {
  const int index = EnglishWordUses::IndexOfUse(part);
  uint32_t total = 0;
  uint32_t most = 0;
  for (const uint32_t count : uses) {
    total += count;
    most = std::max(most, count);
  }
  if (index < 0 || total < kCountedUses) return 0;
  const double used = std::max(0.5, static_cast<double>(uses[static_cast<size_t>(index)]));
  const double halvings = std::min(kPartHalvings, std::log2(static_cast<double>(most) / used));
  return static_cast<int>(std::lround(kPerPartHalving * std::max(0.0, halvings)));
}

uint8_t PartBit(PartOfSpeech part) {
  return part == PartOfSpeech::kUnknown ? 0 : static_cast<uint8_t>(1u << static_cast<int>(part));
}

// The cost of a pair given with the parts of speech `parts` (bits, PartBit): that of the
// one the English text is used as most («pink»: «rosa» is a noun and an adjective).
int PartsCost(uint8_t parts, const EnglishWordUses::Uses& uses) {
  int best = -1;
  for (const PartOfSpeech part : {PartOfSpeech::kNoun, PartOfSpeech::kVerb,
                                  PartOfSpeech::kAdjective, PartOfSpeech::kAdverb}) {
    if ((parts & PartBit(part)) == 0) continue;
    const int cost = PartCost(part, uses);
    if (best < 0 || cost < best) best = cost;
  }
  return std::max(best, 0);
}

// The short form flag of one side after a merge: only what the entries that gave the
// pair say counts, and a short form only while no other entry gave it.
bool MergedShortForm(uint16_t sense, bool short_form, uint16_t more_sense, bool more_short_form) {
  if (more_sense == MeaningEvidence::kAbsent) return short_form;
  if (sense == MeaningEvidence::kAbsent) return more_short_form;
  return short_form && more_short_form;
}

}  // namespace

void MeaningEvidence::Merge(const MeaningEvidence& more) {
  english_short_form = MergedShortForm(english_sense, english_short_form, more.english_sense,
                                       more.english_short_form);
  other_short_form =
      MergedShortForm(other_sense, other_short_form, more.other_sense, more.other_short_form);
  english_parts |= PartBit(english_part) | PartBit(more.english_part) | more.english_parts;
  other_parts |= PartBit(other_part) | PartBit(more.other_part) | more.other_parts;
  if (more.english_sense < english_sense ||
      (more.english_sense == english_sense && more.english_position < english_position)) {
    english_sense = more.english_sense;
    english_position = more.english_position;
    english_part = more.english_part;
  }
  if (more.other_sense < other_sense ||
      (more.other_sense == other_sense && more.other_position < other_position)) {
    other_sense = more.other_sense;
    other_position = more.other_position;
    other_part = more.other_part;
  }
  if (other_gender == Gender::kUnknown) other_gender = more.other_gender;
  english_capital = english_capital && more.english_capital;
  other_capital = other_capital && more.other_capital;
  english_all_capitals = english_all_capitals && more.english_all_capitals;
  other_all_capitals = other_all_capitals && more.other_all_capitals;
  english_examples = std::max(english_examples, more.english_examples);
  other_examples = std::max(other_examples, more.other_examples);
}

bool ExtendsMeaning(std::string_view meaning, std::string_view other, RankedSide side) {
  if (other.size() < 3 || other.size() >= meaning.size()) return false;
  if (meaning.find(' ') != std::string_view::npos || other.find(' ') != std::string_view::npos) {
    return false;
  }
  const bool ending = meaning.size() <= other.size() + 2;
  if (side == RankedSide::kOther) {
    // English writes its compounds apart: an English word longer by more than an ending
    // («mountain» beside «mount») is a word of its own.
    if (!ending) return false;
  } else if (ending && meaning.starts_with(other)) {
    // In the other language a word with an ending more is another form of it, mostly the
    // verb of a noun («kaufen» beside «kauf»), which the part of speech orders.
    return false;
  }
  return meaning.starts_with(other) || meaning.ends_with(other);
}

int MeaningCost(const MeaningEvidence& evidence, RankedSide side, std::string_view text,
                std::string_view meaning, const MeaningContext& context) {
  const bool english = side == RankedSide::kEnglish;
  const SideWeights& weights = english ? kEnglishTextWeights : kOtherTextWeights;
  const uint16_t own_sense = english ? evidence.english_sense : evidence.other_sense;
  const uint16_t own_position = english ? evidence.english_position : evidence.other_position;
  const uint16_t back_sense = english ? evidence.other_sense : evidence.english_sense;
  const uint16_t back_position = english ? evidence.other_position : evidence.english_position;
  const bool differ = english && context.sense_orders_differ;
  int cost = PlaceCost(back_sense, back_position, weights.not_translated_back,
                       differ ? kPerBackSenseOrdersDiffer : kPerBackSense, kPerBackPosition) +
             PlaceCost(own_sense, own_position, weights.not_in_own_entry, weights.per_own_sense,
                       weights.per_own_position);
  if (!evidence.Given()) cost += weights.not_given;
  if (english ? evidence.english_short_form : evidence.other_short_form) cost += kShortForm;
  const bool text_capitals = english ? evidence.english_all_capitals : evidence.other_all_capitals;
  const bool meaning_capitals =
      english ? evidence.other_all_capitals : evidence.english_all_capitals;
  if (meaning_capitals && !text_capitals) cost += kAbbreviationMeaning;
  const int examples =
      std::min(evidence.english_examples + evidence.other_examples, kCountedExamples);
  cost -= weights.per_example * examples;
  int meaning_words = Words(meaning);
  // A reflexive verb is one word with its pronoun as the dictionaries write it
  // («apologize» -> «sich entschuldigen», «remember» -> «se souvenir»), not a phrase.
  if (english && meaning_words == 2 &&
      (meaning.starts_with("sich ") || meaning.starts_with("se "))) {
    meaning_words = 1;
  }
  if (Words(text) == 1 && meaning_words > 1) {
    cost += meaning_words == 2 ? weights.two_word_meaning : kLongerMeaning;
  }
  if (context.compound) cost += kCompound;
  if (context.capitalised_twin) cost += kCapitalisedTwin;
  // Short words are the common ones.
  cost += weights.per_four_letters * static_cast<int>(std::min<size_t>(meaning.size(), 16)) / 4;
  if (meaning_words == 1 && context.word_texts > 0) {
    const int64_t most = differ ? kEnglishTextsWordTextsOrdersDiffer : kEnglishTextsWordTexts;
    const int64_t texts = english ? std::min(context.word_texts, most) : context.word_texts;
    const double per_doubling = differ ? kPerWordTextsDoublingOrdersDiffer : kPerWordTextsDoubling;
    cost -=
        static_cast<int>(std::lround(per_doubling * std::log2(1.0 + static_cast<double>(texts))));
  }
  if (!context.bridge_places.empty()) {
    const int not_bridged = kPerBridgePlace * (weights.bridge_places + 1);
    int bridge_cost = 0;
    for (const int place : context.bridge_places) {
      bridge_cost +=
          place < 0 ? not_bridged : kPerBridgePlace * std::min(place, weights.bridge_places);
    }
    const double bridges = static_cast<double>(context.bridge_places.size());
    const int times = context.only_bridged ? kOnlyBridgedTimes : 1;
    cost += times * static_cast<int>(std::lround(bridge_cost / std::sqrt(bridges)));
  }
  if (english && context.cognate) cost -= kCognate;
  if (english && context.english_uses != nullptr) {
    // The English entry's senses say the English part of speech best; else the other's.
    const uint8_t english_parts = evidence.english_parts | PartBit(evidence.english_part);
    uint8_t parts =
        english_parts != 0 ? english_parts : evidence.other_parts | PartBit(evidence.other_part);
    // Where the meaning's own entries give the pair untagged, the parts of their other
    // senses may be another word's spelled alike.
    if (parts == 0 && evidence.other_sense == MeaningEvidence::kAbsent) {
      parts = context.meaning_parts;
    }
    cost += PartsCost(parts, *context.english_uses);
  }
  return cost;
}

}  // namespace corvane
