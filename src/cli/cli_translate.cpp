// corvane-cli translate [--lang CODE] [--reverse] [--alternatives] [--include-source] [FILE]
//
// Translates FILE (or standard input) word by word and phrase by phrase, with the same
// driver, layout and output limit as the main window, and writes the result to standard
// output. Text in and out is UTF-8; the input is taken whole as a text box holds it
// (a line end LF becomes CR LF) and each CR LF of the output is written as LF.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "script/code_page.h"
#include "translate/document_translation.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"
#include "translate/translation_state.h"

namespace corvane::cli {

namespace {

bool ReadInput(const std::string& file, std::string& text) {
  if (file.empty() || file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return !std::cin.bad();
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

// The text as a text box holds it: a line end that is a bare LF becomes CR LF (a CR LF
// stays as it is). Copied in runs between line ends.
std::string WithBoxLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  size_t start = 0;
  for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
    if (lf > 0 && text[lf - 1] == '\r') continue;
    result.append(text.substr(start, lf - start));
    result += '\r';
    start = lf;
  }
  result.append(text.substr(start));
  return result;
}

// Each CR LF written as LF.
std::string WithFileLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  for (size_t crlf = text.find("\r\n"); crlf != std::string_view::npos;
       crlf = text.find("\r\n", crlf + 2)) {
    result.append(text.substr(start, crlf - start));
    start = crlf + 1;
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace

int RunTranslate(const CliOptions& options) {
  const std::string misuse =
      CheckUsage(options, {"--lang", "--reverse", "--alternatives", "--include-source"},
                 options.arguments.empty() ? 0 : 1);
  if (!misuse.empty()) return FailUsage(options, misuse);
  const std::string file = options.arguments.empty() ? "" : options.arguments.front();
  const std::string input_name = file.empty() || file == "-" ? "standard input" : file;

  std::string input;
  if (!ReadInput(file, input)) return Fail(kExitUsage, input_name + ": cannot be read");

  CliSession session;
  LoadSession(session);
  const int opened = OpenPair(options, session);
  if (opened != kExitDone) return opened;
  ProgramState& state = session.state;
  // One translation reads most dictionary pages once, from the system's file cache. A
  // page cache of 512 KB keeps the index's upper pages and reads some leaves twice; a
  // larger one is slower, for each fresh page of memory costs a page fault on first use
  // (about as much as a read), and a memory map costs a fault for every page it shows.
  state.database->Execute("PRAGMA mmap_size = 0; PRAGMA cache_size = -512;");
  state.alternative_meaning = options.alternatives ? 2 : 1;
  state.include_source_text = options.include_source ? 2 : 1;

  const TextLanguage source_text = SideText(state, 1);
  const TextLanguage target_text = SideText(state, 2);
  std::vector<HeldCharacter> held;
  const Utf8ToCodePage source = ToCodePageOf(WithBoxLineEnds(input), source_text, &held);
  if (!source.complete) {
    std::cerr << input_name << ": \"" << source.unmappable << "\" and any other character that "
              << CodePageName(source_text) << " cannot hold are left as they are, untranslated\n";
  }

  TranslationState translation;
  TranslationProgress progress;
  const StoreStatus status = TranslateWithDictionary(source.bytes, state.database, translation,
                                                     state, progress, session.messages);
  const std::string& bytes = translation.output_text;
  const std::string output =
      WithFileLineEnds(translation.output_source_ranges.empty() && IsPlainAscii(bytes)
                           ? bytes
                           : OutputToUtf8(translation, source_text, target_text, held));
  std::fwrite(output.data(), 1, output.size(), stdout);
  if (std::fflush(stdout) != 0) return Fail(kExitStoreFailed, "standard output: write failed");
  if (!status.ok()) return Fail(kExitStoreFailed, status.message());
  return kExitDone;
}

}  // namespace corvane::cli
