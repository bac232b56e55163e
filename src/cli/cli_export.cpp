// corvane-cli export: every row as english<TAB>other, in the direction's index order.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "dictionary/entry_codec.h"
#include "dictionary/row_scan.h"

namespace corvane::cli {

// Writes English first in either direction; --reverse changes the index that gives the order, not
// the columns. Each side is decoded by its language and then converted to UTF-8 with that
// language's own text settings.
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

  std::string line;
  bool written = true;
  const StoreStatus read =
      ScanRows(*state.database, FieldsOf(state).source_index, [&](const ScannedRow& row) {
        line = ToUtf8(DecodeEntry(row.src, kEnglish), english_text);
        line += '\t';
        line += ToUtf8(DecodeEntry(row.trg, other), other_text);
        line += '\n';
        written = WriteOutput(line);
        return written;
      });
  if (!read) return Fail(kExitStoreFailed, read.message());
  // A failed write is kept apart from the scan's status, so output that could not be written gives
  // kExitStoreFailed even when the read itself reports success.
  return written ? kExitDone : kExitStoreFailed;
}

}  // namespace corvane::cli
