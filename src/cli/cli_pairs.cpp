// corvane-cli pairs: the dictionaries of the program folder with their row counts.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_session.h"
#include "dictionary/dictionary_database.h"

namespace corvane::cli {

int RunPairs(const CliOptions& options) {
  std::string usage = CheckUsage(options, {}, 0);
  if (!usage.empty()) return FailUsage(options, usage);
  CliSession session;
  LoadSession(session);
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
    std::printf("%s\t%s\t%lld\n", entry.file_name.c_str(),
                std::string(LanguageName(entry.language_id)).c_str(), static_cast<long long>(rows));
    ++listed;
  }
  if (!folder_error.empty()) session.messages.ShowError(folder_error);
  if (listed == 0) return FailNoDictionary(session.folder, kNoDictionaryMessage);
  return kExitDone;
}

}  // namespace corvane::cli
