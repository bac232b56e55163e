// corvane-cli: the engine from a terminal.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "dictionary/dictionary_database.h"

namespace {

// Ties a command word to its function, whose return value becomes the exit status passed to
// FinishOutput.
struct Command {
  std::string_view name;
  int (*run)(const corvane::cli::CliOptions& options);
};

constexpr Command kCommands[] = {
    {"help", corvane::cli::RunHelp},
    {"languages", corvane::cli::RunLanguages},
    {"pairs", corvane::cli::RunPairs},
    {"lookup", corvane::cli::RunLookup},
    {"add", corvane::cli::RunAdd},
    {"import", corvane::cli::RunImport},
    {"export", corvane::cli::RunExport},
    {"compact", corvane::cli::RunCompact},
    {"translate", corvane::cli::RunTranslate},
};

}  // namespace

namespace {

int Run(int argc, char** argv) {
  using corvane::cli::CliOptions;
  // SQLite's global settings and error log can only be set before the library is initialised, so
  // both calls precede any command.
  corvane::ConfigureSqlite();
  // Any value that is not empty turns the log on, even "0".
  if (const char* log = std::getenv("CORVANE_SQLITE_LOG"); log != nullptr && *log != '\0') {
    corvane::LogSqliteErrors();
  }
  corvane::cli::ParseResult parsed = corvane::cli::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) return corvane::cli::FailUsage(parsed.options, parsed.error);
  const CliOptions& options = parsed.options;
  // The parser stores the first word unexamined, so this option arrives as a command; it is
  // answered here because kCommands has no row for it.
  if (options.command == "--version") {
    std::printf("%s\n", corvane::cli::VersionText().c_str());
    return corvane::cli::kExitDone;
  }
  for (const Command& command : kCommands) {
    if (command.name != options.command) continue;
    // COMMAND --help shows the command's usage.
    if (options.help) return corvane::cli::PrintHelp(command.name);
    return command.run(options);
  }
  // Blank options are passed, so the unknown word reaches FailUsage only through the message.
  return corvane::cli::FailUsage(CliOptions{}, "unknown command " + options.command);
}

}  // namespace

int main(int argc, char** argv) { return corvane::cli::FinishOutput(Run(argc, argv)); }
