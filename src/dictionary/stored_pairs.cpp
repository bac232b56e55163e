/*
 * Answers whether a pair is stored with one statement, prepared at construction and used again for
 * each question. A failed preparation is kept and returned by Contains, since a constructor gives
 * no status.
 */
#include "dictionary/stored_pairs.h"

#include <sqlite3.h>

namespace corvane {

namespace {

constexpr const char* kFindSql =
    "SELECT 1 FROM " CORVANE_DICTIONARY_TABLE " WHERE src = ?1 AND trg = ?2 LIMIT 1";

}  // namespace

StoredPairs::StoredPairs(DictionaryDatabase& db) : db_(db) {
  if (!db_.is_open()) {
    prepared_ = StoreStatus::Error(db_.FileName() + ": the dictionary is not open");
  } else if (sqlite3_prepare_v3(db_.handle(), kFindSql, -1, SQLITE_PREPARE_PERSISTENT, &find_,
                                nullptr) != SQLITE_OK) {
    prepared_ = StoreStatus::Error(db_.ErrorMessage("cannot read the rows"));
  }
}

// The statement belongs to the database's connection, so the database must outlive this object.
StoredPairs::~StoredPairs() { sqlite3_finalize(find_); }

StoreResult<bool> StoredPairs::Contains(std::string_view src, std::string_view trg) {
  if (find_ == nullptr) return {false, prepared_};
  BindBytes(find_, 1, src);
  BindBytes(find_, 2, trg);
  const int rc = sqlite3_step(find_);
  // Reset on every outcome, or the next call could not bind its texts.
  sqlite3_reset(find_);
  sqlite3_clear_bindings(find_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    return {false, StoreStatus::Error(db_.ErrorMessage("cannot read the rows"))};
  }
  return {rc == SQLITE_ROW, StoreStatus()};
}

}  // namespace corvane
