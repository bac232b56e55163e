// corvane-cli compact: compacts the pair's dictionary, without asking.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/cli_commands.h"
#include "cli/cli_session.h"
#include "cli/progress_line.h"
#include "dictionary/compaction.h"

namespace corvane::cli {

int RunCompact(const CliOptions& options) {
  CliSession session;
  if (int status = StartPairCommand(options, {"--lang"}, 0, session); status != kExitDone) {
    return status;
  }
  DictionaryDatabase& db = *session.state.database;
  std::error_code ec;
  const uintmax_t before = std::filesystem::file_size(db.path(), ec);
  // The copy is smaller than the dictionary, so the share shown stays below 100%.
  ProgressLine progress("compacting " + db.FileName(), "bytes");
  StoreStatus status = CompactDictionary(
      db, [&progress](int64_t written, int64_t total) { progress.Update(written, total); });
  progress.Clear();
  if (!status) return Fail(kExitStoreFailed, status.message());
  const uintmax_t after = std::filesystem::file_size(db.path(), ec);
  std::printf("%s: compacted from %ju to %ju bytes\n", db.path().filename().c_str(), before, after);
  return kExitDone;
}

}  // namespace corvane::cli
