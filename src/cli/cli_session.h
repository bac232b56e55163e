// What every corvane-cli command shares: the program folder, the settings read once,
// the pair and direction asked for, the open dictionary and the text conversions.
#ifndef CORVANE_CLI_CLI_SESSION_H_
#define CORVANE_CLI_CLI_SESSION_H_

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dictionary_discovery.h"
#include "app/program_state.h"
#include "base/message_sink.h"
#include "cli/cli_options.h"
#include "script/code_page.h"

namespace corvane::cli {

// Message boxes of the engine become one line on standard error; questions are no.
class StderrSink : public MessageSink {
 public:
  void ShowError(std::string_view text) override;
  bool AskYesNo(std::string_view question) override;
};

struct CliSession {
  std::filesystem::path folder;  // the program folder
  ProgramState state;
  DictionarySelection selection;
  StderrSink messages;
};

// Prints `message` on standard error as one line (line breaks become blanks) after
// "corvane-cli: ".
void PrintError(std::string_view message);

// Prints `message` (PrintError) and gives `status`.
int Fail(int status, std::string_view message);

// A usage error: `message` and where the command's usage is; gives kExitUsage.
int FailUsage(const CliOptions& options, std::string_view message);

// A --lang that names no pair; gives kExitUsage.
int FailUnknownLanguage(std::string_view name);

// No dictionary to work with: `message` (the program's own), then the folder looked in
// and how to get one; gives kExitUsage.
int FailNoDictionary(const std::filesystem::path& folder, std::string_view message);

// The program folder and the settings file (read, never written).
void LoadSession(CliSession& session);

// Settles the pair (--lang, else the settings) and the direction (--reverse), and opens
// the pair's dictionary as state.database with state.table on the direction's index.
// Gives kExitDone, or the status after printing why it failed.
int OpenPair(const CliOptions& options, CliSession& session);

// The start of a command on one pair's dictionary: checks the options against `allowed`
// and the number of arguments, reads the settings and opens the pair (OpenPair).
// Gives kExitDone, or the status after printing why it failed.
int StartPairCommand(const CliOptions& options, std::initializer_list<std::string_view> allowed,
                     size_t arguments, CliSession& session);

// The language with the character set the settings give it.
TextLanguage LanguageText(const ProgramState& state, LanguageId language);

// UTF-8 into the language's 8-bit code page, as ToCodePage gives it (with `held`, a
// character the code page cannot hold is held).
Utf8ToCodePage ToCodePageOf(std::string_view utf8, const TextLanguage& language,
                            std::vector<HeldCharacter>* held = nullptr);

// True when the text is ASCII that every code page in use writes alike.
bool IsPlainAscii(std::string_view text);

// UTF-8 into the language's 8-bit code page. A text that the code page cannot hold
// gives nullopt and `refusal`, a message naming the text and the character.
std::optional<std::string> ToEightBit(std::string_view utf8, const TextLanguage& language,
                                      std::string* refusal);

// 8-bit text of the language as UTF-8.
std::string ToUtf8(std::string_view bytes, const TextLanguage& language);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_SESSION_H_
