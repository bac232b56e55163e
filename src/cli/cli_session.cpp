#include "cli/cli_session.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "app/file_locations.h"
#include "app/settings.h"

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

void StderrSink::ShowError(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool StderrSink::AskYesNo(std::string_view question) {
  ShowError(question);
  return false;
}

int Fail(int status, std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  return status;
}

void LoadSession(CliSession& session) {
  session.folder = ProgramFolder();
  WindowPositions positions;
  LoadSettingsResult loaded = LoadSettings(
      SettingsPath(), "", [](const std::string& face) { return face; }, SettingsHooks{},
      session.state, positions);
  if (!loaded.read_error.empty()) session.messages.ShowError(loaded.read_error);
}

int OpenPair(const CliOptions& options, CliSession& session) {
  ProgramState& state = session.state;
  if (!options.has_lang) {
    SetPairDirection(state, OtherLanguage(state), options.reverse);
    DiscoveryOutcome found =
        FindDictionaries(session.folder, state, session.selection, session.messages);
    if (!found.found) return Fail(kExitUsage, found.exit_message);
    return kExitDone;
  }
  const LanguageId language = LanguageOfPairCode(options.lang);
  if (language == 0) return Fail(kExitUsage, "unknown language code: " + options.lang);
  SetPairDirection(state, language, options.reverse);
  DictionaryListEntry entry{DictionaryFileName(language), language};
  std::error_code ec;
  if (!std::filesystem::exists(session.folder / entry.file_name, ec)) {
    return Fail(kExitUsage, entry.file_name + ": no such dictionary in " + session.folder.string());
  }
  StoreStatus status = OpenDictionary(session.folder, entry, state);
  if (!status) return Fail(kExitUsage, status.message());
  return kExitDone;
}

int StartPairCommand(const CliOptions& options, std::initializer_list<std::string_view> allowed,
                     size_t arguments, CliSession& session) {
  const std::string usage = CheckUsage(options, allowed, arguments);
  if (!usage.empty()) return Fail(kExitUsage, usage);
  LoadSession(session);
  return OpenPair(options, session);
}

TextLanguage LanguageText(const ProgramState& state, LanguageId language) {
  return TextLanguage{language, state.language_fonts[language].charset};
}

Utf8ToCodePage ToCodePageOf(std::string_view utf8, const TextLanguage& language,
                            std::vector<HeldCharacter>* held) {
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
  return std::move(converted.bytes);
}

std::string ToUtf8(std::string_view bytes, const TextLanguage& language) {
  if (IsPlainAscii(bytes)) return std::string(bytes);
  return FromCodePage(bytes, language);
}

}  // namespace corvane::cli
