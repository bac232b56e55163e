// corvane-cli translate [--lang CODE] [--reverse] [--alternatives] [--include-source] [FILE]
//
// Translates FILE (or standard input) word by word and phrase by phrase, with the same
// driver, layout and output limit as the main window, and writes the result to standard
// output. Text in and out is UTF-8; the input is taken whole as a text box holds it
// (LF becomes CR LF) and each CR LF of the output is written as LF.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_locations.h"
#include "app/message_sink.h"
#include "app/program_state.h"
#include "app/settings.h"
#include "dictionary/dictionary_database.h"
#include "languages/dictionary_discovery.h"
#include "languages/language_catalogue.h"
#include "script/code_page.h"
#include "translate/document_translation.h"
#include "translate/phrase_translation.h"

namespace corvane {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: corvane-cli translate [--lang CODE] [--reverse] [--alternatives] "
    "[--include-source] [FILE]\n";

struct TranslateOptions {
  std::string lang;  // file code after "eng"; empty: the pair of the settings file
  bool reverse = false;
  bool alternatives = false;
  bool include_source = false;
  std::string file;  // empty: standard input
};

// Message boxes of the engine, as lines on standard error.
class StderrSink : public MessageSink {
 public:
  void ShowError(std::string_view text) override { std::cerr << text << '\n'; }
  bool AskYesNo(std::string_view question) override {
    std::cerr << question << " (answered no)\n";
    return false;
  }
};

bool ParseOptions(const std::vector<std::string>& args, TranslateOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--lang") {
      if (i + 1 >= args.size()) return false;
      options.lang = args[++i];
    } else if (arg.starts_with("--lang=")) {
      options.lang = arg.substr(7);
    } else if (arg == "--reverse") {
      options.reverse = true;
    } else if (arg == "--alternatives") {
      options.alternatives = true;
    } else if (arg == "--include-source") {
      options.include_source = true;
    } else if (arg.starts_with("--") || !options.file.empty()) {
      return false;
    } else {
      options.file = arg;
    }
  }
  return true;
}

bool ReadInput(const std::string& file, std::string& text) {
  if (file.empty() || file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

// The text as a text box holds it: every line end that is a bare LF becomes CR LF.
std::string WithBoxLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
    result += text[i];
  }
  return result;
}

// Each CR LF written as LF.
std::string WithFileLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

// Chooses the pair and its direction and opens its dictionary into `state`: the pair of
// --lang, else the one of the settings file as at start-up; English into the language,
// or the reverse with --reverse.
bool OpenPair(const TranslateOptions& options, ProgramState& state, MessageSink& messages) {
  const std::filesystem::path folder = ProgramFolder();
  WindowPositions positions;
  SettingsHooks hooks;
  DictionarySelection selection;
  bool found = true;
  if (options.lang.empty()) {
    hooks.find_dictionaries = [&](ProgramState& loading) {
      found = FindDictionaries(folder, loading, selection, messages).found;
      return found;
    };
  }
  const LoadSettingsResult loaded =
      LoadSettings(SettingsPath(), "", [](const std::string& face) { return face; }, hooks,
                   state, positions);
  if (!loaded.read_error.empty()) std::cerr << loaded.read_error << '\n';
  if (!found) {
    std::cerr << kNoDictionaryMessage << " (folder " << folder.string() << ")\n";
    return false;
  }

  LanguageId other = state.source_language == kEnglish ? state.target_language
                                                       : state.source_language;
  if (!options.lang.empty()) {
    const int row = PairRowOfFileCode("eng" + options.lang);
    if (row == 0) {
      std::cerr << "no language pair has the code \"" << options.lang << "\"\n";
      return false;
    }
    other = static_cast<LanguageId>(row + 1);
  }
  state.source_language = options.reverse ? other : kEnglish;
  state.target_language = options.reverse ? kEnglish : other;
  SetFieldNames(state);
  state.alternative_meaning = options.alternatives ? 2 : 1;
  state.include_source_text = options.include_source ? 2 : 1;

  const std::string file_name = std::string(PairRow(other - 1).file_code) + ".dic";
  if (state.database != nullptr && state.database->is_open() &&
      state.database->FileName() == file_name) {
    return true;
  }
  auto database = std::make_shared<DictionaryDatabase>();
  const StoreStatus opened = database->Open(folder / file_name);
  if (!opened.ok()) {
    std::cerr << opened.message() << '\n';
    return false;
  }
  state.database = std::move(database);
  state.dictionary_file = file_name;
  return true;
}

}  // namespace

int TranslateCommand(const std::vector<std::string>& args) {
  TranslateOptions options;
  if (!ParseOptions(args, options)) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  std::string input;
  if (!ReadInput(options.file, input)) {
    std::cerr << options.file << ": cannot be read\n";
    return kExitUsage;
  }

  StderrSink messages;
  ProgramState state;
  if (!OpenPair(options, state, messages)) return kExitUsage;

  const TextLanguage source_text = SideText(state, 1);
  const Utf8ToCodePage source = ToCodePage(WithBoxLineEnds(input), source_text);
  if (!source.complete) {
    std::cerr << (options.file.empty() ? "standard input" : options.file) << ": \""
              << source.unmappable << "\" and any other character that "
              << CodePageName(source_text) << " cannot hold are translated as '?'\n";
  }

  TranslationState translation;
  TranslationProgress progress;
  const StoreStatus status =
      TranslateWithDictionary(source.bytes, state.database, translation, state, progress, messages);
  const std::string output =
      WithFileLineEnds(FromCodePage(translation.output_text, SideText(state, 2)));
  std::fwrite(output.data(), 1, output.size(), stdout);
  std::fflush(stdout);
  if (!status.ok()) {
    std::cerr << status.message() << '\n';
    return kExitUsage;
  }
  return kExitDone;
}

}  // namespace corvane
