// The headword and the translations of one definition of a FreeDict dictionary.
#ifndef CORVANE_DICTIONARY_FREEDICT_DEFINITION_H_
#define CORVANE_DICTIONARY_FREEDICT_DEFINITION_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The part of speech a sense gives in its grammar tags; kUnknown when it gives none.
enum class PartOfSpeech : uint8_t { kUnknown, kNoun, kVerb, kAdjective, kAdverb, kOther };

// The grammatical gender a headword's tags give («<masc, n, sg>», «<n, fem>»), or that
// it is a plural («<pl>»); kUnknown when they give none.
enum class Gender : uint8_t { kUnknown, kMasculine, kFeminine, kNeuter, kPlural };

// What a definition says of one of its senses.
struct FreedictSense {
  PartOfSpeech part_of_speech = PartOfSpeech::kUnknown;
  bool labelled = false;  // marked with a subject, register or period label ([techn.], [coll.])
  uint16_t examples = 0;  // example sentences given with it: a hint of how common it is
};

struct FreedictDefinition {
  std::string headword;                      // UTF-8; empty when the entry has no usable one
  std::vector<std::string> translations;     // UTF-8, in the dictionary's order, no repeats
  std::vector<uint16_t> translation_senses;  // per translation: its sense, an index of `senses`
  std::vector<FreedictSense> senses;         // in the dictionary's order
  int examples = 0;         // example sentences given with it: a hint of how common the sense is
  bool short_form = false;  // the headword is a short form in brackets on the first line
  bool combining_form = false;  // the headword is the first part of compounds («Haus…»)
  Gender headword_gender = Gender::kUnknown;  // as the first line's tags give it
  // Of a headword without grammar tags, the text its entry refers to first («trägt»: see
  // «tragen»): mostly the word it is a form of.
  std::string lemma;
  // The dictionary cut the headword to its first word and kept the whole phrase's
  // pronunciation («the /ðæntɑːktik/: Sydpolen», «a /əlɔŋtaim/: länge»): the entry is of
  // a phrase it does not name, and gives nothing.
  bool cut_headword = false;
};

// Parses the text of one dictd definition (UTF-8). The first line names the headword; the
// other lines hold numbered or unnumbered senses, each with one line of translations,
// followed by glosses, notes, examples and cross references, which are dropped, as are
// pronunciations, grammar tags, labels and parenthesised remarks. `index_headword` is the
// index's search form; it picks the spelling on the first line that it stands for, and is
// the headword itself when none matches.
// With `sentence_lines` the dictionary writes its sense lines as sentences
// (WritesSenseLinesAsSentences): a line's translations are its first sentence.
FreedictDefinition ParseFreedictDefinition(std::string_view index_headword,
                                           std::string_view definition,
                                           bool sentence_lines = false);

// True when the first letter of `text` (UTF-8) is a capital («Kaufen», «IT», «New York»).
bool BeginsWithCapital(std::string_view text);
// True when `text` (UTF-8) has at least two letters and every one is a capital: an
// abbreviation written in capitals («USA», «ABD», «PKW»).
bool IsAllCapitals(std::string_view text);

// dictfmt's search form of a text: letters and digits in small letters, other characters
// dropped, runs of blanks as one space, no blank at either end.
std::string DictdSearchForm(std::string_view text);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FREEDICT_DEFINITION_H_
