// corvane-cli import: what the readers of the input formats share.
#ifndef CORVANE_CLI_CLI_IMPORT_H_
#define CORVANE_CLI_CLI_IMPORT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/cli_session.h"
#include "dictionary/entry_import.h"

namespace corvane::cli {

// One import in progress: the importer over the pair's dictionary and the counts of
// what the input readers skipped themselves.
class ImportRun {
 public:
  ImportRun(CliSession& session, EntryImporter& importer, LanguageId other);

  // Converts a UTF-8 pair (English, other) with the two code pages and stores it.
  // False only when the dictionary cannot be written (the import must stop).
  bool AddUtf8(std::string_view english, std::string_view other);
  // A line or record of the input that holds no pair.
  void SkipMalformed() { ++malformed_; }

  // "stored N rows; skipped M: ..." for standard output.
  std::string Report() const;

  CliSession& session() { return session_; }
  EntryImporter& importer() { return importer_; }

 private:
  CliSession& session_;
  EntryImporter& importer_;
  TextLanguage english_;
  TextLanguage other_;
  int64_t unmappable_ = 0;
  int64_t malformed_ = 0;
  std::string first_unmappable_;
};

// Reads lines english<TAB>other from `file`. Gives an exit status.
int ImportTsv(const std::string& file, ImportRun& run);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_IMPORT_H_
