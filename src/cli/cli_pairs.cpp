// corvane-cli pairs: the dictionaries of the program folder with their row counts.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/cli_table.h"
#include "dictionary/dictionary_database.h"
#include "languages/language_names.h"

namespace corvane::cli {

// Misuse is refused before the settings are read. After that a bad file costs only its own row:
// its error goes to standard error and the loop goes on with the next one.
int RunPairs(const CliOptions& options) {
  std::string usage = CheckUsage(options, {}, 0);
  if (!usage.empty()) return FailUsage(options, usage);
  CliSession session;
  LoadSession(session);
  // Scripts get file, language and rows; a terminal also the code, under a header.
  const bool terminal = StdoutIsTerminal();
  TextTable table = terminal ? TextTable({"CODE", "FILE", "LANGUAGE", "ROWS"})
                             : TextTable({"FILE", "LANGUAGE", "ROWS"});
  const StoreResult<std::vector<DictionaryListEntry>> found = ListDictionaryFiles(session.folder);
  int listed = 0;
  for (const DictionaryListEntry& entry : found.value) {
    DictionaryDatabase db;
    StoreStatus status = db.Open(session.folder / entry.file_name);
    // A failed open gives -1 here, and a failed count shows as below zero too. A dictionary with 0
    // rows passes the test and is listed.
    int64_t rows = status ? db.RowCount() : -1;
    if (!status || rows < 0) {
      session.messages.ShowError(status ? db.ErrorMessage("cannot count the rows")
                                        : status.message());
      continue;
    }
    std::vector<std::string> row = {entry.file_name, std::string(LanguageName(entry.language_id)),
                                    std::to_string(rows)};
    // Keeps the cells in step with the four-column header chosen above.
    if (terminal) row.insert(row.begin(), std::string(PairCodeOf(entry.language_id)));
    table.AddRow(std::move(row));
    ++listed;
  }
  const std::string text = table.Text(terminal);
  if (!WriteOutput(text)) return kExitStoreFailed;
  if (!found.status) session.messages.ShowError(found.status.message());
  // The listing's own error, if there was one, is printed by now: it alone leaves the status at
  // kExitDone as long as one row was listed.
  if (listed == 0) return FailNoDictionary(session.folder, kNoDictionaryMessage);
  return kExitDone;
}

}  // namespace corvane::cli
