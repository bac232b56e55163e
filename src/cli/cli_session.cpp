/*
 * Sets up what a command works on and reports what stops it. StartPairCommand shows the order: the
 * options are checked, LoadSession fills the folder and the state, and OpenPair then picks the
 * pair from them and opens its dictionary. Failures are printed through PrintError and come back
 * as an exit status for the caller to return. The text conversions share one shortcut,
 * IsPlainAscii, which spares plain text the code page work in both directions.
 */
#include "cli/cli_session.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "app/file_locations.h"
#include "app/settings.h"
#include "languages/language_names.h"

namespace corvane::cli {
// Every code page in use writes the codes 32..126, tab, line feed and carriage return as
// ASCII does (not every other control code: windows-932 moves 26, 28 and 127), so such
// text needs no conversion, and ICU loads no table.
bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    unsigned char code = static_cast<unsigned char>(c);
    return (code >= 32 && code < 127) || code == '\t' || code == '\n' || code == '\r';
  });
}

void StderrSink::ShowError(std::string_view text) { PrintError(text); }

// The question is printed like any other message and the no is given at once, so the call does not
// wait for input.
bool StderrSink::AskYesNo(std::string_view question) {
  ShowError(question);
  return false;
}

void PrintError(std::string_view message) {
  std::string line = "corvane-cli: ";
  // Keeps one message to one line; a CR LF pair turns into two blanks.
  for (char c : message) line += c == '\n' || c == '\r' ? ' ' : c;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int Fail(int status, std::string_view message) {
  PrintError(message);
  return status;
}

int FailUsage(const CliOptions& options, std::string_view message) {
  std::string line(message);
  line += "; corvane-cli help";
  if (!options.command.empty()) line += " " + options.command;
  line += " shows the usage";
  return Fail(kExitUsage, line);
}

int FailUnknownLanguage(std::string_view name) {
  return Fail(kExitUsage, "unknown language \"" + std::string(name) +
                              "\": give its code (ger), file code (engger) or English name "
                              "(German); corvane-cli languages lists them");
}

void LoadSession(CliSession& session) {
  session.folder = ProgramFolder();
  WindowPositions positions;
  // The window positions are read into a local and dropped, and the font callback gives each face
  // back unchanged. A failed read is only reported: the session goes on with the state as
  // LoadSettings left it.
  LoadSettingsResult loaded = LoadSettings(
      SettingsPath(), "", [](const std::string& face, const TextLanguage&) { return face; },
      SettingsHooks{}, session.state, positions);
  if (!loaded.read_status) session.messages.ShowError(loaded.read_status.message());
}

int OpenPair(const CliOptions& options, CliSession& session) {
  ProgramState& state = session.state;
  if (!options.has_lang) {
    // The pair comes from the state here, so LoadSession must have run before.
    SetPairDirection(state, OtherLanguage(state), options.reverse);
    DiscoveryOutcome found = FindDictionaries(session.folder, state, session.selection);
    // Shown even when a dictionary was found, since a problem alone does not end the command.
    for (const StoreStatus& problem : found.problems) session.messages.ShowError(problem.message());
    if (!found.found) return FailNoDictionary(session.folder, found.exit_message);
    return kExitDone;
  }
  const LanguageId language = LanguageOfUserName(options.lang);
  if (language == 0) return FailUnknownLanguage(options.lang);
  SetPairDirection(state, language, options.reverse);
  DictionaryListEntry entry{DictionaryFileName(language), language};
  std::error_code ec;
  // With `ec` a failed check does not throw but counts as a missing file. Testing before the open
  // lets the message say how to get the dictionary.
  if (!std::filesystem::exists(session.folder / entry.file_name, ec)) {
    const std::string code(PairCodeOf(language));
    return Fail(kExitUsage, entry.file_name + ": no such dictionary in " + session.folder.string() +
                                "; make it with corvane-cli import --lang " + code +
                                ", or with scripts/install-dictionaries " + code +
                                " where FreeDict has the pair");
  }
  StoreStatus status = OpenDictionary(session.folder, entry, state);
  if (!status) return Fail(kExitUsage, status.message());
  return kExitDone;
}

int FailNoDictionary(const std::filesystem::path& folder, std::string_view message) {
  PrintError(message);
  return Fail(kExitUsage, "no dictionary in " + folder.string() +
                              "; install one with scripts/install-dictionaries, or make one "
                              "with corvane-cli import");
}

int StartPairCommand(const CliOptions& options, std::initializer_list<std::string_view> allowed,
                     size_t arguments, CliSession& session) {
  const std::string usage = CheckUsage(options, allowed, arguments);
  if (!usage.empty()) return FailUsage(options, usage);
  LoadSession(session);
  return OpenPair(options, session);
}

TextLanguage LanguageText(const ProgramState& state, LanguageId language) {
  return TextLanguage{language, state.language_fonts[language].charset};
}

Utf8ToCodePage ToCodePageOf(std::string_view utf8, const TextLanguage& language,
                            std::vector<HeldCharacter>* held) {
  // Plain text is copied as it is and `held` gets no entry; `complete` stays at its default, which
  // ToEightBit then tests.
  if (!IsPlainAscii(utf8)) return ToCodePage(utf8, language, held);
  Utf8ToCodePage same;
  same.bytes.assign(utf8);
  return same;
}

std::optional<std::string> ToEightBit(std::string_view utf8, const TextLanguage& language,
                                      std::string* refusal) {
  Utf8ToCodePage converted = ToCodePageOf(utf8, language);
  if (!converted.complete) {
    if (refusal != nullptr) {
      *refusal = "text \"" + std::string(utf8) + "\" has a character (" + converted.unmappable +
                 ") that " + std::string(CodePageName(language)) + " cannot hold";
    }
    return std::nullopt;
  }
  // A member of a local is not moved by a plain return, so the move is spelled out to spare a
  // copy.
  return std::move(converted.bytes);
}

std::string ToUtf8(std::string_view bytes, const TextLanguage& language) {
  if (IsPlainAscii(bytes)) return std::string(bytes);
  return FromCodePage(bytes, language);
}

}  // namespace corvane::cli
