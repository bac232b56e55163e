/*
 * Runs CompactDictionary, and CompressDictionary with its question and display, on real dictionary
 * files in temporary folders. FillWithHoles commits rows and deletes half of them; a test then
 * records the file's size, attributes or bytes, compacts, and compares. After a success,
 * ExpectUsable may open the file again by its path to check what is on disk. The failure tests
 * keep compress.tmp from being removed, created or fully written, and expect an error naming it
 * and a dictionary with the same bytes. Process-wide limits and namespaces are set in a forked
 * child, which reports through its exit code.
 */
#include "dictionary/compaction.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "dictionary/entry_codec.h"
#include "support/dictionary_fixture.h"
#include "support/fault_plan.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CountingFaults;
using testing::DictionaryFixture;
using testing::ReadFileBytes;
using testing::RecordingSink;
using testing::WriteFileBytes;

// The expected figures are the size divided by 3000000, rounded down but at least 1: 2999999 gives
// 0 and is shown as 1, 8999999 gives 2, and 9000000 gives 3.
TEST(CompactionQuestionTest, EstimateIsWholeMinutesOfThreeMillionBytes) {
  struct Case {
    uintmax_t size;
    const char* question;
  };
  for (const Case& c : {
           Case{0, "Compression time is about 1 minute. Do you want continue? "},
           Case{2999999, "Compression time is about 1 minute. Do you want continue? "},
           Case{6000000, "Compression time is about 2 minutes. Do you want continue? "},
           Case{8999999, "Compression time is about 2 minutes. Do you want continue? "},
           Case{9000000, "Compression time is about 3 minutes. Do you want continue? "},
       }) {
    EXPECT_EQ(CompactionQuestion(c.size), c.question) << c.size;
  }
}

// A German dictionary of `rows` rows of which every second one was deleted again, so the
// file holds free pages.
void FillWithHoles(DictionaryFixture& fixture, int rows) {
  // Inserts and deletes share one transaction, so both reach the file through the single Commit at
  // the end.
  WriteTransaction transaction(*fixture.state.database);
  std::vector<Bookmark> added;
  for (int i = 0; i < rows; ++i) {
    added.push_back(fixture.AddRow("word" + std::to_string(i), "wort" + std::to_string(i), 1));
  }
  TableCursor cursor(fixture.state.database);
  // The even positions go and the odd ones stay: 2000 rows leave 1000, and "word1", which
  // ExpectUsable looks up, survives. Callers pass an even count, so exactly half remain.
  for (size_t i = 0; i < added.size(); i += 2) {
    ASSERT_TRUE(cursor.SetBookmark(added[i]));
    ASSERT_TRUE(cursor.Delete().ok());
  }
  ASSERT_TRUE(transaction.Commit().ok());
}

// The dictionary opens afresh and still holds `rows` rows, and its German side decodes.
void ExpectUsable(const std::filesystem::path& path, int64_t rows) {
  DictionaryDatabase db;
  ASSERT_TRUE(db.Open(path).ok()) << path;
  EXPECT_EQ(db.RowCount(), rows);
  // TableCursor takes its database as a shared_ptr, so the stack object above cannot serve it and
  // the file is opened a second time.
  auto shared = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(shared->Open(path).ok());
  TableCursor cursor(shared);
  // The key is encoded the same way as the stored text, because the lookup compares stored forms
  // and not plain words.
  EXPECT_TRUE(cursor.Seek(EncodeEntry("word1", kEnglish)).ok());
  ASSERT_TRUE(cursor.HasRow());
  EXPECT_EQ(DecodeEntry(cursor.Text("trg"), kGerman), "wort1");
}

