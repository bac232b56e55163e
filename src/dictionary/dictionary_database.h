// One dictionary file: an SQLite database with the dictionary table and its two indexes.
#ifndef CORVANE_DICTIONARY_DICTIONARY_DATABASE_H_
#define CORVANE_DICTIONARY_DICTIONARY_DATABASE_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/store_status.h"
#include "dictionary/file_system.h"

struct sqlite3;
struct sqlite3_stmt;

namespace corvane {

// The table's name, written only here: the storage layer's SQL texts are put together
// with it at compile time.
#define CORVANE_DICTIONARY_TABLE "perevodka"
inline constexpr std::string_view kDictionaryTable = CORVANE_DICTIONARY_TABLE;
inline constexpr std::string_view kSourceIndexName = "src-ind1";
inline constexpr std::string_view kTargetIndexName = "trg-ind1";

// How long a dictionary connection waits for another's lock before it gives up.
inline constexpr int kBusyTimeoutMs = 5000;

// The page cache every dictionary connection starts with.
inline constexpr const char* kDictionaryCacheSql = "PRAGMA cache_size = -65536";

// Binds a stored text as a BLOB, an empty one as a zero-length BLOB, never NULL (the
// fields are NOT NULL). The bytes must outlive the statement's step.
int BindBytes(sqlite3_stmt* stmt, int parameter, std::string_view bytes);

// The schema, as Create writes it and the file keeps it.
inline constexpr std::string_view kCreateTableSql =
    "CREATE TABLE " CORVANE_DICTIONARY_TABLE
    " (src BLOB NOT NULL, trg BLOB NOT NULL,"
    " src1 INTEGER NOT NULL DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0)";
inline constexpr std::string_view kCreateSourceIndexSql =
    "CREATE INDEX \"src-ind1\" ON " CORVANE_DICTIONARY_TABLE " (src, src1)";
inline constexpr std::string_view kCreateTargetIndexSql =
    "CREATE INDEX \"trg-ind1\" ON " CORVANE_DICTIONARY_TABLE " (trg, trg1)";

// Turns SQLite's memory statistics off, which every allocation would pay for. Nothing
// process-wide ties SQLite to one thread: any thread may use dictionaries, each through
// connections of its own. Call at the start of main, before any connection; false
// (nothing changed) when SQLite is in use already.
bool ConfigureSqlite();

// From now on every error SQLite meets, also one a caller handles, is written to standard
// error as "sqlite: CODE MESSAGE": a check that damage met is never lost, and a
// diagnosis. Call before any connection, as ConfigureSqlite; false when SQLite is in use.
bool LogSqliteErrors();

// Checks, reading only, that `path` is an SQLite database holding the table "perevodka"
// with the fields src, trg, src1 and trg1. Never creates or modifies the file.
StoreStatus CheckDictionaryFile(const std::filesystem::path& path,
                                const FileSystem& files = FileSystem());

// The open connection to one dictionary file. Several table cursors work over one
// database; they notice a reopen (compaction, another pair) by `generation()` and
// prepare their statements again. A connection and its cursors serve one thread at a
// time; another thread opens a DictionaryDatabase of its own on the same file.
class DictionaryDatabase {
 public:
  DictionaryDatabase() = default;
  // Works through `files`, which must outlive it.
  explicit DictionaryDatabase(const FileSystem& files) : files_(&files) {}
  ~DictionaryDatabase();
  DictionaryDatabase(const DictionaryDatabase&) = delete;
  DictionaryDatabase& operator=(const DictionaryDatabase&) = delete;

  // Opens an existing dictionary for reading and writing after CheckDictionaryFile
  // passed. A file that is missing or not a dictionary is reported and left alone.
  StoreStatus Open(const std::filesystem::path& path);

  // Creates a new, empty dictionary; fails when anything already exists at `path`.
  StoreStatus Create(const std::filesystem::path& path);

  // Opens the same file again, for instance after it was replaced by a compacted copy.
  StoreStatus Reopen();

