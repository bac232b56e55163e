// corvane-cli translate [--lang CODE] [--reverse] [--alternatives] [--include-source]
//                       [--limit] [--keep-lines] [FILE]
//
// Translates FILE (or standard input) word by word and phrase by phrase, with the same
// driver and layout as the main window (with --keep-lines, the source's lines), and
// writes the result to standard output: all of it, or with --limit up to the window's
// output limit. Text in and out is UTF-8; the input is taken whole as a text box holds
// it (a line end LF becomes CR LF) and each CR LF of the output is written as LF.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/text_box_text.h"
#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "script/code_page.h"
#include "translate/document_translation.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"
#include "translate/translation_state.h"

namespace corvane::cli {

namespace {

// The whole of `file` (standard input when empty or "-") into `text`: 0, or the error
// that kept it from being read (a folder gives EISDIR).
int ReadInput(const std::string& file, std::string& text) {
  int fd = STDIN_FILENO;
  if (!file.empty() && file != "-") {
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
  }
  struct stat st {};
  int error = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : 0;
  char buffer[65536];
  while (error == 0) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (fd != STDIN_FILENO) close(fd);
  return error;
}

// Passes every message on but the output limit's: the command line goes on past it.
// The UTF-8 of the output of a piece of the source bytes that begins at `piece`.
std::string OutputOfPiece(TranslationState& translation, size_t piece, const TextLanguage& source,
                          const TextLanguage& target, const std::vector<HeldCharacter>& held) {
  if (translation.output_source_ranges.empty() && IsPlainAscii(translation.output_text)) {
    return translation.output_text;
  }
  for (SourceRange& range : translation.output_source_ranges) range.source += piece;
  return OutputToUtf8(translation, source, target, held);
}

}  // namespace

int RunTranslate(const CliOptions& options) {
  const std::string misuse = CheckUsage(
      options,
      {"--lang", "--reverse", "--alternatives", "--include-source", "--limit", "--keep-lines"},
      options.arguments.empty() ? 0 : 1);
  if (!misuse.empty()) return FailUsage(options, misuse);
  const std::string file = options.arguments.empty() ? "" : options.arguments.front();
  const std::string input_name = file.empty() || file == "-" ? "standard input" : file;

  std::string input;
  if (const int error = ReadInput(file, input); error != 0) {
    return Fail(kExitUsage, input_name + ": cannot be read: " + std::strerror(error));
  }

  CliSession session;
  LoadSession(session);
  const int opened = OpenPair(options, session);
  if (opened != kExitDone) return opened;
  ProgramState& state = session.state;
  // Only a cache size: without it the run is slower, not wrong.
  static_cast<void>(state.database->UseOnePassCache());
  state.alternative_meaning = options.alternatives ? 2 : 1;
  state.include_source_text = options.include_source ? 2 : 1;

  const TextLanguage source_text = SideText(state, 1);
  const TextLanguage target_text = SideText(state, 2);
  std::vector<HeldCharacter> held;
  const Utf8ToCodePage source = ToCodePageOf(WithBoxLineEnds(input), source_text, &held);
  if (!source.complete) {
    PrintError(input_name + ": \"" + source.unmappable + "\" and any other character that " +
               std::string(CodePageName(source_text)) +
               " cannot hold are left as they are, untranslated");
  }

  // The window stops at the output limit of its text box; the command line goes on with
  // the rest, from the sentence the limit kept out, as the window would translate it
  // pasted in anew, unless --limit asks for the window's stop.
  TranslationState translation;
  translation.layout = options.keep_lines ? DocumentLayout::kLines : DocumentLayout::kWindow;
  TranslationProgress progress;
  const std::string_view text = source.bytes;
  size_t piece = 0;
  StoreStatus status;
  do {
    status =
        TranslateWithDictionary(text.substr(piece), state.database, translation, DirectionOf(state),
                                TranslationOptionsOf(state), progress, session.messages);
    if (options.limit && translation.rest_position != 0) {
      session.messages.ShowError(kOutputLimitMessage);
    }
    const std::string output =
        WithFileLineEnds(OutputOfPiece(translation, piece, source_text, target_text, held));
    if (!WriteOutput(output)) return kExitStoreFailed;
    // The first sentence of a run is always taken, so each piece moves on.
    if (translation.rest_position <= 1) break;
    piece += static_cast<size_t>(translation.rest_position - 1);
  } while (status.ok() && !options.limit);
  if (!status.ok()) return Fail(kExitStoreFailed, status.message());
  if (translation.rest_position != 0) return kExitCut;
  return kExitDone;
}

}  // namespace corvane::cli
