// A dictionary file as outside bytes (the seeds are small dictionaries the import made):
// whatever the pages hold, the direct reader, the table cursor, the row scan and the
// matcher's probes stay inside the file, end, and never give more entries than the file
// has cells; where the direct reader finds nothing wrong it reads what SQLite reads.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/direct_index.h"
#include "dictionary/row_scan.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "memory_vfs.h"
#include "scratch_files.h"

namespace {

using corvane::fuzz::Broken;

struct Entry {
  std::string text;
  int64_t rowid = 0;
  bool operator==(const Entry&) const = default;
};

// A value of the index as SQLite orders them: NULL, numbers, texts, BLOBs.
struct Value {
  int kind = 0;  // 0 NULL, 1 number, 2 text, 3 BLOB
  double number = 0;
  int64_t integer = 0;
  bool is_integer = false;
  std::string bytes;
};

Value ValueOf(sqlite3_stmt* stmt, int column) {
  Value value;
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      value.kind = 1;
      value.is_integer = true;
      value.integer = sqlite3_column_int64(stmt, column);
      value.number = static_cast<double>(value.integer);
      break;
    case SQLITE_FLOAT:
      value.kind = 1;
      value.number = sqlite3_column_double(stmt, column);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      value.kind = sqlite3_column_type(stmt, column) == SQLITE_TEXT ? 2 : 3;
      const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
      value.bytes.assign(bytes ? bytes : "", sqlite3_column_bytes(stmt, column));
      break;
    }
    default:
      break;
  }
  return value;
}

// -1, 0 or 1 as SQLite orders two values (BINARY collation).
int Compare(const Value& a, const Value& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == 1) {
    if (a.is_integer && b.is_integer) return a.integer < b.integer ? -1 : a.integer > b.integer;
    return a.number < b.number ? -1 : a.number > b.number;
  }
  const int order = a.bytes.compare(b.bytes);
  return order < 0 ? -1 : order > 0;
}

// The BLOB entries of an index in its order, as SQLite reads them; false when SQLite
// finds the file damaged, or reads an index whose entries are out of order (where a
// search may land anywhere, SQLite's as well as the direct reader's).
bool EntriesBySqlite(corvane::DictionaryDatabase& db, bool by_src, std::vector<Entry>& entries) {
  const char* sql = by_src ? "SELECT src, src1, rowid FROM perevodka INDEXED BY \"src-ind1\" "
                             "ORDER BY src, src1, rowid"
                           : "SELECT trg, trg1, rowid FROM perevodka INDEXED BY \"trg-ind1\" "
                             "ORDER BY trg, trg1, rowid";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  Value last_text;
  Value last_rank;
  int64_t last_rowid = 0;
  bool first = true;
  bool ordered = true;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW && entries.size() < 100000 && ordered) {
    Value text = ValueOf(stmt, 0);
    Value rank = ValueOf(stmt, 1);
    const int64_t rowid = sqlite3_column_int64(stmt, 2);
    if (!first) {
      const int by_text = Compare(last_text, text);
      const int by_rank = Compare(last_rank, rank);
      ordered =
          by_text < 0 || (by_text == 0 && (by_rank < 0 || (by_rank == 0 && last_rowid < rowid)));
    }
    first = false;
    if (text.kind == 3) entries.push_back(Entry{text.bytes, rowid});
    last_text = std::move(text);
    last_rank = std::move(rank);
    last_rowid = rowid;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE && ordered;
}

// Whether SQLite's own check of the whole file finds nothing wrong.
bool SqliteFindsItSound(corvane::DictionaryDatabase& db) {
  sqlite3_stmt* stmt = nullptr;
  bool sound = false;
  if (sqlite3_prepare_v2(db.handle(), "PRAGMA integrity_check(1)", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* verdict = sqlite3_column_text(stmt, 0);
    sound = verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
  }
  sqlite3_finalize(stmt);
  return sound;
}

// Whether the file is shorter than its header says, or ends within a page: SQLite reads
// the missing bytes as zeros and its check does not count that as damage.
bool CutShort(std::string_view bytes) {
  if (bytes.size() < 32) return true;
  const auto byte = [bytes](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]));
  };
  uint32_t page_size = byte(16) << 8 | byte(17);
  if (page_size == 1) page_size = 65536;
  const uint64_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
  return page_size == 0 || bytes.size() % page_size != 0 || bytes.size() < pages * page_size;
}