TEST(CompactDictionaryTest, ReplacesTheFileWithASmallerCopyAndCursorsGoOn) {
  DictionaryFixture fixture(kGerman, true);
  FillWithHoles(fixture, 2000);
  // A stale compress.tmp must not block a new run. The later check that no such file exists covers
  // both this one and the copy made by the run itself.
  WriteFileBytes(fixture.folder / "compress.tmp", "left over from an earlier run");
  const uintmax_t before = std::filesystem::file_size(fixture.DictionaryPath());
  TableCursor editor(fixture.state.database);
  // This cursor is placed on a row before the compaction, so the MoveNext further down shows that
  // a cursor in use outlives the exchange of the file beneath it.
  editor.SetIndex("trg-ind1");
  EXPECT_TRUE(editor.MoveFirst().ok());

  StoreStatus status = CompactDictionary(*fixture.state.database);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_LT(std::filesystem::file_size(fixture.DictionaryPath()), before);
  EXPECT_FALSE(std::filesystem::exists(fixture.folder / "compress.tmp"));
  EXPECT_TRUE(fixture.state.database->is_open());
  EXPECT_EQ(fixture.state.database->RowCount(), 1000);
  // Both cursors keep their index and work on the new file.
  EXPECT_STREQ(fixture.state.table->IndexName(), "trg-ind1");
  EXPECT_STREQ(editor.IndexName(), "trg-ind1");
  const StoreStatus read = editor.MoveNext();
  EXPECT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(editor.HasRow());
  ExpectUsable(fixture.DictionaryPath(), 1000);
}

TEST(CompressDictionaryTest, AsksFirstAndShowsTheFirstGroupAfterwards) {
  DictionaryFixture fixture(kGerman);
  FillWithHoles(fixture, 20);
  TableCursor cursor(fixture.state.database);
  EntryGroup group;
  // Starting from the last group makes the later jump to the first one visible.
  ASSERT_TRUE(ShowEntryGroup(DirectionOf(fixture.state), cursor, group, GroupMove::kLast));
  const std::string bytes = ReadFileBytes(fixture.DictionaryPath());

  RecordingSink sink;
  sink.answer = false;
  const StoreResult<bool> declined =
      CompressDictionary(fixture.state.database, DirectionOf(fixture.state), cursor, group, sink);
  // Declining is not an error: the value is false while the status stays ok.
  EXPECT_FALSE(declined.value);
  EXPECT_TRUE(declined.status.ok()) << declined.status.message();
  // Comparing the whole list also proves that the question was asked exactly once.
  EXPECT_EQ(
      sink.questions,
      (std::vector<std::string>{"Compression time is about 1 minute. Do you want continue? "}));
  EXPECT_EQ(ReadFileBytes(fixture.DictionaryPath()), bytes);
  // The last group is read afresh into a separate object, so the comparison shows that declining
  // left the caller's group alone.
  EntryGroup last;
  ShowEntryGroup(DirectionOf(fixture.state), cursor, last, GroupMove::kLast);
  EXPECT_EQ(group.source_text, last.source_text);

  sink.answer = true;
  const StoreResult<bool> done =
      CompressDictionary(fixture.state.database, DirectionOf(fixture.state), cursor, group, sink);
  EXPECT_TRUE(done.value);
  EXPECT_TRUE(done.status.ok()) << done.status.message();
  EXPECT_TRUE(sink.errors.empty());
  EntryGroup first;
  ShowEntryGroup(DirectionOf(fixture.state), cursor, first, GroupMove::kFirst);
  EXPECT_EQ(group.source_text, first.source_text);
  EXPECT_EQ(EntryGroupCount(group), 1);
}

// Uses lstat, which describes the path itself and would not follow a link standing there.
struct stat StatOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST(CompactDictionaryTest, KeepsTheFilesPermissionsAndOwner) {
  DictionaryFixture fixture(kGerman);
  FillWithHoles(fixture, 400);
  const std::filesystem::path path = fixture.DictionaryPath();
  // Mode 0600 is narrower than what a new file gets under the usual umask (0644 with 022), so a
  // copy that did not take over the mode would be noticed.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  // Root may give the file away; another user owns it as before either way.
  if (geteuid() == 0) {
    // User and group ids differ from each other, so mixing them up would show.
    ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
  }
  const struct stat before = StatOf(path);

