// Exact look-ups on a dictionary of 1 000 000 rows, and importing 1 000 000 rows: in the
// order given, and ranked by evidence.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_codec.h"
#include "dictionary/entry_import.h"
#include "dictionary/import_target.h"
#include "dictionary/meaning_ranking.h"
#include "dictionary/table_cursor.h"

namespace corvane {
namespace {

constexpr int kRows = 1000000;

// Words of 3 to 12 small letters, the same every run.
std::vector<std::string> Words(int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> length(3, 12);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<std::string> words;
  words.reserve(count);
  for (int i = 0; i < count; ++i) {
    std::string word(length(random), 'a');
    for (char& c : word) c = static_cast<char>(letter(random));
    words.push_back(std::move(word));
  }
  return words;
}

std::filesystem::path TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// A temporary folder removed with its content at the end of the run.
struct ScopedFolder {
  std::filesystem::path path = TempFolder();
  ~ScopedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Builds a dictionary of kRows rows (English word -> German word).
std::filesystem::path BuildDictionary(const std::filesystem::path& folder,
                                      const std::vector<std::string>& english,
                                      const std::vector<std::string>& german) {
  std::filesystem::path path = folder / "engger.dic";
  DictionaryDatabase db;
  if (!db.Create(path).ok()) std::abort();
  EntryImporter importer(db, TextLanguage{kEnglish, 0}, TextLanguage{kGerman, 0});
  for (int i = 0; i < kRows; ++i) {
    if (importer.Add(english[i], german[i]).value == ImportResult::kFailed) std::abort();
  }
  if (!importer.Finish().ok()) std::abort();
  return path;
}

void BM_ExactLookup(benchmark::State& state) {
  static const std::vector<std::string> english = Words(kRows, 1);
  static const std::vector<std::string> german = Words(kRows, 2);
  static const ScopedFolder folder;
  static const std::filesystem::path path = BuildDictionary(folder.path, english, german);

  auto db = std::make_shared<DictionaryDatabase>();
  if (!db->Open(path).ok()) std::abort();
  TableCursor cursor(db);
  // Keys as the matcher makes them: encoded words, half of them stored, half not.
  std::vector<std::string> keys;
  const std::vector<std::string> misses = Words(50000, 3);
  for (int i = 0; i < 50000; ++i) {
    keys.push_back(EncodeEntry(english[(i * 7919) % kRows], kEnglish));
    keys.push_back(EncodeEntry(misses[i] + "q", kEnglish));
  }
  // Warm the page cache.
  for (const std::string& key : keys) benchmark::DoNotOptimize(cursor.Seek(key).ok());

  // Argument 1: one read transaction over all look-ups, as the matcher holds over a
  // translation; 0: each seek takes the file lock itself.
  std::optional<ReadSession> session;
  if (state.range(0) == 1) session.emplace(*db);
  size_t i = 0;
  int64_t found = 0;
  for (auto _ : state) {
    const std::string& key = keys[i++ % keys.size()];
    found += cursor.Seek(key).ok() && !cursor.NoMatch() && cursor.Text("src") == key;
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations());
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExactLookup)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Import(benchmark::State& state) {
  const std::vector<std::string> english = Words(kRows, 4);
  const std::vector<std::string> german = Words(kRows, 5);
  for (auto _ : state) {
    std::filesystem::path folder = TempFolder();
    std::filesystem::path path = BuildDictionary(folder, english, german);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove_all(folder);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);

// The rows ranked by evidence into a new file built beside, as the FreeDict import stores
// them: about 200 000 English texts with several meanings each, each meaning with the
// evidence of one dictionary or the other. bench/freedict-import times the whole import
// of both FreeDict directions.
void BM_RankedImport(benchmark::State& state) {
  const std::vector<std::string> english = Words(kRows / 5, 6);
  const std::vector<std::string> german = Words(kRows / 2, 7);
  std::mt19937 random(8);
  std::uniform_int_distribution<int> sense(0, 5);
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (int i = 0; i < kRows; ++i) {
    pairs.emplace_back(static_cast<uint32_t>(i % english.size()),
                       static_cast<uint32_t>(random() % german.size()));
  }
  for (auto _ : state) {
    ScopedFolder folder;
    ImportTarget target;
    if (!target.Open(folder.path / "engger.dic", true).ok()) std::abort();
    EntryImporter importer(target.database(), TextLanguage{kEnglish, 0},
                           TextLanguage{kGerman, 0});
    importer.RankByEvidence();
    for (size_t i = 0; i < pairs.size(); ++i) {
      MeaningEvidence evidence;
      if (i % 2 == 0) {
        evidence.english_sense = static_cast<uint16_t>(sense(random));
      } else {
        evidence.other_sense = static_cast<uint16_t>(sense(random));
      }
      if (importer.Add(english[pairs[i].first], german[pairs[i].second], evidence).value ==
          ImportResult::kFailed) {
        std::abort();
      }
    }
    if (!importer.Finish().ok() || !target.Commit().ok()) std::abort();
    state.counters["rows"] = static_cast<double>(importer.counts().stored);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RankedImport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
