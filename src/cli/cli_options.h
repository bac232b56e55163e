// The command line of corvane-cli: a command, its options and its arguments.
#ifndef CORVANE_CLI_CLI_OPTIONS_H_
#define CORVANE_CLI_CLI_OPTIONS_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitUsage = 2;  // usage error, or no dictionary
inline constexpr int kExitRefused = 3;
inline constexpr int kExitStoreFailed = 4;  // the dictionary could not be read or written
inline constexpr int kExitCut = 5;          // the output was cut at the limit (--limit)

struct CliOptions {
  std::string command;
  std::string lang;  // --lang CODE; empty when not given
  bool has_lang = false;
  bool reverse = false;  // --reverse
  bool replace = false;  // --replace
  bool alternatives = false;
  bool include_source = false;
  bool machine = false;
  bool limit = false;                        // --limit: the window's output limit
  bool keep_lines = false;                   // --keep-lines: the source's lines kept
  bool help = false;                         // --help or -h after the command
  std::string tsv;                           // --tsv FILE
  std::vector<std::string> freedict;         // --freedict INDEX_FILE, once per dictionary
  std::vector<std::string> bridge;           // --bridge DICTIONARY_FILE of a third language
  std::vector<std::string> bridge_freedict;  // --bridge-freedict INDEX_FILE
  bool bridge_fill = false;                  // --bridge-fill
  std::string bridge_meanings;               // --bridge-meanings N
  std::string wordnet;                       // --wordnet FILE
  bool english_forms = false;                // --english-forms
  bool german_forms = false;                 // --german-forms
  std::vector<std::string> flags_given;      // every option as written, "--lang" ...
  std::vector<std::string> arguments;        // the rest, in order ("--" ends the options)
};

struct ParseResult {
  CliOptions options;
  std::string error;  // empty when the line could be read
};

// Reads argv[1..]: the command first, then options and arguments in any order. A value
// follows its option as the next word or after "=" (--lang=ger). "--help" or "-h" as the
// command is the command "help".
ParseResult ParseCommandLine(int argc, const char* const* argv);

// An error text when an option outside `allowed` was given, or the number of arguments
// is not `arguments`; empty otherwise.
std::string CheckUsage(const CliOptions& options, std::initializer_list<std::string_view> allowed,
                       size_t arguments);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_OPTIONS_H_
