// The order of the meanings of one text, from what the two dictionaries of a pair say
// about each (English text, other text) pair.
#ifndef CORVANE_DICTIONARY_MEANING_RANKING_H_
#define CORVANE_DICTIONARY_MEANING_RANKING_H_

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "dictionary/english_word_uses.h"
#include "dictionary/freedict_definition.h"

namespace corvane {

// Where a pair stands in each of the pair's dictionaries: in the English text's entry of
// the English-into-language dictionary and in the other text's entry of the
// language-into-English one. A sense is its place among the entry's senses, main senses
// first (0 = the first); a position is the place within the sense.
struct MeaningEvidence {
  static constexpr uint16_t kAbsent = 0xFFFF;
  uint16_t english_sense = kAbsent;  // in the entry of the English text
  uint16_t english_position = 0;
  uint16_t other_sense = kAbsent;  // in the entry of the other text
  uint16_t other_position = 0;
  uint16_t english_examples = 0;  // the examples given with the pair's sense there
  uint16_t other_examples = 0;
  // Every time the pair was given, its English (other) text began with a capital
  // («Kaufen: buying» beside «kaufen: buy»).
  bool english_capital = false;
  bool other_capital = false;
  // The same with every letter a capital (IsAllCapitals): an abbreviation («ABD», «US»).
  bool english_all_capitals = false;
  bool other_all_capitals = false;
  // Every time that side's entry gave the pair, the entry was the short form of another
  // headword (FreedictMeaningRank::short_form: «dir» from «Direktorin (Dir.)»).
  bool english_short_form = false;
  bool other_short_form = false;
  // The part of speech of the pair's sense in each entry, where it says.
  PartOfSpeech english_part = PartOfSpeech::kUnknown;
  PartOfSpeech other_part = PartOfSpeech::kUnknown;
  // Every part of speech the pair was given with in each entry, one bit per
  // PartOfSpeech (Merge); the part above is always among them.
  uint8_t english_parts = 0;
  uint8_t other_parts = 0;
  // The other text's gender, where its entry in the language-into-English dictionary
  // says (FreedictDefinition::headword_gender).
  Gender other_gender = Gender::kUnknown;

  // Either dictionary of the pair gives the pair (not only the third languages).
  bool Given() const { return english_sense != kAbsent || other_sense != kAbsent; }
  // Takes the better place of each side from `more` (the same pair met again), and the
  // parts of speech of both.
  void Merge(const MeaningEvidence& more);
};

// Which text's meanings are being ordered.
enum class RankedSide { kEnglish, kOther };

// What the other meanings of the same text and the pair's texts tell of a meaning.
struct MeaningContext {
  bool compound = false;  // it extends another meaning of the text (ExtendsMeaning)
  // The texts of the meaning's language that hold it as a word (WordTextCounts); 0 for a
  // meaning of several words.
  int64_t word_texts = 0;
  // The pair was given only with the text capitalised, other pairs of the text with it in
  // small letters: German's capitalised twin of a verb or an adjective is mostly its noun
  // («Kaufen», «Gut»), English's a name or an abbreviation («US», «Polish»).
  bool capitalised_twin = false;
  // How the pair is reached through each third language that leads to some meaning of
  // the text (MeaningBridge::Place); -1 where it is not reached. Empty when none does.
  std::span<const int> bridge_places;
  // No meaning of the text is given by the pair's dictionaries (they all come through
  // the third languages): the ways there are the main evidence and count twice.
  bool only_bridged = false;
  // How often the English text is used as a noun, a verb, an adjective and an adverb
  // (EnglishWordUses), when it is counted; only for ranking an English text's meanings.
  const EnglishWordUses::Uses* english_uses = nullptr;
  // The meaning is spelled like the English text (IsCognate), in a pair whose
  // dictionaries mostly give such meanings first; only for ranking an English text's.
  bool cognate = false;
  // The pair's dictionaries order their senses each in its own way (SenseOrderCount): the
  // places count less and how common the meaning is more; only for an English text's.
  bool sense_orders_differ = false;
  // The parts of speech (PartBit bits) the meaning's own entries give it as a headword,
  // for a pair that neither entry tags and the meaning's entries do not give («golden» ->
  // «or», reached through a third language: «or» is a noun); only for ranking an English
  // text's.
  uint8_t meaning_parts = 0;
};

// True when `meaning` is one word that begins or ends with `other`, a shorter word of at
// least three letters, both meanings of one text of `side`: in the other language a
// compound of it or a prefixed word («bankinstitut», «erdmond», «eröffnen» beside «bank»,
// «mond», «öffnen»; not «kaufen» beside «kauf», an ending more), for English meanings a
// form of it at most two letters longer («windows» beside «window», not «mountain»
// beside «mount»).
bool ExtendsMeaning(std::string_view meaning, std::string_view other, RankedSide side);

// The cost of a pair among the meanings of the text of `side`; lower ranks first.
// `text` and `meaning` are the two texts (8-bit, folded). What lowers it: the meaning's
// own entry gives the text back, above all in its first sense; the text's entry gives
// the meaning early; examples given with the pair's senses; for a text of one word, a
// word (a reflexive verb with its pronoun counts as one) rather than a phrase or an
// explanation, and a plain word rather than a compound
// of it; a shorter meaning; a common word; the text as written in small letters rather
// than its capitalised twin; a meaning that a third language's dictionaries lead to,
// from the text's first meanings there; for an English text, a meaning of the part of
// speech the text is mostly used as, and a meaning spelled like it where `context` says
// so. What raises it: the text's entry gives the pair
// only as the short form of another headword; a meaning written in capitals only, of a
// text that is not.
int MeaningCost(const MeaningEvidence& evidence, RankedSide side, std::string_view text,
                std::string_view meaning, const MeaningContext& context = {});

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_MEANING_RANKING_H_
