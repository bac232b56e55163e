// The commands of corvane-cli, one file each; each gives the exit status.
#ifndef CORVANE_CLI_CLI_COMMANDS_H_
#define CORVANE_CLI_CLI_COMMANDS_H_

#include <string_view>

#include "cli/cli_options.h"

namespace corvane::cli {

int RunHelp(const CliOptions& options);
int RunLanguages(const CliOptions& options);
int RunPairs(const CliOptions& options);
int RunLookup(const CliOptions& options);
int RunAdd(const CliOptions& options);
int RunImport(const CliOptions& options);
int RunExport(const CliOptions& options);
int RunCompact(const CliOptions& options);
int RunTranslate(const CliOptions& options);

// Prints the usage of `command` (all of it when empty) to standard output; kExitDone,
// or kExitUsage after an error when there is no such command.
int PrintHelp(std::string_view command);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_COMMANDS_H_
