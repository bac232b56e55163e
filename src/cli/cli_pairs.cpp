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

int RunPairs(const CliOptions& options) {
  std::string usage = CheckUsage(options, {}, 0);
  if (!usage.empty()) return FailUsage(options, usage);
  CliSession session;
  LoadSession(session);
  // Scripts get file, language and rows; a terminal also the code, under a header.
  const bool terminal = StdoutIsTerminal();
  TextTable table = terminal ? TextTable({"CODE", "FILE", "LANGUAGE", "ROWS"})
                             : TextTable({"FILE", "LANGUAGE", "ROWS"});
  std::string folder_error;
  int listed = 0;
  for (const DictionaryListEntry& entry : ListDictionaryFiles(session.folder, &folder_error)) {
    DictionaryDatabase db;
    StoreStatus status = db.Open(session.folder / entry.file_name);
    int64_t rows = status ? db.RowCount() : -1;
    if (!status || rows < 0) {
      session.messages.ShowError(status ? db.ErrorMessage("cannot count the rows")
                                        : status.message());
      continue;
    }
    std::vector<std::string> row = {entry.file_name, std::string(LanguageName(entry.language_id)),
                                    std::to_string(rows)};
    if (terminal) row.insert(row.begin(), std::string(PairCodeOf(entry.language_id)));
    table.AddRow(std::move(row));
    ++listed;
  }
  const std::string text = table.Text(terminal);
  if (!WriteOutput(text)) return kExitStoreFailed;
  if (!folder_error.empty()) session.messages.ShowError(folder_error);
  if (listed == 0) return FailNoDictionary(session.folder, kNoDictionaryMessage);
  return kExitDone;
}

}  // namespace corvane::cli
