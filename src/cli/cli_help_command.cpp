// corvane-cli help [COMMAND], also --help and -h: the usage on standard output.
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"

namespace corvane::cli {

// RunHelp turns away any flag and a second argument, then passes the one name, or an empty one, to
// PrintHelp. There "" and "help" both mean the whole usage, and an empty text from CommandHelpText
// marks an unknown name, which becomes a usage error.
int PrintHelp(std::string_view command) {
  const std::string text =
      command.empty() || command == "help" ? HelpText() : CommandHelpText(command);
  if (text.empty()) {
    return FailUsage(CliOptions{}, "no such command: " + std::string(command));
  }
  if (!WriteOutput(text)) return kExitStoreFailed;
  return kExitDone;
}

int RunHelp(const CliOptions& options) {
  if (!options.flags_given.empty() || options.arguments.size() > 1) {
    return FailUsage(options, "help takes at most the name of a command");
  }
  return PrintHelp(options.arguments.empty() ? "" : options.arguments.front());
}

}  // namespace corvane::cli
