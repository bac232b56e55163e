// corvane-cli: the engine from a terminal.
#include <string>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "dictionary/dictionary_database.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const corvane::cli::CliOptions& options);
};

constexpr Command kCommands[] = {
    {"pairs", corvane::cli::RunPairs},
    {"lookup", corvane::cli::RunLookup},
    {"add", corvane::cli::RunAdd},
    {"import", corvane::cli::RunImport},
    {"export", corvane::cli::RunExport},
    {"compact", corvane::cli::RunCompact},
    {"translate", corvane::cli::RunTranslate},
};

int Usage(const corvane::cli::CliOptions& options, std::string_view error) {
  return corvane::cli::FailUsage(options, error);
}

}  // namespace

int main(int argc, char** argv) {
  // corvane-cli runs on one thread.
  corvane::ConfigureSqliteForOneThread();
  corvane::cli::ParseResult parsed = corvane::cli::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) return Usage(parsed.options, parsed.error);
  for (const Command& command : kCommands) {
    if (command.name == parsed.options.command) return command.run(parsed.options);
  }
  corvane::cli::CliOptions no_command;
  return Usage(no_command, "unknown command " + parsed.options.command);
}
