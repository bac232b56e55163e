// Reading a FreeDict dictionary in dictd format (.index beside .dict.dz) as headwords with
// their translations.
#ifndef CORVANE_DICTIONARY_FREEDICT_READER_H_
#define CORVANE_DICTIONARY_FREEDICT_READER_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/store_status.h"
#include "dictionary/freedict_definition.h"

namespace corvane {

// Where a translation stands in its headword's entry: the lower, the more the dictionary
// itself prefers it.
struct FreedictMeaningRank {
  uint16_t sense = 0;     // its sense's place among the headword's senses, main senses first
  uint16_t position = 0;  // its place within that sense
  uint16_t examples = 0;  // the examples the dictionary gives with that sense
  PartOfSpeech part_of_speech = PartOfSpeech::kUnknown;  // of that sense
  // The headword and the translation as the dictionary writes them begin with a capital.
  bool headword_capital = false;
  bool translation_capital = false;
  // The same, written in capitals only (IsAllCapitals: «US», «ABD»).
  bool headword_all_capitals = false;
  bool translation_all_capitals = false;
  Gender headword_gender = Gender::kUnknown;  // of its definition's headword
  // Its definition is that of another headword, whose short form in brackets the headword
  // is («Dir.» of «Direktorin»): an abbreviation, whose text without its period may be a
  // common word of its own («dir»).
  bool short_form = false;
  std::string lemma;  // the word its definition's headword is a form of (lemma)
};

struct FreedictEntry {
  std::string headword;                    // UTF-8, as the dictionary spells it
  std::vector<std::string> translations;   // UTF-8, main senses first, no repeats
  std::vector<FreedictMeaningRank> ranks;  // per translation
};

struct FreedictCounts {
  int64_t index_lines = 0;          // non-empty lines of the index
  int64_t meta_entries = 0;         // the 00-database-* entries, skipped
  int64_t without_headword = 0;     // headwords of symbols only, skipped
  int64_t without_translation = 0;  // definitions that give no translation, skipped
  int64_t not_utf8 = 0;             // entries that are not valid UTF-8, skipped
  int64_t cut_headword = 0;         // entries of a phrase cut to its first word, skipped
                                    // (FreedictDefinition::cut_headword)
  int64_t entries = 0;              // entries handed over (one per headword run)
  int64_t translations = 0;         // translations handed over
};

struct FreedictResult {
  StoreStatus status;  // an error naming the file at fault by its full path
  FreedictCounts counts;
  bool stopped = false;  // the handler asked to stop

  bool ok() const { return status.ok(); }
};

// Takes one entry; returns false to stop the reading.
using FreedictEntryHandler = std::function<bool(const FreedictEntry&)>;

// The definitions file of an index: its name with ".index" replaced by ".dict.dz", or
// by ".dict" when only that file exists.
std::string DictPathOfIndex(const std::string& index_path);

// The languages of a FreeDict dictionary as its file name gives them (ISO 639-3 codes):
// "freedict-eng-deu.index" and "eng-deu.index" hold English headwords with German
// translations.
struct FreedictLanguages {
  std::string headwords;     // "eng"
  std::string translations;  // "deu"
};

// The languages named by the index file's name; nothing when the name has no "aaa-bbb" part.
// Mueller's English-Russian dictionary ("mueller7.index") is English and Russian.
std::optional<FreedictLanguages> FreedictLanguagesOfIndex(const std::string& index_path);

// How the definitions of a dictd dictionary are laid out: FreeDict's, or that of
// Mueller's English-Russian dictionary, whose file name begins with "mueller".
enum class DictdLayout { kFreedict, kMueller };
DictdLayout LayoutOfIndex(const std::string& index_path);

// Reads the dictionary of `index_path` and hands its entries to `handler` in the order of
// the index, skipping the 00-database-* entries. Index lines of one headword that follow
// each other make one entry, whose senses come in this order: those of the headword's
// main part of speech (the one most of its senses have) before the others, unlabelled
// before labelled ones ([techn.], [coll.]), the senses of a short form or a combining
// form («Haus…») last; then those with several examples first, and otherwise in the
// dictionary's order. A missing or damaged file gives an error naming it.
FreedictResult ReadFreedict(const std::string& index_path, const FreedictEntryHandler& handler);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FREEDICT_READER_H_
