// Exact look-ups on a dictionary of 1 000 000 rows, and importing 1 000 000 rows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_codec.h"
#include "dictionary/entry_import.h"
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

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
