// corvane-cli add: stores a meaning as the add dialog's Save does.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_session.h"
#include "dictionary/entry_saving.h"

namespace corvane::cli {

int RunAdd(const CliOptions& options) {
  CliSession session;
  if (int status = StartPairCommand(options, {"--lang", "--reverse"}, 2, session);
      status != kExitDone) {
    return status;
  }
  const ProgramState& state = session.state;

  std::string refusal;
  std::optional<std::string> source =
      ToEightBit(options.arguments[0], SideText(state, 1), &refusal);
  if (!source) return Fail(kExitRefused, refusal);
  std::optional<std::string> target =
      ToEightBit(options.arguments[1], SideText(state, 2), &refusal);
  if (!target) return Fail(kExitRefused, refusal);

  SaveOutcome outcome = SaveNewEntry(DirectionOf(state), *session.state.table, *source, *target);
  if (outcome.stored) {
    // A meaning the text had already is not stored twice; its row became rank 1.
    if (outcome.made_preferred) {
      std::printf("\"%s\" is a meaning of \"%s\" already: it is now the preferred one\n",
                  options.arguments[1].c_str(), options.arguments[0].c_str());
    }
    return kExitDone;
  }
  if (outcome.check != EntryCheck::kPassed) return Fail(kExitRefused, outcome.message);
  return Fail(kExitStoreFailed, outcome.message);
}

}  // namespace corvane::cli
