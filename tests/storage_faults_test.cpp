// Every write path of the dictionary store with a failing file call at each of its steps:
// the dictionary stays as it was last committed and the message names the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary/compaction.h"
#include "dictionary/entry_codec.h"
#include "dictionary/entry_editing.h"
#include "dictionary/entry_import.h"
#include "dictionary/entry_saving.h"
#include "dictionary/import_target.h"
#include "dictionary/table_cursor.h"
#include "support/dictionary_fixture.h"
#include "support/fault_plan.h"
#include "support/table_walk.h"

namespace corvane {
namespace {

using testing::CountingFaults;
using testing::DictionaryFixture;
using Row = std::tuple<std::string, std::string, int64_t, int64_t>;

// Every row of the dictionary at `path`, read afresh through the real file system (which
// rolls back what a failed write left half done). Empty when there is no dictionary.
std::vector<Row> Snapshot(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return {};
  auto db = std::make_shared<DictionaryDatabase>();
  EXPECT_TRUE(db->Open(path).ok()) << path;
  TableCursor cursor(db);
  std::vector<Row> rows;
  testing::ForEachRow(cursor, [&] {
    rows.emplace_back(DecodeEntry(cursor.Text("src"), kEnglish),
                      DecodeEntry(cursor.Text("trg"), kGerman), cursor.Rank("src1"),
                      cursor.Rank("trg1"));
  });
  std::sort(rows.begin(), rows.end());
  return rows;
}

// A few hundred rows, some deleted again so that compaction has pages to free.
void Fill(DictionaryFixture& fixture) {
  WriteTransaction transaction(*fixture.state.database);
  fixture.AddRow("dog", "hund", 1, 1);
  fixture.AddRow("dog", "köter", 2, 1);
  TableCursor cursor(fixture.state.database);
  for (int i = 0; i < 300; ++i) {
    Bookmark row = fixture.AddRow("word" + std::to_string(i), "wort" + std::to_string(i), 1, 1);
    if (i % 3 == 0) {
      ASSERT_TRUE(cursor.SetBookmark(row).ok());
      ASSERT_TRUE(cursor.Delete().ok());
    }
  }
  ASSERT_TRUE(transaction.Commit().ok());
}

// The row of a meaning, found through `cursor`; 0 when it is not found.
StoreResult<Bookmark> RowOf(TableCursor& cursor, std::string_view english,
                            std::string_view german) {
  const std::string key = EncodeEntry(english, kEnglish);
  StoreStatus read = cursor.Seek(key);
  for (; read && cursor.HasRow() && cursor.Text("src") == key; read = cursor.MoveNext()) {
    read = cursor.LoadRow();
    if (!read) break;
    if (DecodeEntry(cursor.Text("trg"), kGerman) == german) return {cursor.GetBookmark(), read};
  }
  return {0, read};
}

StoreStatus Saved(const SaveOutcome& outcome) {
  return outcome.stored ? StoreStatus::Ok() : StoreStatus::Error(outcome.message);
}

// Imports three rows into `dictionary` through `files`, as corvane-cli import does; with
// `ranked`, ranked by evidence as its FreeDict import does (into a new file the rows then
// go without the indexes, which are built after them).
StoreStatus Import(const FileSystem& files, const std::filesystem::path& dictionary, bool replace,
                   bool ranked = false) {
  ImportTarget target(files);
  StoreStatus status = target.Open(dictionary, replace);
  if (!status) return status;
  EntryImporter importer(target.database(), TextLanguage{kEnglish, 0}, TextLanguage{kGerman, 0});
  if (ranked) importer.RankByEvidence();
  for (const char* english : {"dog", "cat", "bird"}) {
    if (StoreStatus added = importer.Add(english, "tier").status; !added) return added;
  }
  status = importer.Finish();
  return status ? target.Commit() : status;
}

// One failing call of any kind; or a full disk: from one call on, every creation, write
// and sync fails for want of space (removing and renaming still work).
void Plan(CountingFaults& faults, bool disk_full) {
  faults.sticky = disk_full;
  faults.error = disk_full ? ENOSPC : EIO;
  if (disk_full) {
    faults.kinds = {FileCall::kOpen, FileCall::kWrite, FileCall::kTruncate, FileCall::kSync};
  }
}

using Operation = std::function<StoreStatus(const FileSystem&, DictionaryFixture&)>;

// For n = 1, 2, ...: a fresh filled dictionary, then `operation` with its n-th file call
// failing (with `sticky`, every call from the n-th on, as on a full disk), until the
// operation runs through without meeting the failure. `file` is the dictionary that the
// operation changes (the fixture's when empty).
void FailEachCall(const Operation& operation, bool sticky, bool changes = true,
                  const std::string& file = "") {
  std::vector<Row> before;
  std::vector<Row> after;
  std::vector<int> got_past;  // failures the operation still succeeded through
  int calls = 0;
  for (int n = 1; n < 5000 && calls == 0; ++n) {
    CountingFaults faults;
    Plan(faults, sticky);
    FileSystem files(faults);
    DictionaryFixture fixture(kGerman, false, &files);
    Fill(fixture);
    const std::filesystem::path path =
        file.empty() ? fixture.DictionaryPath() : fixture.folder / file;
    if (n == 1) before = Snapshot(path);
    faults.count = 0;
    faults.fail_at = n;
    const StoreStatus status = operation(files, fixture);
    const bool struck = faults.struck();
    fixture.state.database->Close();
    if (!struck) {
      ASSERT_TRUE(status.ok()) << status.message();
      after = Snapshot(path);
      calls = n - 1;
      break;
    }
    if (status.ok()) {
      got_past.push_back(n);
      continue;
    }
    EXPECT_EQ(Snapshot(path), before) << "call " << n << ": " << status.message();
    EXPECT_NE(status.message().find(fixture.folder.path().string()), std::string::npos)
        << "call " << n << ": " << status.message();
    EXPECT_FALSE(std::filesystem::exists(fixture.folder / "compress.tmp")) << n;
    if (!file.empty()) {
      EXPECT_FALSE(std::filesystem::exists(path)) << n;
    }
  }
  ASSERT_GT(calls, 0) << "the operation made no file call";
  if (changes) {
    EXPECT_NE(after, before);
  }
  // A failure that did not stop the operation must not have changed its outcome.
  for (int n : got_past) {
    CountingFaults faults;
    Plan(faults, sticky);
    FileSystem files(faults);
    DictionaryFixture fixture(kGerman, false, &files);
    Fill(fixture);
    faults.count = 0;
    faults.fail_at = n;
    ASSERT_TRUE(operation(files, fixture).ok());
    fixture.state.database->Close();
    EXPECT_EQ(Snapshot(file.empty() ? fixture.DictionaryPath() : fixture.folder / file), after)
        << "call " << n << " of " << calls;
  }
}

class StorageFaultTest : public ::testing::TestWithParam<bool> {};

TEST_P(StorageFaultTest, AddingAMeaning) {
  FailEachCall(
      [](const FileSystem&, DictionaryFixture& fixture) {
        TableCursor cursor(fixture.state.database);
        return Saved(SaveNewEntry(DirectionOf(fixture.state), cursor, "dog", "wauwau"));
      },
      GetParam());
}

TEST_P(StorageFaultTest, ChangingAMeaning) {
  FailEachCall(
      [](const FileSystem&, DictionaryFixture& fixture) {
        TableCursor cursor(fixture.state.database);
        const StoreResult<Bookmark> row = RowOf(cursor, "dog", "köter");
        if (row.value == 0) return row.status;
        return Saved(
            SaveChangedEntry(DirectionOf(fixture.state), cursor, row.value, "hound", "köter"));
      },
      GetParam());
}

TEST_P(StorageFaultTest, DeletingAMeaning) {
  FailEachCall(
      [](const FileSystem&, DictionaryFixture& fixture) {
        TableCursor cursor(fixture.state.database);
        const StoreResult<Bookmark> row = RowOf(cursor, "dog", "hund");
        StoreStatus status = row.status ? cursor.SetBookmark(row.value) : row.status;
        if (!status || !cursor.HasRow()) return status;
        return cursor.Delete();
      },
      GetParam());
}

TEST_P(StorageFaultTest, Compacting) {
  FailEachCall(
      [](const FileSystem&, DictionaryFixture& fixture) {
        return CompactDictionary(*fixture.state.database);
      },
      GetParam(), false);
}

TEST_P(StorageFaultTest, ImportingIntoTheDictionary) {
  FailEachCall(
      [](const FileSystem& files, DictionaryFixture& fixture) {
        fixture.state.database->Close();
        return Import(files, fixture.DictionaryPath(), false);
      },
      GetParam());
}

TEST_P(StorageFaultTest, ImportingInPlaceOfTheDictionary) {
  FailEachCall(
      [](const FileSystem& files, DictionaryFixture& fixture) {
        fixture.state.database->Close();
        return Import(files, fixture.DictionaryPath(), true);
      },
      GetParam());
}

TEST_P(StorageFaultTest, ImportingANewPair) {
  // A failed import into a new pair leaves no file of that name.
  FailEachCall(
      [](const FileSystem& files, DictionaryFixture& fixture) {
        return Import(files, fixture.folder / "engfre.dic", false);
      },
      GetParam(), true, "engfre.dic");
}

// Where an import can go: into the dictionary, in place of it, or into a new pair's file.
struct ImportCase {
  const char* file;  // empty: the fixture's dictionary
  bool replace;
};
constexpr ImportCase kImportCases[] = {{"", false}, {"", true}, {"engfre.dic", false}};

TEST_P(StorageFaultTest, ImportingRankedMeanings) {
  for (const ImportCase& c : kImportCases) {
    SCOPED_TRACE(std::string(c.file) + (c.replace ? " replaced" : ""));
    FailEachCall(
        [&](const FileSystem& files, DictionaryFixture& fixture) {
          fixture.state.database->Close();
          const std::filesystem::path path =
              *c.file == '\0' ? fixture.DictionaryPath() : fixture.folder / c.file;
          return Import(files, path, c.replace, true);
        },
        GetParam(), true, c.file);
  }
}

INSTANTIATE_TEST_SUITE_P(OnceOrFromThenOn, StorageFaultTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "DiskFull" : "OneCallFails");
                         });

