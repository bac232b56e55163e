#include "dictionary/dictionary_database.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <system_error>

namespace corvane {
namespace {

std::string NameOf(const std::filesystem::path& path) { return path.string(); }

std::string SqliteMessage(sqlite3* db, int rc) {
  if (db != nullptr) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// Another connection holds the lock past the busy timeout, or the file was replaced
// while this connection waited for it (a compaction or an import renamed a new file
// into its place): either way the write did not happen and may be tried again.
bool IsBusy(int extended_code) {
  return (extended_code & 0xff) == SQLITE_BUSY || (extended_code & 0xff) == SQLITE_LOCKED ||
         extended_code == SQLITE_READONLY_DBMOVED;
}

constexpr std::string_view kBusyText =
    "the dictionary is busy (another program is writing or replacing it); try again";

// What a failed read of the schema means: a cut-off write to roll back (when the caller
// can), a file that is not a database, or another error.
StoreStatus ReadFailure(int rc, const std::string& name, const std::string& message,
                        bool* needs_recovery) {
  if (rc == SQLITE_READONLY_ROLLBACK && needs_recovery != nullptr) {
    *needs_recovery = true;
    return StoreStatus::Ok();
  }
  if ((rc & 0xff) == SQLITE_NOTADB) return StoreStatus::Error(name + ": not a dictionary database");
  return StoreStatus::Error(name + ": cannot be read as a dictionary: " + message);
}

// Reads the table's field names on a read-only connection and checks the four fields.
// `needs_recovery` is set when the file is a database whose last write was cut off: its
// journal must be rolled back by a writing connection before it can be read.
StoreStatus CheckSchema(sqlite3* db, const std::string& name, bool* needs_recovery) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(
      db, "SELECT name FROM pragma_table_info('" CORVANE_DICTIONARY_TABLE "')", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = SqliteMessage(db, rc);
    sqlite3_finalize(stmt);
    return ReadFailure(rc, name, message, needs_recovery);
  }
  std::array<bool, 4> seen{};
  constexpr std::array<std::string_view, 4> kFields = {"src", "trg", "src1", "trg1"};
  int rows = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++rows;
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    std::string_view field = text ? reinterpret_cast<const char*>(text) : "";
    for (size_t i = 0; i < kFields.size(); ++i) {
      if (field == kFields[i]) seen[i] = true;
    }
  }
  std::string message = SqliteMessage(db, rc);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    return ReadFailure(rc, name, message, needs_recovery);
  }
  if (rows == 0)
    return StoreStatus::Error(name + ": holds no table \"" + std::string(kDictionaryTable) + "\"");
  for (size_t i = 0; i < kFields.size(); ++i) {
    if (!seen[i]) {
      return StoreStatus::Error(name + ": table \"" + std::string(kDictionaryTable) +
                                "\" lacks the field " + std::string(kFields[i]));
    }
  }
  return StoreStatus::Ok();
}

StoreStatus CheckFile(const std::filesystem::path& path, const FileSystem& files,
                      bool* needs_recovery) {
  const std::string name = NameOf(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    return StoreStatus::Error(name + ": no such dictionary file");
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                           files.vfs_name());
  if (rc != SQLITE_OK) {
    std::string message = SqliteMessage(db, rc);
    sqlite3_close_v2(db);
    return StoreStatus::Error(name + ": cannot be opened: " + message);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  StoreStatus status = CheckSchema(db, name, needs_recovery);
  sqlite3_close_v2(db);
  return status;
}

}  // namespace

bool ConfigureSqlite() { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }

bool LogSqliteErrors() {
  const auto log = [](void*, int code, const char* message) {
    std::fprintf(stderr, "sqlite: %d %s\n", code, message);
  };
  return sqlite3_config(SQLITE_CONFIG_LOG, +log, nullptr) == SQLITE_OK;
}

StoreStatus CheckDictionaryFile(const std::filesystem::path& path, const FileSystem& files) {
  bool needs_recovery = false;
  return CheckFile(path, files, &needs_recovery);
}

DictionaryDatabase::~DictionaryDatabase() { Close(); }

std::string DictionaryDatabase::ErrorMessage(std::string_view what) const {
  std::string message = FileName();
  message += ": ";
  message += what;
  if (db_ != nullptr) {
    message += ": ";
    message += IsBusy(sqlite3_extended_errcode(db_)) ? std::string(kBusyText)
                                                     : std::string(sqlite3_errmsg(db_));
  }
  return message;
}

