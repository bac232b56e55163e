// Every write path of the dictionary store with a failing file call at each of its steps:
// the dictionary stays as it was last committed and the message names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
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

// Imports three rows into `dictionary` through `files`, as corvane-cli import does.
StoreStatus Import(const FileSystem& files, const std::filesystem::path& dictionary, bool replace) {
  ImportTarget target(files);
  StoreStatus status = target.Open(dictionary, replace);
  if (!status) return status;
  EntryImporter importer(target.database(), TextLanguage{kEnglish, 0}, TextLanguage{kGerman, 0});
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

INSTANTIATE_TEST_SUITE_P(OnceOrFromThenOn, StorageFaultTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "DiskFull" : "OneCallFails");
                         });

}  // namespace
}  // namespace corvane