  StoreStatus status = CompactDictionary(*fixture.state.database);
  ASSERT_TRUE(status.ok()) << status.message();
  const struct stat after = StatOf(path);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file took its place
  // The mask drops the file type bits from st_mode and keeps the permission, set-id and sticky
  // bits.
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST(CompactDictionaryTest, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  DictionaryFixture fixture(kGerman);
  FillWithHoles(fixture, 2000);
  // The database is closed while its file moves, then opened through the link. The link's target
  // is relative and so resolves from the folder holding the link.
  fixture.state.database->Close();
  const std::filesystem::path link = fixture.DictionaryPath();
  const std::filesystem::path elsewhere = fixture.folder / "store";
  std::filesystem::create_directory(elsewhere);
  std::filesystem::rename(link, elsewhere / "german.sqlite");
  std::filesystem::create_symlink("store/german.sqlite", link);
  ASSERT_TRUE(fixture.state.database->Open(link).ok());
  const uintmax_t before = std::filesystem::file_size(elsewhere / "german.sqlite");

  StoreStatus status = CompactDictionary(*fixture.state.database);
  ASSERT_TRUE(status.ok()) << status.message();
  // Renaming a copy onto the link's own path would put a regular file in its place; the copy has
  // to replace the file the link leads to.
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::read_symlink(link), "store/german.sqlite");
  EXPECT_LT(std::filesystem::file_size(elsewhere / "german.sqlite"), before);
  EXPECT_FALSE(std::filesystem::exists(fixture.folder / "compress.tmp"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "compress.tmp"));
  EXPECT_EQ(fixture.state.database->RowCount(), 1000);
  ExpectUsable(link, 1000);
}

TEST(CompactDictionaryTest, RefusesAFileTheUserMayNotWrite) {
  DictionaryFixture fixture(kGerman);
  FillWithHoles(fixture, 400);
  const std::filesystem::path path = fixture.DictionaryPath();
  // Renaming over a file needs write permission on its folder, not on the file, so a read-only
  // dictionary is refused only if its own permission is looked at.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  const std::string before = ReadFileBytes(path);
  // Root may write it all the same, and so compacts it; anyone else is refused.
  const bool may_write = access(path.c_str(), W_OK) == 0;
  StoreStatus status = CompactDictionary(*fixture.state.database);
  EXPECT_EQ(status.ok(), may_write) << status.message();
  if (!may_write) {
    EXPECT_NE(status.message().find(path.string()), std::string::npos) << status.message();
    EXPECT_EQ(ReadFileBytes(path), before);
  }
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
}

TEST(CompactDictionaryTest, RefusesAFileTheUserMayNotWriteWhoeverRunsIt) {
  CountingFaults faults;
  faults.kinds = {FileCall::kAttributes};
  faults.fail_at = 1;
  faults.error = EACCES;
  // Declared before the fixture, which receives a pointer to it: locals are destroyed in reverse
  // order, so this object outlives the fixture's database.
  FileSystem files(faults);
  DictionaryFixture fixture(kGerman, false, &files);
  FillWithHoles(fixture, 400);
  const std::string before = ReadFileBytes(fixture.DictionaryPath());

  StoreStatus status = CompactDictionary(*fixture.state.database);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(), fixture.DictionaryPath().string() +
                                  ": may not be written: Permission denied (not compacted)");
  EXPECT_EQ(ReadFileBytes(fixture.DictionaryPath()), before);
  EXPECT_FALSE(std::filesystem::exists(fixture.folder / "compress.tmp"));
  EXPECT_TRUE(fixture.state.database->is_open());
}