StoreStatus DictionaryDatabase::Connect(const std::filesystem::path& path, int flags) {
  Close();
  path_ = path;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, files_->vfs_name());
  if (rc != SQLITE_OK) {
    std::string message = SqliteMessage(db, rc);
    sqlite3_close_v2(db);
    return StoreStatus::Error(NameOf(path) + ": cannot be opened: " + message);
  }
  db_ = db;
  ++generation_;
  return Configure();
}

StoreStatus DictionaryDatabase::Configure() {
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db_, 1);
  // A large page cache keeps the matcher's seeks in memory. A dictionary file may be
  // damaged or made elsewhere: SQLite checks each page's cell sizes as it loads it, and
  // reads pages into its own buffers, never from a map of the file, where a damaged
  // record could lead a read past the map's end (and a file cut short by another
  // process would end the program).
  StoreStatus status = Execute(kDictionaryCacheSql);
  if (status) status = Execute("PRAGMA mmap_size = 0");
  if (status) status = Execute("PRAGMA cell_size_check = ON");
  if (!status) Close();
  return status;
}

StoreStatus DictionaryDatabase::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  bool needs_recovery = false;
  StoreStatus check = CheckFile(path, *files_, &needs_recovery);
  if (!check) return check;
  StoreStatus status = Connect(path, SQLITE_OPEN_READWRITE);
  if (status && needs_recovery) {
    // The writing connection rolls the cut-off write back on its first read.
    status = CheckSchema(db_, FileName(), nullptr);
    if (!status) Close();
  }
  return status;
}

StoreStatus DictionaryDatabase::Create(const std::filesystem::path& path) {
  Close();
  path_ = path;
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    return StoreStatus::Error(NameOf(path) + ": cannot be created: the file exists");
  }
  StoreStatus status = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!status) return status;
  status = Begin();
  if (status) status = CreateSchema();
  if (status) status = Commit();
  if (!status) {
    Rollback();
    Close();
    static_cast<void>(files_->Remove(path));  // the failure to create is what is told
  }
  return status;
}

StoreStatus DictionaryDatabase::CreateSchema() {
  StoreStatus status;
  for (std::string_view sql : {kCreateTableSql, kCreateSourceIndexSql, kCreateTargetIndexSql}) {
    if (status) status = Execute(std::string(sql).c_str());
  }
  return status;
}

StoreStatus DictionaryDatabase::OpenBuild(const std::filesystem::path& path, bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  failed_code_ = SQLITE_OK;
  StoreStatus status = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Exclusive locking keeps the lock past the commit, until the file has been renamed
  // into place and the connection closes.
  if (status) status = Execute("PRAGMA locking_mode = EXCLUSIVE");
  if (status) status = Execute("PRAGMA journal_mode = OFF");
  // Nor is the file synced at each commit: it becomes the dictionary only by its owner's
  // rename, which syncs it once, whole, before (ImportTarget::Commit).
  if (status) status = Execute("PRAGMA synchronous = OFF");
  if (status) status = Begin();
  if (!status && damaged != nullptr) {
    *damaged = failed_code_ == SQLITE_CORRUPT || failed_code_ == SQLITE_NOTADB;
  }
  if (status && HasMoved()) status = StoreStatus::Error(FileName() + ": " + std::string(kBusyText));
  if (!status) Close();
  return status;
}

bool DictionaryDatabase::IsEmptyDatabase() {
  if (db_ == nullptr) return false;
  sqlite3_stmt* stmt = nullptr;
  bool empty = false;
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    empty = sqlite3_column_int64(stmt, 0) == 0;
  }
  sqlite3_finalize(stmt);
  return empty;
}

