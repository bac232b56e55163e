/*
 * Walks the whole table with one ordered SELECT and hands each row to the visitor as views into
 * SQLite's memory. The table's row count, taken before the first step, is the measure of a sound
 * index: more rows end the walk early, fewer are reported at its end.
 */
#include "dictionary/row_scan.h"

#include <sqlite3.h>

namespace corvane {
namespace {

constexpr const char* kBySourceSql =
    "SELECT src, trg, src1, trg1 FROM " CORVANE_DICTIONARY_TABLE " ORDER BY src, src1, rowid";
constexpr const char* kByTargetSql =
    "SELECT src, trg, src1, trg1 FROM " CORVANE_DICTIONARY_TABLE " ORDER BY trg, trg1, rowid";

// Views last until the statement steps again or is finalized. NULL and an empty text both come out
// as an empty view.
std::string_view BlobOf(sqlite3_stmt* stmt, int column) {
  const void* bytes = sqlite3_column_blob(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  if (bytes == nullptr || size <= 0) return {};
  return std::string_view(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

}  // namespace

StoreStatus ScanRows(DictionaryDatabase& db, std::string_view index_name,
                     const ScanVisitor& visit) {
  if (!db.is_open()) return StoreStatus::Error(db.FileName() + ": the dictionary is not open");
  // Any name but the source index's gives the target order.
  const char* sql = index_name == kSourceIndexName ? kBySourceSql : kByTargetSql;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return StoreStatus::Error(db.ErrorMessage("cannot read the rows"));
  }
  // The rows of the table bound the scan: over a damaged index SQLite's walk may give
  // rows again and again, or stop early.
  ReadSession snapshot(db);
  const int64_t rows = db.RowCount();
  if (rows < 0) {
    sqlite3_finalize(stmt);
    return StoreStatus::Error(db.ErrorMessage("cannot count the rows"));
  }
  int64_t visited = 0;
  StoreStatus status;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // With 5 rows in the table, a sixth is reported here before the visitor sees it.
    if (++visited > rows) {
      sqlite3_finalize(stmt);
      return StoreStatus::Error(db.FileName() +
                                ": the dictionary is damaged: its index holds more rows than the "
                                "table");
    }
    ScannedRow row;
    // The texts first: reading a number could convert a text column in place.
    row.src = BlobOf(stmt, 0);
    row.trg = BlobOf(stmt, 1);
    row.src1 = sqlite3_column_int64(stmt, 2);
    row.trg1 = sqlite3_column_int64(stmt, 3);
    // A visitor's stop leaves rc at SQLITE_ROW, so the checks below take it neither for a read
    // error nor for a short index.
    if (!visit(row)) break;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    status = StoreStatus::Error(db.ErrorMessage("cannot read the rows"));
  } else if (rc == SQLITE_DONE && visited < rows) {
    status = StoreStatus::Error(db.FileName() +
                                ": the dictionary is damaged: its index holds fewer rows than the "
                                "table");
  }
  sqlite3_finalize(stmt);
  return status;
}

}  // namespace corvane