// Ends the process at the n-th file call, as a kill at that moment would: no destructor
// runs and nothing is cleaned up.
class KillAtCall : public FaultPlan {
 public:
  static constexpr int kKilled = 77;
  explicit KillAtCall(int kill_at) : kill_at_(kill_at) {}
  int Fault(FileCall, std::string_view) override {
    if (++count_ == kill_at_) _exit(kKilled);
    return 0;
  }

 private:
  int kill_at_;
  int count_ = 0;
};

// An import killed at any of its file calls leaves the dictionary as it was or, once the
// new file has been renamed into place, whole and new; a new pair's file is there only
// whole. The next import takes the killed one's left-over file over.
TEST(KilledImportTest, LeavesTheDictionaryAsItWasOrWholeAndNew) {
  for (const ImportCase& c : kImportCases) {
    for (bool ranked : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (c.replace ? " replaced" : "") +
                   (ranked ? " ranked" : ""));
      std::vector<Row> before;
      std::vector<Row> after;
      std::vector<std::vector<Row>> killed;
      for (int n = 1; n < 5000 && after.empty(); ++n) {
        DictionaryFixture fixture(kGerman);
        Fill(fixture);
        fixture.state.database->Close();
        const std::filesystem::path path =
            *c.file == '\0' ? fixture.DictionaryPath() : fixture.folder / c.file;
        if (n == 1) before = Snapshot(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          KillAtCall faults(n);
          FileSystem files(faults);
          _exit(Import(files, path, c.replace, ranked).ok() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << n;
        if (WEXITSTATUS(status) == 0) {
          after = Snapshot(path);
          break;
        }
        ASSERT_EQ(WEXITSTATUS(status), KillAtCall::kKilled) << "call " << n;
        killed.push_back(Snapshot(path));
        // The next import runs through, and leaves no file beside the dictionary.
        const StoreStatus next = Import(FileSystem(), path, c.replace, ranked);
        ASSERT_TRUE(next.ok()) << "after call " << n << ": " << next.message();
        EXPECT_FALSE(std::filesystem::exists(BuildFilePath(path))) << "after call " << n;
      }
      ASSERT_FALSE(after.empty());
      ASSERT_NE(after, before);
      for (size_t i = 0; i < killed.size(); ++i) {
        EXPECT_TRUE(killed[i] == before || killed[i] == after) << "killed at call " << i + 1;
      }
      // A file built beside: a kill at the last call comes after its rename.
      if (c.replace || *c.file != '\0') {
        EXPECT_EQ(killed.back(), after);
      }
    }
  }
}

// Records the file calls in their order.
class CallRecorder : public FaultPlan {
 public:
  int Fault(FileCall call, std::string_view path) override {
    calls.emplace_back(call, std::string(path));
    return 0;
  }
  std::vector<std::pair<FileCall, std::string>> calls;
};

// A new file is made durable after its last write and before it is renamed into place:
// the database's commits do not sync it, the import does, once.
TEST(ImportDurabilityTest, TheNewFileIsSyncedAfterItsLastWriteBeforeItsRename) {
  for (bool ranked : {false, true}) {
    for (const char* file : {"engger.dic", "engfre.dic"}) {
      SCOPED_TRACE(std::string(file) + (ranked ? " ranked" : ""));
      DictionaryFixture fixture(kGerman);
      Fill(fixture);
      fixture.state.database->Close();
      CallRecorder recorder;
      FileSystem files(recorder);
      const std::filesystem::path path = fixture.folder / file;
      ASSERT_TRUE(Import(files, path, true, ranked).ok());
      const std::string build = BuildFilePath(path).string();
      auto is = [&](size_t i, FileCall call) {
        return recorder.calls[i].first == call && recorder.calls[i].second == build;
      };
      size_t rename = recorder.calls.size();
      size_t last_write = 0;
      std::vector<size_t> syncs;
      for (size_t i = 0; i < recorder.calls.size(); ++i) {
        if (is(i, FileCall::kRename)) rename = i;
        if (is(i, FileCall::kWrite)) last_write = i;
        if (is(i, FileCall::kSync)) syncs.push_back(i);
      }
      ASSERT_LT(rename, recorder.calls.size()) << "no rename of " << build;
      ASSERT_EQ(syncs.size(), 1u);
      EXPECT_GT(syncs[0], last_write);
      EXPECT_LT(syncs[0], rename);
      EXPECT_LT(last_write, rename);
    }
  }
}

}  // namespace
}  // namespace corvane