bool DictionaryDatabase::HasMoved() const {
  if (db_ == nullptr) return false;
  int moved = 0;
  return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

StoreStatus DictionaryDatabase::Reopen() {
  std::filesystem::path path = path_;
  return Open(path);
}

void DictionaryDatabase::Close() {
  if (db_ == nullptr) return;
  // close_v2 waits for statements that cursors still hold; they finalize them when
  // they see the new generation.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  transaction_ = false;
  ++generation_;
}

StoreStatus DictionaryDatabase::UseOnePassCache() {
  // One translation reads most dictionary pages once, from the system's file cache. A
  // page cache of 512 KB keeps the index's upper pages and reads some leaves twice; a
  // larger one is slower, for each fresh page of memory costs a page fault on first use
  // (about as much as a read), and a memory map costs a fault for every page it shows.
  return Execute("PRAGMA mmap_size = 0; PRAGMA cache_size = -512;");
}

StoreStatus DictionaryDatabase::Execute(const char* sql) {
  if (db_ == nullptr) return StoreStatus::Error(FileName() + ": the dictionary is not open");
  char* error = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    failed_code_ = rc & 0xFF;
    std::string message =
        FileName() + ": " +
        (IsBusy(sqlite3_extended_errcode(db_)) ? std::string(kBusyText)
                                               : std::string(error ? error : sqlite3_errstr(rc)));
    sqlite3_free(error);
    return StoreStatus::Error(message);
  }
  return StoreStatus::Ok();
}

StoreStatus DictionaryDatabase::Begin() {
  StoreStatus status = Execute("BEGIN IMMEDIATE");
  if (!status) {
    if (IsBusy(sqlite3_extended_errcode(db_))) return status;
    return StoreStatus::Error(status.message() + " (cannot start writing)");
  }
  // A connection that waited for the lock while a compaction or an import put a new
  // file in place would write into the old one.
  if (HasMoved()) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return StoreStatus::Error(FileName() + ": " + std::string(kBusyText));
  }
  transaction_ = true;
  return status;
}

StoreStatus DictionaryDatabase::BeginRead() {
  StoreStatus status = Execute("BEGIN");
  if (status) transaction_ = true;
  return status;
}

StoreStatus DictionaryDatabase::CheckTransaction() const {
  if (transaction_ && (db_ == nullptr || sqlite3_get_autocommit(db_))) {
    return StoreStatus::Error(FileName() +
                              ": a failed read or write ended the transaction; nothing of it "
                              "was stored");
  }
  return StoreStatus::Ok();
}

StoreStatus DictionaryDatabase::Commit() {
  StoreStatus status = CheckTransaction();
  if (!status) {
    Rollback();
    return status;
  }
  status = Execute("COMMIT");
  if (!status) {
    Rollback();
    return StoreStatus::Error(status.message() + " (nothing was stored)");
  }
  transaction_ = false;
  return status;
}

void DictionaryDatabase::Rollback() {
  transaction_ = false;
  if (db_ != nullptr && !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

bool DictionaryDatabase::InTransaction() const { return db_ != nullptr && transaction_; }

int64_t DictionaryDatabase::RowCount() {
  if (db_ == nullptr) return -1;
  sqlite3_stmt* stmt = nullptr;
  int64_t count = -1;
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM " CORVANE_DICTIONARY_TABLE " NOT INDEXED", -1,
                         &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    count = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return count;
}

bool DictionaryDatabase::HasRows() {
  if (db_ == nullptr) return true;
  sqlite3_stmt* stmt = nullptr;
  bool rows = true;
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM " CORVANE_DICTIONARY_TABLE " LIMIT 1", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    rows = sqlite3_step(stmt) != SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  return rows;
}

int BindBytes(sqlite3_stmt* stmt, int parameter, std::string_view bytes) {
  return sqlite3_bind_blob(stmt, parameter, bytes.empty() ? "" : bytes.data(),
                           static_cast<int>(bytes.size()), SQLITE_STATIC);
}

WriteTransaction::WriteTransaction(DictionaryDatabase& db) : db_(db) {
  if (db_.InTransaction()) {
    status_ = db_.CheckTransaction();
    return;
  }
  status_ = db_.Begin();
  owner_ = status_.ok();
}

WriteTransaction::~WriteTransaction() {
  if (owner_ && !done_) db_.Rollback();
}

StoreStatus WriteTransaction::Commit() {
  if (!status_) return status_;
  done_ = true;
  if (!owner_) return db_.CheckTransaction();
  return db_.Commit();
}

ReadSession::ReadSession(DictionaryDatabase& db) : db_(db) {
  if (!db_.is_open() || db_.InTransaction()) return;
  owner_ = db_.BeginRead().ok();
}

ReadSession::~ReadSession() {
  if (!owner_ || !db_.InTransaction()) return;
  // Ends a read transaction: nothing was written that a failure could lose.
  static_cast<void>(db_.Commit());
}

}  // namespace corvane
