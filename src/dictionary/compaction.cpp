#include "dictionary/compaction.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace corvane {
namespace {

constexpr uintmax_t kBytesPerMinute = 3000000;

// Holds the write lock of the dictionary through a second connection while the copy is
// written and put in place, so no other program's write falls between the two.
class WriteLock {
 public:
  StoreStatus Take(const DictionaryDatabase& db) {
    int rc = sqlite3_open_v2(db.path().c_str(), &lock_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             db.files().vfs_name());
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(lock_, kBusyTimeoutMs);
      rc = sqlite3_exec(lock_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
      const int code = sqlite3_extended_errcode(lock_);
      if ((code & 0xff) == SQLITE_BUSY) {
        return StoreStatus::Error(db.FileName() +
                                  ": the dictionary is busy (another program is writing it); "
                                  "not compacted, try again");
      }
      return StoreStatus::Error(db.FileName() +
                                ": cannot be locked for compaction: " + sqlite3_errmsg(lock_));
    }
    return StoreStatus::Ok();
  }
  ~WriteLock() {
    if (lock_ == nullptr) return;
    sqlite3_exec(lock_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(lock_);
  }

 private:
  sqlite3* lock_ = nullptr;
};

// What the progress handler of a VACUUM INTO needs: the copy grows as it is written.
struct CopyProgress {
  const CompactionProgress* report;
  const std::filesystem::path* target;
  int64_t total;
  std::chrono::steady_clock::time_point last;
};

// Called by SQLite every few thousand steps; reports at most ten times a second.
int ReportCopyProgress(void* context) {
  CopyProgress& copy = *static_cast<CopyProgress*>(context);
  const auto now = std::chrono::steady_clock::now();
  if (now - copy.last < std::chrono::milliseconds(100)) return 0;
  copy.last = now;
  std::error_code ec;
  const uintmax_t written = std::filesystem::file_size(*copy.target, ec);
  if (!ec) (*copy.report)(static_cast<int64_t>(written), copy.total);
  return 0;  // go on
}

StoreStatus VacuumInto(DictionaryDatabase& db, const std::filesystem::path& target,
                       const CompactionProgress& progress) {
  CopyProgress copy{&progress, &target, 0, {}};
  if (progress) {
    std::error_code ec;
    copy.total = static_cast<int64_t>(std::filesystem::file_size(db.path(), ec));
    sqlite3_progress_handler(db.handle(), 10000, ReportCopyProgress, &copy);
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db.handle(), "VACUUM INTO ?1", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    const std::string name = target.string();
    sqlite3_bind_text(stmt, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(stmt);
  }
  sqlite3_finalize(stmt);
  if (progress) sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) {
    return StoreStatus::Error(target.string() + ": cannot write the compacted copy of " +
                              db.FileName() + ": " + sqlite3_errmsg(db.handle()));
  }
  return StoreStatus::Ok();
}

// The copy must be a dictionary with every row of the original.
StoreStatus CheckCopy(DictionaryDatabase& db, const std::filesystem::path& copy) {
  int64_t expected = db.RowCount();
  DictionaryDatabase written(db.files());
  StoreStatus status = written.Open(copy);  // Open checks that it is a dictionary
  if (!status) return status;
  int64_t rows = written.RowCount();
  if (rows != expected || rows < 0) {
    return StoreStatus::Error(copy.string() + ": the compacted copy is incomplete");
  }
  return StoreStatus::Ok();
}

}  // namespace

uintmax_t CompactionMinutes(uintmax_t file_size) {
  uintmax_t minutes = file_size / kBytesPerMinute;
  return minutes == 0 ? 1 : minutes;
}

std::string CompactionQuestion(uintmax_t file_size) {
  uintmax_t minutes = CompactionMinutes(file_size);
  return "Compression time is about " + std::to_string(minutes) +
         (minutes == 1 ? " minute" : " minutes") + ". Do you want continue? ";
}

StoreStatus CompactDictionary(DictionaryDatabase& db, const CompactionProgress& progress) {
  if (!db.is_open()) return StoreStatus::Error(db.FileName() + ": the dictionary is not open");
  if (db.InTransaction()) {
    return StoreStatus::Error(db.FileName() + ": cannot be compacted while it is being written");
  }
  const FileSystem& files = db.files();
  // A dictionary reached through a symbolic link: the file it names is replaced, and the
  // link stays. The copy is written beside that file, so the rename stays on its disk.
  const std::filesystem::path dictionary = ResolvedFile(db.path());
  // Whoever may write the folder could replace a file they may not write.
  StoreStatus status = files.CheckWritable(dictionary);
  if (!status) return StoreStatus::Error(status.message() + " (not compacted)");
  const std::filesystem::path copy = dictionary.parent_path() / kCompactionFileName;
  const std::filesystem::path copy_journal = copy.string() + "-journal";

  status = files.Remove(copy);
  if (status) status = files.Remove(copy_journal);
  if (!status) return StoreStatus::Error(status.message() + " (a left-over; not compacted)");

  WriteLock lock;
  status = lock.Take(db);
  // The copy is made private at once and gets the dictionary's own permissions and owner
  // before it takes its place.
  bool created = false;
  if (status) {
    status = files.CreatePrivate(copy);
    created = status.ok();
  }
  if (status) status = VacuumInto(db, copy, progress);
  if (status) status = files.CopyAttributes(dictionary, copy);
  if (status) status = files.SyncFile(copy);
  if (status) status = CheckCopy(db, copy);
  if (status) status = files.Rename(copy, dictionary);
  if (!status) {
    if (created) {
      // What failed first is what the caller is told.
      static_cast<void>(files.Remove(copy));
      static_cast<void>(files.Remove(copy_journal));
    }
    return status;
  }
  // The rename is done: the compacted file is the dictionary from here on.
  // A folder that cannot be synced leaves the rename less durable only.
  static_cast<void>(files.SyncFolder(dictionary.parent_path()));
  return db.Reopen();
}

StoreResult<bool> CompressDictionary(const std::shared_ptr<DictionaryDatabase>& database,
                                     const LanguageDirection& direction, TableCursor& cursor,
                                     EntryGroup& group, MessageSink& messages) {
  if (!database) return {false, StoreStatus::Error("no dictionary is open")};
  if (!database->is_open()) {
    return {false, StoreStatus::Error(database->FileName() + ": the dictionary is not open")};
  }
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(database->path(), ec);
  if (ec) size = 0;
  if (!messages.AskYesNo(CompactionQuestion(size))) return {false, StoreStatus()};

  group = EntryGroup{};
  StoreStatus status = CompactDictionary(*database);
  // The database's cursors keep their index over the reopened file.
  ShowEntryGroup(direction, cursor, group, GroupMove::kFirst);
  return {status.ok(), std::move(status)};
}

}  // namespace corvane