// Each failure leaves the dictionary byte for byte as it was, open and usable.
class CompactionFailureTest : public ::testing::Test {
 protected:
  // 400 rows leave the 200 that ExpectUnchanged counts.
  void SetUp() override { FillWithHoles(fixture_, 400); }

  void ExpectUnchanged(const std::string& before) {
    EXPECT_EQ(ReadFileBytes(fixture_.DictionaryPath()), before);
    EXPECT_TRUE(fixture_.state.database->is_open());
    TableCursor cursor(fixture_.state.database);
    const StoreStatus read = cursor.MoveFirst();
    EXPECT_TRUE(read.ok()) << read.message();
    EXPECT_TRUE(cursor.HasRow());
    EXPECT_EQ(fixture_.state.database->RowCount(), 200);
  }

  DictionaryFixture fixture_{kGerman};
};

TEST_F(CompactionFailureTest, ALeftOverThatCannotBeRemoved) {
  // A directory with something in it can be removed by neither unlink nor rmdir, even by root.
  std::filesystem::create_directory(fixture_.folder / "compress.tmp");
  WriteFileBytes(fixture_.folder / "compress.tmp" / "inside", "x");
  const std::string before = ReadFileBytes(fixture_.DictionaryPath());
  StoreStatus status = CompactDictionary(*fixture_.state.database);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("compress.tmp"), std::string::npos) << status.message();
  ExpectUnchanged(before);
}

TEST_F(CompactionFailureTest, AFolderNoFileCanBeCreatedIn) {
  // A folder without write permission stops an ordinary user; root only the immutable
  // attribute, where the file system has one.
  const std::string folder = fixture_.folder.path().string();
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  bool immutable = false;
  if (access(folder.c_str(), W_OK) == 0) {
    immutable = std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) == 0;
  }
  // Where neither stops the running user, creating the file fails as it would.
  CountingFaults faults;
  faults.kinds = {FileCall::kOpen};
  faults.path_part = "compress.tmp";
  // The fault is injected only if the folder is still writable and not immutable, as for root
  // without a working chattr. Otherwise 0 leaves the real refusal to do the work.
  faults.fail_at = access(folder.c_str(), W_OK) == 0 && !immutable ? 1 : 0;
  faults.error = EACCES;
  FileSystem files(faults);
  DictionaryDatabase db(files);
  ASSERT_TRUE(db.Open(fixture_.DictionaryPath()).ok());
  const std::string before = ReadFileBytes(fixture_.DictionaryPath());
  StoreStatus status = CompactDictionary(db);
  // The immutable attribute has to go first, since it also blocks chmod. Both are undone before
  // the status is asserted, because a failed ASSERT leaves the test at once.
  if (immutable) std::system(("chattr -i '" + folder + "'").c_str());
  chmod(folder.c_str(), 0755);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("compress.tmp"), std::string::npos) << status.message();
  EXPECT_FALSE(std::filesystem::exists(fixture_.folder / "compress.tmp"));
  ExpectUnchanged(before);
}

TEST_F(CompactionFailureTest, AFileSizeLimitStopsTheCopyMidway) {
  const std::string before = ReadFileBytes(fixture_.DictionaryPath());
  const std::string path = fixture_.DictionaryPath().string();
  // An SQLite connection must not be carried across a fork, so the parent closes its own and
  // reopens it once the child has ended.
  fixture_.state.database->Close();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The copy may grow to 8 KiB only; a longer write fails as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
    DictionaryDatabase db;
    if (!db.Open(path).ok()) _exit(2);
    StoreStatus status = CompactDictionary(db);
    // Exit code 0 means the compaction failed as expected, 1 that it succeeded, 2 that the
    // dictionary did not open, and 3 a wrong message or a closed database. _exit skips the exit
    // handlers inherited from the test program.
    _exit(
        status.ok()
            ? 1
            : (status.message().find("compress.tmp") != std::string::npos && db.is_open() ? 0 : 3));
  }
  int wait_status = 0;
  ASSERT_EQ(waitpid(child, &wait_status, 0), child);
  ASSERT_TRUE(WIFEXITED(wait_status));
  EXPECT_EQ(WEXITSTATUS(wait_status), 0);
  ASSERT_TRUE(fixture_.state.database->Reopen().ok());
  EXPECT_FALSE(std::filesystem::exists(fixture_.folder / "compress.tmp"));
  ExpectUnchanged(before);
}

