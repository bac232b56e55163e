// corvane-cli: the engine from a terminal.
#include <cstdio>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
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

int Usage(std::string_view error) {
  std::string_view usage = corvane::cli::UsageText();
  std::fprintf(stderr, "corvane-cli: %.*s\n%.*s", static_cast<int>(error.size()), error.data(),
               static_cast<int>(usage.size()), usage.data());
  return corvane::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // corvane-cli runs on one thread.
  corvane::ConfigureSqliteForOneThread();
  corvane::cli::ParseResult parsed = corvane::cli::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) return Usage(parsed.error);
  for (const Command& command : kCommands) {
    if (command.name == parsed.options.command) return command.run(parsed.options);
  }
  return Usage("unknown command " + parsed.options.command);
}
