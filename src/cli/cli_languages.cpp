// corvane-cli languages: the 35 pairs, their codes and names, and which have a dictionary.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/cli_commands.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/cli_table.h"
#include "dictionary/dictionary_database.h"
#include "languages/language_names.h"

namespace corvane::cli {

// Builds the whole table first and writes it in one go; a failed write becomes the exit status.
int RunLanguages(const CliOptions& options) {
  const std::string usage = CheckUsage(options, {}, 0);
  if (!usage.empty()) return FailUsage(options, usage);
  CliSession session;
  LoadSession(session);
  TextTable table({"CODE", "FILE", "LANGUAGE", "DICTIONARY"});
  // English is one side of each pair, so the rows start with the language after it.
  for (LanguageId id = kEnglish + 1; id <= kLastLanguage; ++id) {
    const std::string file = DictionaryFileName(id);
    std::error_code ec;
    std::string state = "not installed";
    // With the error code given, a failing file query does not throw: the row then says "not
    // installed". "unusable" is for a file that exists but does not pass CheckDictionaryFile.
    if (std::filesystem::exists(session.folder / file, ec)) {
      state = CheckDictionaryFile(session.folder / file) ? "installed" : "unusable";
    }
    table.AddRow({std::string(PairCodeOf(id)), std::string(PairRow(id - 1).file_code),
                  std::string(LanguageName(id)), state});
  }
  const std::string text = table.Text(StdoutIsTerminal());
  if (!WriteOutput(text)) return kExitStoreFailed;
  return kExitDone;
}

}  // namespace corvane::cli
