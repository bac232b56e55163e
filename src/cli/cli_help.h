// The usage of corvane-cli: every command, every option, the language codes and the
// exit statuses, as `corvane-cli help` prints them.
#ifndef CORVANE_CLI_CLI_HELP_H_
#define CORVANE_CLI_CLI_HELP_H_

#include <span>
#include <string>
#include <string_view>

namespace corvane::cli {

struct CommandHelp {
  std::string_view name;
  std::string_view synopsis;  // the arguments after the name
  std::string_view summary;   // one line
  std::string_view details;   // lines of their own for `help COMMAND`
  std::string_view options;   // the options it takes, separated by blanks
};

struct OptionHelp {
  std::string_view name;   // "--lang"
  std::string_view value;  // "CODE", or empty
  std::string_view text;
};

// Every command in the order of the help; every option.
std::span<const CommandHelp> Commands();
std::span<const OptionHelp> Options();

// The whole usage.
std::string HelpText();

// The usage of one command; empty when there is no such command.
std::string CommandHelpText(std::string_view command);

// "corvane-cli VERSION".
std::string VersionText();

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_HELP_H_
