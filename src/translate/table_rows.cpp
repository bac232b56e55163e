/*
 * Reads dictionary rows and source texts in key order through SQLite statements that are prepared
 * on first use and kept between calls. VisitFrom walks rows and ReadSourcesStartingWith collects
 * texts with a given prefix; both get a statement from Statement, bind a key and a limit, step,
 * then reset it for the next call. Fields other than src and trg go to the DictionaryRows version.
 * The first failure stays in error_, and error() reports the cursor's own error ahead of it.
 */
#include "translate/table_rows.h"

#include <sqlite3.h>

#include <string>

namespace corvane {

namespace {

// From a key on, in the order of the cursor's moves: the texts of one index (read from
// the index alone), and the rows.
constexpr std::array<const char*, 4> kSql = {
    "SELECT src FROM perevodka WHERE src >= ?1 ORDER BY src, src1, rowid LIMIT ?2",
    "SELECT trg FROM perevodka WHERE trg >= ?1 ORDER BY trg, trg1, rowid LIMIT ?2",
    "SELECT src, trg FROM perevodka WHERE src >= ?1 ORDER BY src, src1, rowid LIMIT ?2",
    "SELECT trg, src FROM perevodka WHERE trg >= ?1 ORDER BY trg, trg1, rowid LIMIT ?2",
};
// Index of the first statement of each kind; adding 1 picks the one keyed on trg, so the order of
// kSql must match.
constexpr int kSourcesFrom = 0;
constexpr int kRowsFrom = 2;

// The view points into SQLite's own buffer and ends with the next step or reset, so a text to be
// kept must be copied.
std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* data = sqlite3_column_blob(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  return data == nullptr ? std::string_view()
                         : std::string_view(static_cast<const char*>(data), size);
}

}  // namespace

TableRows::~TableRows() { Release(); }

void TableRows::Release() {
  for (sqlite3_stmt*& stmt : statements_) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
}

StoreStatus TableRows::error() const { return cursor_.error().ok() ? error_ : cursor_.error(); }

sqlite3_stmt* TableRows::Statement(int which) {
  const auto& db = cursor_.database();
  if (db == nullptr || !db->is_open()) return nullptr;
  // A statement belongs to the connection it was prepared on, so a changed generation drops all
  // the kept ones before any is used.
  if (generation_ != db->generation()) {
    Release();
    generation_ = db->generation();
  }
  sqlite3_stmt*& stmt = statements_[which];
  if (stmt == nullptr &&
      sqlite3_prepare_v3(db->handle(), kSql[which], -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                         nullptr) != SQLITE_OK) {
    if (error_.ok()) error_ = StoreStatus::Error(db->ErrorMessage("reading the dictionary"));
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  return stmt;
}

void TableRows::VisitFrom(std::string_view stored_key, std::string_view source_field,
                          std::string_view target_field, size_t limit, const RowVisitor& visit) {
  const bool by_src = source_field == "src" && target_field == "trg";
  if (!by_src && !(source_field == "trg" && target_field == "src")) {
    DictionaryRows::VisitFrom(stored_key, source_field, target_field, limit, visit);
    return;
  }
  sqlite3_stmt* stmt = Statement(kRowsFrom + (by_src ? 0 : 1));
  if (stmt == nullptr) {
    DictionaryRows::VisitFrom(stored_key, source_field, target_field, limit, visit);
    return;
  }
  // SQLITE_STATIC makes no copy, so the key's bytes must stay alive until the bindings are cleared
  // at the end.
  sqlite3_bind_blob(stmt, 1, stored_key.data(), static_cast<int>(stored_key.size()), SQLITE_STATIC);
  // SQLite takes a negative LIMIT as no limit, which is what 0 asks for here.
  sqlite3_bind_int64(stmt, 2, limit == 0 ? -1 : static_cast<sqlite3_int64>(limit));
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // A visitor that returns false leaves rc at SQLITE_ROW, so an early stop is not taken for an
    // error below.
    if (!visit(ColumnBytes(stmt, 0), ColumnBytes(stmt, 1))) break;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE && error_.ok()) {
    error_ = StoreStatus::Error(cursor_.database()->ErrorMessage("reading the dictionary"));
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

bool TableRows::ReadSourcesStartingWith(std::string_view stored_prefix,
                                        std::string_view source_field, size_t limit,
                                        std::vector<std::string>& sources) {
  const bool by_src = source_field == "src";
  if (!by_src && source_field != "trg") {
    return DictionaryRows::ReadSourcesStartingWith(stored_prefix, source_field, limit, sources);
  }
  sources.clear();
  sqlite3_stmt* stmt = Statement(kSourcesFrom + (by_src ? 0 : 1));
  if (stmt == nullptr) return false;  // as if there were more: the caller looks row by row
  sqlite3_bind_blob(stmt, 1, stored_prefix.data(), static_cast<int>(stored_prefix.size()),
                    SQLITE_STATIC);
  // One row more than wanted tells a full list from a cut one: with limit 2 and three matches, the
  // third row is not stored but sets complete to false. Rows sharing a source count separately.
  sqlite3_bind_int64(stmt, 2, static_cast<sqlite3_int64>(limit) + 1);
  bool complete = true;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const std::string_view source = ColumnBytes(stmt, 0);
    if (!source.starts_with(stored_prefix)) break;
    if (sources.size() == limit) {
      complete = false;
      break;
    }
    sources.emplace_back(source);
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    if (error_.ok()) {
      error_ = StoreStatus::Error(cursor_.database()->ErrorMessage("reading the dictionary"));
    }
    // Sources read before the failure stay in the list, and false tells the caller not to take it
    // as whole.
    complete = false;
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return complete;
}

}  // namespace corvane
