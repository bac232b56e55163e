// corvane-cli import: what the readers of the input formats share.
#ifndef CORVANE_CLI_CLI_IMPORT_H_
#define CORVANE_CLI_CLI_IMPORT_H_

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_session.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/entry_import.h"
#include "dictionary/import_target.h"
#include "dictionary/meaning_bridge.h"
#include "dictionary/stored_pairs.h"
#include "dictionary/text_counter.h"

namespace corvane::cli {

// A UTF-8 pair in the pair's code pages, folded and checked for the importer; or why
// a code page cannot hold it.
struct ConvertedPair {
  bool held = false;     // both texts are in their code pages
  std::string refusal;   // when not held: the text and the character
  ImportCandidate pair;  // when held
};

// One import in progress: the importer over the pair's dictionary and the counts of
// what the input readers skipped themselves.
class ImportRun {
 public:
  ImportRun(const CliSession& session, EntryImporter& importer, LanguageId other);
  ~ImportRun();

  // From now on a pair whose folded texts are already in `db` (from an earlier import)
  // or were given before in this one is skipped and counted (by the importer).
  void SkipRepeats(DictionaryDatabase& db);

  // Converts a UTF-8 pair (English, other) with the two code pages and stores it.
  // An error only when the dictionary cannot be written (the import must stop).
  [[nodiscard]] StoreStatus AddUtf8(std::string_view english, std::string_view other,
                                    const MeaningEvidence& evidence = {});
  // The first half of AddUtf8: converts and folds a pair. Changes nothing, so any
  // number of threads may convert pairs while another adds them.
  ConvertedPair Convert(std::string_view english, std::string_view other) const;
  // The second half: counts a pair that cannot be held or stores it.
  // `form_of`: the word the other text is a form of (EntryImporter::Add).
  [[nodiscard]] StoreStatus AddConverted(ConvertedPair converted,
                                         const MeaningEvidence& evidence = {},
                                         std::string_view form_of = {});
  // A line or record of the input that holds no pair.
  void SkipMalformed() { ++malformed_; }

  // "stored N rows; skipped M: ..." for standard output.
  std::string Report() const;

  EntryImporter& importer() { return importer_; }

 private:
  // True when the stored pair was given before or is in the dictionary (SkipRepeats).
  StoreResult<bool> IsRepeat(std::string_view src, std::string_view trg);

  EntryImporter& importer_;
  TextLanguage english_;
  TextLanguage other_;
  int64_t unmappable_ = 0;
  int64_t malformed_ = 0;
  std::string first_unmappable_;

  bool skip_repeats_ = false;
  std::unique_ptr<StoredPairs> stored_;  // only when the dictionary held rows before
  TextCounter given_pairs_;              // the stored forms of the pairs given so far
};

// kExitDone when nothing is at `path` or a dictionary is; else prints why not and gives
// the usage exit status (the file is left as it is).
int RefuseNonDictionary(const std::filesystem::path& path);

// Gets `target` ready to import into the pair's dictionary at `path` (a new file with
// `replace` or when there is none). Gives an exit status after printing why it failed.
int OpenForImport(const std::filesystem::path& path, bool replace, ImportTarget& target);

// Ends an import: the last rows written and the import made the dictionary. Prints the
// report on standard output, or why nothing was imported on standard error; gives the
// exit status. `status` is the import's so far (kExitDone when all went well). `more`
// follows the report; `filled`: the meanings given through the bridges are counted too.
int FinishImport(int status, ImportRun& run, ImportTarget& target, const std::string& more = "",
                 bool filled = false);

// Prints that the import stored nothing and why; gives the storage exit status.
int ImportFailed(std::string_view why);

// The lines of `in` from where it stands; it is left where it was. 0 when it cannot be
// read or moved (a pipe).
int64_t LinesOf(std::FILE* in);

// Reads lines english<TAB>other from `in`, the open file `file`. Gives an exit status.
int ImportTsv(std::FILE* in, const std::string& file, ImportRun& run);

// Third languages the ranking reads besides the FreeDict dictionaries (ReadBridges): the
// dictionaries of English and those languages, and FreeDict dictionaries between them
// and the pair's language; empty when not given.
struct RankingBridge {
  std::vector<std::string> dictionaries;
  std::vector<std::string> freedict;
  bool fill = false;  // English texts the FreeDict dictionaries lack get meanings through it
  // Of each English text, how many first meanings in a third language lead on.
  int english_meanings = MeaningBridge::kEnglishMeanings;
};

// WordNet's files an import ranks by: its tagged counts (cntlist.rev; none when empty),
// and with `english_forms` the forms of English words made from its indexes and lists of
// irregular forms beside them; with `german_forms`, the forms of German words too
// (EntryImporter::UseGermanForms).
struct WordNetUse {
  std::string counts_file;
  bool english_forms = false;
  bool german_forms = false;
};

// Imports the FreeDict dictionaries of `index_files` (one or both directions of the pair
// of `other`) into its dictionary `path`, the meanings of each text ranked by what both
// say of them, by `bridge` and by WordNet (`wordnet`). The dictionaries are read whole before
// `path` is opened, so a missing or damaged one leaves the pair's dictionary as it was. Gives an
// exit status.
int ImportFreedict(const std::vector<std::string>& index_files, const RankingBridge& bridge,
                   const WordNetUse& wordnet, const std::filesystem::path& path, bool replace,
                   CliSession& session, LanguageId other);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_H_