  // Opens `path` (creating it when missing) as the private file of a dictionary being
  // built: this connection takes its write lock now and keeps it until Close, no
  // rollback journal is kept (a failed build removes the file) and a commit does not sync
  // the file (the owner syncs it once before renaming it into place). Fails, saying the
  // file is busy, when another connection holds it. `damaged` (when given) tells whether
  // it failed because the file holds no readable database: a build killed part-way.
  StoreStatus OpenBuild(const std::filesystem::path& path, bool* damaged = nullptr);
  // Writes the table and its indexes into an empty database.
  StoreStatus CreateSchema();
  // True when the database holds nothing at all, not even a schema (false on an error).
  bool IsEmptyDatabase();
  // True when the path no longer names the file this connection has open (it was
  // renamed or removed since).
  bool HasMoved() const;

  const FileSystem& files() const { return *files_; }

  // Releases the file. Statements of cursors still prepared keep the old connection
  // alive until the cursors notice the new generation.
  void Close();

  bool is_open() const { return db_ != nullptr; }
  // The connection, for the statements of this layer's own classes; nothing above the
  // storage layer prepares SQL.
  sqlite3* handle() const { return db_; }
  const std::filesystem::path& path() const { return path_; }
  // The file as messages name it: its full path.
  std::string FileName() const { return path_.string(); }
  // Changes whenever the connection is opened or closed.
  uint64_t generation() const { return generation_; }

  // Runs fixed SQL (no outside input); the error names the file.
  StoreStatus Execute(const char* sql);

  // Sets the connection up for one pass over the file, as a single translation makes:
  // a small page cache and no memory map.
  StoreStatus UseOnePassCache();

  // A write transaction that takes the write lock at once (waiting for the busy timeout).
  StoreStatus Begin();
  // A read transaction; writes made in it take the lock when they start.
  StoreStatus BeginRead();
  // Fails, and rolls back, when an error ended the transaction meanwhile.
  StoreStatus Commit();
  void Rollback();
  // True between Begin (or BeginRead) and Commit or Rollback, also when an error has
  // ended the transaction since: SQLite rolls a transaction back on some errors, and the
  // writes after it would each be committed on their own.
  bool InTransaction() const;
  // An error when the transaction begun was ended by an error meanwhile.
  StoreStatus CheckTransaction() const;

  // "<file>: <what>: <SQLite's message>"; a lock held elsewhere, or a file replaced
  // meanwhile, is said to be busy.
  std::string ErrorMessage(std::string_view what) const;

  // Number of rows of the table, counted in the table itself (an index may be damaged);
  // -1 on an error.
  int64_t RowCount();
  // False only when the table is known to hold no row (an error counts as rows).
  bool HasRows();

 private:
  StoreStatus Connect(const std::filesystem::path& path, int flags);
  StoreStatus Configure();

  FileSystem own_files_;
  const FileSystem* files_ = &own_files_;
  sqlite3* db_ = nullptr;
  int failed_code_ = 0;  // SQLite's primary result code of the last Execute that failed
  bool transaction_ = false;
  std::filesystem::path path_;
  uint64_t generation_ = 0;
};

// A write transaction over one database. When the database is already inside a
// transaction it joins that one (commit and rollback are left to its owner).
class WriteTransaction {
 public:
  explicit WriteTransaction(DictionaryDatabase& db);
  ~WriteTransaction();  // rolls back unless committed
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  const StoreStatus& status() const { return status_; }
  StoreStatus Commit();

 private:
  DictionaryDatabase& db_;
  bool owner_ = false;
  bool done_ = false;
  StoreStatus status_;
};

// One read transaction held over many look-ups (a whole translation), which spares each
// seek taking and releasing the file lock. Other programs' writes wait meanwhile (busy
// timeout), so hold it for one operation only. Writes made inside it become part of it
// and are committed when it ends. Joins a transaction that is open already.
class ReadSession {
 public:
  explicit ReadSession(DictionaryDatabase& db);
  ~ReadSession();
  ReadSession(const ReadSession&) = delete;
  ReadSession& operator=(const ReadSession&) = delete;

 private:
  DictionaryDatabase& db_;
  bool owner_ = false;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DICTIONARY_DATABASE_H_
