// corvane-cli lookup: the meanings of a word or phrase, preferred first.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_session.h"
#include "dictionary/entry_codec.h"
#include "script/case_folding.h"
#include "translate/look_up_text.h"

namespace corvane::cli {

int RunLookup(const CliOptions& options) {
  CliSession session;
  if (int status = StartPairCommand(options, {"--lang", "--reverse"}, 1, session);
      status != kExitDone) {
    return status;
  }
  const ProgramState& state = session.state;

  std::string refusal;
  std::optional<std::string> text = ToEightBit(options.arguments[0], SideText(state, 1), &refusal);
  if (!text) return Fail(kExitRefused, refusal);
  // As the pop-up takes a selected word: blanks and the separators around one word off.
  const std::string sought = LookUpText(*text, state.source_language);
  CasePattern pattern;
  const std::string key =
      EncodeEntry(FoldCase(sought, pattern, SideText(state, 1)), state.source_language);

  TableCursor& cursor = *session.state.table;
  ReadSession reading(*session.state.database);  // one file lock for all the meanings
  const DirectionFields fields = FieldsOf(state);
  int found = 0;
  StoreStatus read = cursor.Seek(key);
  while (read && cursor.HasRow() && cursor.Text(fields.source) == key) {
    read = cursor.LoadRow();  // the meaning lies outside the index
    if (!read) break;
    std::string meaning =
        ToUtf8(DecodeEntry(cursor.Text(fields.target), state.target_language), SideText(state, 2));
    std::printf("%s\n", meaning.c_str());
    ++found;
    read = cursor.MoveNext();
  }
  if (!read) return Fail(kExitStoreFailed, read.message());
  if (found == 0) {
    std::string miss = "\"";
    miss += ToUtf8(sought, SideText(state, 1));
    miss += "\" is not in " + state.database->path().filename().string();
    PrintError(miss);
    return kExitNotFound;
  }
  return kExitDone;
}

}  // namespace corvane::cli
