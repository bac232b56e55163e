// corvane-cli export: every row as english<TAB>other, in the direction's index order.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_session.h"
#include "dictionary/entry_codec.h"

namespace corvane::cli {

int RunExport(const CliOptions& options) {
  CliSession session;
  if (int status = StartPairCommand(options, {"--lang", "--reverse"}, 0, session);
      status != kExitDone) {
    return status;
  }
  const ProgramState& state = session.state;
  const LanguageId other = OtherLanguage(state);
  const TextLanguage english_text = LanguageText(state, kEnglish);
  const TextLanguage other_text = LanguageText(state, other);

  TableCursor& cursor = *session.state.table;
  std::string line;
  for (cursor.MoveFirst(); cursor.HasRow(); cursor.MoveNext()) {
    line = ToUtf8(DecodeEntry(cursor.Text("src"), kEnglish), english_text);
    line += '\t';
    line += ToUtf8(DecodeEntry(cursor.Text("trg"), other), other_text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  if (!cursor.error().ok()) return Fail(kExitStoreFailed, cursor.error().message());
  if (std::fflush(stdout) != 0) return Fail(kExitStoreFailed, "standard output: cannot be written");
  return kExitDone;
}

}  // namespace corvane::cli
