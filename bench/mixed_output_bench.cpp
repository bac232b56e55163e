// A translation whose source is not plain ASCII: every byte copied from the source keeps
// its origin, and the output is decoded run by run. German into English over the German
// that the English sample text translates into, then the output to UTF-8.
//
//   CORVANE_BENCH_DICTIONARY=.../engger.dic [CORVANE_BENCH_TEXT=FILE] mixed_output_bench
// The dictionary holds both directions (bench/translate-vs-apertium builds one); the text
// defaults to /usr/share/common-licenses/GPL-2.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/program_state.h"
#include "base/message_sink.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "translate/phrase_lookup.h"
#include "translate/phrase_matcher.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"
#include "translate/translation_state.h"

namespace corvane {
namespace {

// Measures two stages on German text that Setup first makes from the English sample: the
// translation back into English, and the decoding of that translation's output to UTF-8. Each
// benchmark builds its own Setup, skips itself if Setup::error is filled, and reports how many
// source ranges the output carries. The first runs the matcher inside its loop over one open
// cursor; the second translates once beforehand and times only OutputToUtf8 on the resulting
// TranslationState.
class QuietSink : public MessageSink {
 public:
  void ShowError(std::string_view) override {}
  bool AskYesNo(std::string_view) override { return false; }
};

// A variable that is set but empty counts as unset, so the fallback is used for both.
std::string EnvironmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// The flag is the only difference between the two uses: false makes the German sample, true
// translates it back. The other options stay equal.
ProgramState GermanDirection(bool into_english) {
  ProgramState program;
  program.language_fonts = DefaultLanguageFonts();
  SetPairDirection(program, kGerman, into_english);
  program.include_source_text = 1;
  program.alternative_meaning = 1;
  return program;
}

// The dictionary, and the German text to translate: the sample translated into German.
struct Setup {
  std::shared_ptr<DictionaryDatabase> database = std::make_shared<DictionaryDatabase>();
  std::string german;
  std::string error;

  Setup() {
    const StoreStatus opened = database->Open(EnvironmentOr("CORVANE_BENCH_DICTIONARY", ""));
    if (!opened.ok()) {
      error = "set CORVANE_BENCH_DICTIONARY: " + opened.message();
      return;
    }
    std::ifstream in(EnvironmentOr("CORVANE_BENCH_TEXT", "/usr/share/common-licenses/GPL-2"),
                     std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string english;
    // Each LF gets a CR before it, so "a\nb" becomes "a\r\nb", the line ends a text box holds.
    for (char c : buffer.str()) {
      if (c == '\n') english += '\r';
      english += c;
    }
    TranslationState state;
    TranslationProgress progress;
    QuietSink messages;
    const ProgramState into_german = GermanDirection(false);
    const StoreStatus status =
        TranslateWithDictionary(english, database, state, DirectionOf(into_german),
                                TranslationOptionsOf(into_german), progress, messages);
    // The output is kept even on failure, so german may be filled while error is set; callers test
    // error, not the text.
    if (!status.ok()) error = status.message();
    german = state.output_text;
  }
};

void BM_TranslateGermanIntoEnglish(benchmark::State& bench) {
  // The sample is translated into German here, before the loop, so that work is outside the
  // measured time. The library may call this function several times to settle an iteration count,
  // and each call repeats the setup.
  Setup setup;
  if (!setup.error.empty()) {
    bench.SkipWithError(setup.error.c_str());
    return;
  }
  const ProgramState program = GermanDirection(true);
  TableCursor cursor(setup.database);
  // The index must belong to the same direction as the look-up below, so both are derived from
  // program.
  cursor.SetIndex(FieldsOf(program).source_index);
  StoreStatus read_status;
  TableRows rows(cursor, read_status);
  QuietSink messages;
  TranslationState state;
  // Held across all iterations, so they share one read transaction instead of locking the file for
  // each seek.
  ReadSession session(*setup.database);
  int64_t words = 0;
  for (auto _ : bench) {
    // Made anew in each iteration: a look-up remembers the phrases it found, and a kept one would
    // spare later iterations their reads.
    PhraseLookup lookup(rows, LookupSidesOf(DirectionOf(program), TranslationOptionsOf(program)),
                        LookupMode::kFast);
    TranslationProgress progress;
    TranslateWithLookup(setup.german, lookup, state, DirectionOf(program),
                        TranslationOptionsOf(program), progress, messages,
                        [&words](TranslationState& sentence) { words += sentence.word_count; });
    benchmark::DoNotOptimize(state.output_text.data());
  }
  // The callback adds up words over all iterations, and kIsRate divides the sum by the elapsed
  // time: 50 000 words in 2 seconds show as 25 000.
  bench.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  bench.counters["source_chars"] = static_cast<double>(setup.german.size());
  // State holds the last iteration's output, so this is the count for one translation, not a sum.
  bench.counters["source_runs"] = static_cast<double>(state.output_source_ranges.size());
}

void BM_DecodeMixedOutput(benchmark::State& bench) {
  Setup setup;
  if (!setup.error.empty()) {
    bench.SkipWithError(setup.error.c_str());
    return;
  }
  const ProgramState program = GermanDirection(true);
  TranslationState state;
  TranslationProgress progress;
  QuietSink messages;
  const StoreStatus status =
      TranslateWithDictionary(setup.german, setup.database, state, DirectionOf(program),
                              TranslationOptionsOf(program), progress, messages);
  if (!status) {
    bench.SkipWithError(status.message().c_str());
    return;
  }
  // Counts bytes of the UTF-8 result, not characters: an "ä" adds two. The sum over all iterations
  // gives the reported throughput.
  size_t bytes = 0;
  for (auto _ : bench) {
    const std::string utf8 = OutputToUtf8(state, SideText(program, 1), SideText(program, 2));
    bytes += utf8.size();
    benchmark::DoNotOptimize(utf8.data());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bytes));
  bench.counters["source_runs"] = static_cast<double>(state.output_source_ranges.size());
}

BENCHMARK(BM_TranslateGermanIntoEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeMixedOutput)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