void WalkDirectly(corvane::DictionaryDatabase& db, std::string_view index_name, uint64_t bound,
                  std::string_view key, std::string_view bytes) {
  std::unique_ptr<corvane::DirectIndex> index = corvane::DirectIndex::Open(db, index_name);
  if (index == nullptr) return;
  const std::string_view field = index_name == corvane::kSourceIndexName ? "src" : "trg";
  corvane::DirectIndex::Cursor cursor(*index);
  std::vector<Entry> walked;
  for (bool on = cursor.Seek(""); on; on = cursor.Next()) {
    if (walked.size() >= bound) Broken("a walk of the direct reader without end");
    walked.push_back(Entry{std::string(cursor.Text()), cursor.Rowid()});
    if (walked.size() <= 32) index->RowText(cursor.Rowid(), field);
  }
  const bool sound = index->sound();
  // The reader's damage is reported as the file's: it must be damage SQLite sees too.
  if (!sound && !CutShort(bytes) && SqliteFindsItSound(db)) {
    Broken("the direct reader finds damage SQLite does not");
  }
  bool on = cursor.Seek(key);
  for (int step = 0; on && step < 16; ++step) on = cursor.Next();
  std::vector<Entry> read;
  if (sound && index->sound() && EntriesBySqlite(db, field == "src", read) && read != walked) {
    Broken("the direct reader and SQLite read the index differently");
  }
}

void WalkTheCursor(const std::shared_ptr<corvane::DictionaryDatabase>& db, uint64_t bound) {
  corvane::TableCursor cursor(db);
  for (const std::string_view index : {corvane::kSourceIndexName, corvane::kTargetIndexName}) {
    cursor.SetIndex(index);
    uint64_t steps = 0;
    // A damaged file may fail a read, which must leave no current row and end the walk.
    for (corvane::StoreStatus read = cursor.MoveFirst(); cursor.HasRow();
         read = cursor.MoveNext()) {
      if (!read) Broken("a failed read left a current row");
      if (++steps > bound) Broken("a forward walk of the cursor without end");
      cursor.Text("src");
      cursor.Text("trg");
    }
    steps = 0;
    for (corvane::StoreStatus read = cursor.MoveLast(); cursor.HasRow();
         read = cursor.MovePrevious()) {
      if (!read) Broken("a failed read left a current row");
      if (++steps > bound) Broken("a backward walk of the cursor without end");
      cursor.Text("src");
      cursor.Text("trg");
    }
    const int64_t rows = db->RowCount();
    int64_t scanned = 0;
    // A damaged file may stop the scan with an error; only its count is checked here.
    static_cast<void>(corvane::ScanRows(*db, index, [&scanned](const corvane::ScannedRow&) {
      ++scanned;
      return true;
    }));
    if (rows >= 0 && scanned > rows) Broken("a scan gave more rows than the table holds");
  }
}

void Probe(const std::shared_ptr<corvane::DictionaryDatabase>& db, std::string_view key) {
  corvane::TableCursor cursor(db);
  corvane::StoreStatus read_status;
  corvane::TableRows rows(cursor, read_status);
  corvane::ReadSession session(*db);
  const std::string stored(key);
  for (int round = 0; round < 2; ++round) {  // the first takes the read lock
    const corvane::KeyPresence presence = rows.Probe(stored, stored + " ", "src");
    for (size_t i = 0; i < presence.rows.size() && i < 8; ++i) {
      rows.TextOf(presence.rows[i], "trg");
    }
    rows.Probe(stored.substr(0, stored.size() / 2), stored, "src");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = corvane::fuzz::InputBytes(data, size);
  // SQLite reads the input from memory; the empty file of the same name on disk is there
  // for the checks of opening, which look at the file itself.
  static const std::filesystem::path path = [] {
    corvane::fuzz::UseMemoryFiles();
    return corvane::fuzz::WriteScratchFile("engger.dic", "");
  }();
  corvane::fuzz::PutMemoryFile(path, bytes);
  auto db = std::make_shared<corvane::DictionaryDatabase>();
  if (!db->Open(path).ok()) return 0;
  // Every entry is a cell of at least four bytes: a walk that gives more goes round.
  const uint64_t bound = size / 4 + 1;
  // A key from the input's last bytes, where mutations of a text often land.
  const std::string_view key = bytes.substr(size - std::min<size_t>(size, 6));
  {
    corvane::ReadSession session(*db);
    static_cast<void>(db->Execute("SELECT count(*) FROM sqlite_schema"));  // takes the read lock
    WalkDirectly(*db, corvane::kSourceIndexName, bound, key, bytes);
    WalkDirectly(*db, corvane::kTargetIndexName, bound, key, bytes);
  }
  WalkTheCursor(db, bound);
  Probe(db, key);
  return 0;
}
