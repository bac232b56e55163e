// The main window's translate button over a real dictionary: from the click to the filled
// target box, for a source box holding the window's 32 000-character limit of text.
//
//   CORVANE_HOME=DIR [CORVANE_BENCH_TEXT=FILE] QT_QPA_PLATFORM=offscreen main_window_bench
// DIR holds engger.dic (bench/main-window imports FreeDict English-German into one); the
// text defaults to /usr/share/common-licenses/GPL-2, repeated up to 32 000 characters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/file_locations.h"
#include "app/main_window.h"
#include "popup/fake_desktop.h"
#include "translate/document_translation.h"

namespace corvane {

// Times clicks on one window's button, each click together with reading the target box back. Bench
// builds the state, the sink and the window once; both registered benchmarks borrow it by
// reference and differ only in the two option values they write into the shared state before their
// loop. A failed setup travels as text in Bench::error, which each benchmark turns into a skip.
// The sink drops errors and answers no, so nothing it is asked waits for a user.
class QuietSink : public MessageSink {
 public:
  void ShowError(std::string_view) override {}
  bool AskYesNo(std::string_view) override { return false; }
};

QString SourceText() {
  const char* file = std::getenv("CORVANE_BENCH_TEXT");
  std::ifstream in(file != nullptr ? file : "/usr/share/common-licenses/GPL-2");
  std::stringstream buffer;
  buffer << in.rdbuf();
  QString text = QString::fromStdString(buffer.str());
  // An empty text, as from a file that cannot be opened, would never grow in the loop below and
  // keep it running forever.
  if (text.isEmpty()) return text;
  // Whole copies are appended until the limit is reached, then the surplus is cut: 18 000
  // characters become 36 000, then 32 000.
  QString limit;
  while (limit.size() < static_cast<qsizetype>(kOutputLimit)) limit += text;
  return limit.left(static_cast<qsizetype>(kOutputLimit));
}

struct Bench {
  ProgramState state;
  TranslationState translation;
  DictionarySelection selection;
  QuietSink sink;
  FakeDesktop desktop;
  // Declared after the objects its context is built from, so it is destroyed before them. It stays
  // null when no dictionary was found, so error must be checked before any use.
  std::unique_ptr<TranslAuto> window;
  std::string error;

  Bench() {
    state.language_fonts = DefaultLanguageFonts();
    SetPairDirection(state, kGerman, /*into_english=*/false);
    state.include_source_text = 1;
    state.alternative_meaning = 1;
    const std::filesystem::path folder = ProgramFolder();
    if (!FindDictionaries(folder, state, selection).found) {
      error = "no dictionary in " + folder.string() + " (set CORVANE_HOME)";
      return;
    }
    window = std::make_unique<TranslAuto>(MainWindowContext{
        state, translation, selection, folder, sink, desktop, [] { return StoreStatus::Ok(); }});
    window->ApplyLanguageFonts();
    window->ShowDirection();
    window->SetSourceText(SourceText());
  }
};

void TranslateToFilledBox(benchmark::State& run, Bench& bench, int16_t include_source,
                          int16_t alternatives) {
  if (!bench.error.empty()) {
    run.SkipWithError(bench.error.c_str());
    return;
  }
  // Both options are written on every run, because the other benchmark leaves its own values in
  // the shared state.
  bench.state.include_source_text = include_source;
  bench.state.alternative_meaning = alternatives;
  auto* button = bench.window->findChild<QPushButton*>("Command4");
  for (auto _ : run) {
    button->click();
    benchmark::DoNotOptimize(bench.window->TargetText().size());
  }
  run.counters["source_chars"] = static_cast<double>(bench.window->SourceText().size());
  run.counters["target_chars"] = static_cast<double>(bench.window->TargetText().size());
  run.counters["untranslated"] = bench.translation.untranslated_count;
}

}  // namespace corvane

int main(int argc, char** argv) {
  // Must exist before Bench creates a widget. It also takes Qt's own options out of argv before
  // the benchmark library parses the rest.
  QApplication application(argc, argv);
  // The window ends before the application does.
  corvane::Bench bench;
  benchmark::RegisterBenchmark("TranslateButton", [&bench](benchmark::State& run) {
    corvane::TranslateToFilledBox(run, bench, 1, 1);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "TranslateButtonWithSourceAndAlternatives",
      [&bench](benchmark::State& run) { corvane::TranslateToFilledBox(run, bench, 2, 2); })
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
