// Words per second of the document translation (matcher and driver) in one process,
// on a sample text over a large dictionary.
//
//   CORVANE_BENCH_DICTIONARY=.../engger.dic [CORVANE_BENCH_TEXT=FILE] translate_bench
// The text defaults to /usr/share/common-licenses/GPL-2.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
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
#include "translate/translation_state.h"

namespace corvane {
namespace {

class CountingSink : public MessageSink {
 public:
  void ShowError(std::string_view) override { ++errors; }
  bool AskYesNo(std::string_view) override { return false; }
  int errors = 0;
};

std::string EnvironmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// The sample text as a text box holds it: LF becomes CR LF.
std::string ReadSample() {
  const std::string path = EnvironmentOr("CORVANE_BENCH_TEXT", "/usr/share/common-licenses/GPL-2");
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text;
  for (char c : buffer.str()) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

ProgramState EnglishToGerman() {
  ProgramState program;
  program.language_fonts = DefaultLanguageFonts();
  SetPairDirection(program, kGerman, false);
  program.include_source_text = 1;
  program.alternative_meaning = 1;
  return program;
}

// `warm`: one look-up for all runs, so that only the first run reads the dictionary
// (a measure of everything but the reading; the plan still asks about every phrase, and
// the look-up only remembers the phrases found).
void TranslateSample(benchmark::State& bench, LookupMode mode, bool alternatives,
                     bool warm = false) {
  const std::string dictionary = EnvironmentOr("CORVANE_BENCH_DICTIONARY", "");
  auto database = std::make_shared<DictionaryDatabase>();
  const StoreStatus opened = database->Open(dictionary);
  if (!opened.ok()) {
    bench.SkipWithError(("set CORVANE_BENCH_DICTIONARY: " + opened.message()).c_str());
    return;
  }
  const std::string source = ReadSample();
  ProgramState program = EnglishToGerman();
  program.alternative_meaning = alternatives ? 2 : 1;
  TableCursor cursor(database);
  cursor.SetIndex(FieldsOf(program).source_index);
  StoreStatus read_status;
  TableRows rows(cursor, read_status);
  CountingSink messages;
  TranslationState state;
  int64_t words = 0;
  int64_t limit_stops = 0;         // runs the output limit stopped, whose message the caller shows
  ReadSession session(*database);  // as TranslateWithDictionary holds for its run
  const LanguageDirection direction = DirectionOf(program);
  const TranslationOptions options = TranslationOptionsOf(program);
  PhraseLookup warm_lookup(rows, LookupSidesOf(direction, options), mode);
  for (auto _ : bench) {
    PhraseLookup fresh_lookup(rows, LookupSidesOf(direction, options), mode);
    TranslationProgress progress;
    TranslateWithLookup(source, warm ? warm_lookup : fresh_lookup, state, direction, options,
                        progress, messages,
                        [&words](TranslationState& sentence) { words += sentence.word_count; });
    benchmark::DoNotOptimize(state.output_text.data());
    if (state.rest_position != 0) ++limit_stops;
  }
  bench.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  bench.counters["words"] = static_cast<double>(words) / static_cast<double>(bench.iterations());
  bench.counters["output_chars"] = static_cast<double>(state.output_text.size());
  bench.counters["untranslated"] = state.untranslated_count;
  bench.counters["messages"] = static_cast<double>(messages.errors + limit_stops);
}

void BM_TranslateFast(benchmark::State& bench) { TranslateSample(bench, LookupMode::kFast, false); }
void BM_TranslateFastAlternatives(benchmark::State& bench) {
  TranslateSample(bench, LookupMode::kFast, true);
}
void BM_TranslateWarm(benchmark::State& bench) {
  TranslateSample(bench, LookupMode::kFast, false, true);
}
void BM_TranslatePlain(benchmark::State& bench) {
  TranslateSample(bench, LookupMode::kPlain, false);
}

BENCHMARK(BM_TranslateFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateFastAlternatives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslatePlain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

// With SQLite set up as corvane-cli sets it up.
int main(int argc, char** argv) {
  corvane::ConfigureSqlite();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