// Mounts a small tmpfs at `mount_point`: as root, or else in a user namespace of this
// process. False where neither is allowed.
bool MountSmallTmpfs(const std::filesystem::path& mount_point) {
  if (geteuid() != 0) {
    // The ids are read before unshare, because inside the new user namespace they are unmapped
    // until the maps are written.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto write_map = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY);
      const bool written =
          fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return written;
    };
    // The kernel accepts gid_map from an unprivileged process only after setgroups is denied, so
    // the order matters. A map such as "0 1000 1" makes outside user 1000 root inside, for a range
    // of one id.
    if (!write_map("/proc/self/setgroups", "deny") ||
        !write_map("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_map("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  }
  return mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=256k") == 0;
}

// In a child process: compacts a copy of `source` on a full disk, a tmpfs filled up
// where one can be mounted, else a file size limit. 0 when the compaction failed naming
// compress.tmp and left the dictionary as it was; another number says what went wrong.
int CompactOnAFullDisk(const std::filesystem::path& source, const std::filesystem::path& folder) {
  const std::string bytes = ReadFileBytes(source);
  const bool tmpfs = MountSmallTmpfs(folder);
  const std::filesystem::path dictionary = folder / "engger.dic";
  WriteFileBytes(dictionary, bytes);
  const uintmax_t size = std::filesystem::file_size(dictionary);
  if (tmpfs) {
    // Fill the rest of the tmpfs so the copy cannot be written in full.
    std::filesystem::space_info space = std::filesystem::space(folder);
    if (space.available <= size / 4) return 10;
    // Leaves about a quarter of the dictionary's size free: for 80000 bytes, 20000. Half of the
    // rows survive, so the copy needs more than that. The check above also keeps the unsigned
    // subtraction from wrapping.
    WriteFileBytes(folder / "filler", std::string(space.available - size / 4, 'f'));
  } else {
    signal(SIGXFSZ, SIG_IGN);
    // The limit is set after the dictionary has been written, as it would have cut that write
    // short too.
    rlimit limit{size / 4, size / 4};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const std::string before = ReadFileBytes(dictionary);
  DictionaryDatabase db;
  if (!db.Open(dictionary).ok()) return 11;
  StoreStatus status = CompactDictionary(db);
  if (status.ok()) return 12;
  if (status.message().find("compress.tmp") == std::string::npos) return 13;
  if (std::filesystem::exists(folder / "compress.tmp")) return 14;
  if (ReadFileBytes(dictionary) != before) return 15;
  if (!db.is_open() || db.RowCount() != 1000) return 16;
  return 0;
}

TEST(CompactionFullDiskTest, AFullDiskLeavesTheDictionaryAsItWas) {
  DictionaryFixture source(kGerman);
  FillWithHoles(source, 2000);
  source.state.database->Close();
  testing::TempFolder folder;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Code 20 remains if an exception is thrown. It is caught here so that the child cannot unwind
    // into the test runner and carry on with the parent's tests.
    int code = 20;
    try {
      code = CompactOnAFullDisk(source.DictionaryPath(), folder.path());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    _exit(code);
  }
  int wait_status = 0;
  ASSERT_EQ(waitpid(child, &wait_status, 0), child);
  // False if a signal killed the child, in which case there is no exit code to read.
  ASSERT_TRUE(WIFEXITED(wait_status));
  EXPECT_EQ(WEXITSTATUS(wait_status), 0);
}

}  // namespace
}  // namespace corvane
