#include "dictionary/entry_import.h"

#include <sqlite3.h>

#include "dictionary/entry_codec.h"

namespace corvane {
namespace {

constexpr const char* kInsertSql =
    "INSERT INTO perevodka (src, trg, src1, trg1) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kMaxRankSql[2] = {
    "SELECT max(src1) FROM perevodka WHERE src = ?1",
    "SELECT max(trg1) FROM perevodka WHERE trg = ?1",
};

void BindBytes(sqlite3_stmt* stmt, int parameter, const std::string& bytes) {
  sqlite3_bind_blob(stmt, parameter, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

}  // namespace

EntryImporter::EntryImporter(DictionaryDatabase& db, const TextLanguage& english,
                             const TextLanguage& other, int64_t batch_rows)
    : db_(db), english_(english), other_(other), batch_rows_(batch_rows > 0 ? batch_rows : 1) {}

EntryImporter::~EntryImporter() {
  if (in_batch_ > 0) db_.Rollback();
  sqlite3_finalize(insert_);
  for (sqlite3_stmt* stmt : max_rank_) sqlite3_finalize(stmt);
}

void EntryImporter::Fail(std::string_view what) {
  if (error_.ok()) error_ = StoreStatus::Error(db_.ErrorMessage(what));
}

bool EntryImporter::Prepare() {
  if (prepared_) return error_.ok();
  prepared_ = true;
  if (!db_.is_open()) {
    error_ = StoreStatus::Error(db_.FileName() + ": the dictionary is not open");
    return false;
  }
  extending_ = db_.RowCount() != 0;
  if (sqlite3_prepare_v3(db_.handle(), kInsertSql, -1, SQLITE_PREPARE_PERSISTENT, &insert_,
                         nullptr) != SQLITE_OK) {
    Fail("cannot store rows");
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    if (sqlite3_prepare_v3(db_.handle(), kMaxRankSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                           &max_rank_[i], nullptr) != SQLITE_OK) {
      Fail("cannot read the ranks");
      return false;
    }
  }
  return true;
}

int64_t EntryImporter::NextRank(std::unordered_map<std::string, int64_t>& ranks,
                                const std::string& stored, int which) {
  auto [it, inserted] = ranks.try_emplace(stored, 0);
  if (inserted && extending_) {
    sqlite3_stmt* stmt = max_rank_[which];
    BindBytes(stmt, 1, stored);
    if (sqlite3_step(stmt) == SQLITE_ROW) it->second = sqlite3_column_int64(stmt, 0);
    sqlite3_reset(stmt);
  }
  return ++it->second;
}

ImportResult EntryImporter::Add(std::string_view english, std::string_view other) {
  if (!Prepare()) return ImportResult::kFailed;
  PreparedEntry entry = PrepareNewEntry(english, other, english_, other_);
  switch (entry.check) {
    case EntryCheck::kPassed:
      break;
    case EntryCheck::kEmpty:
      ++counts_.empty;
      return ImportResult::kEmpty;
    case EntryCheck::kInvalidLength:
      ++counts_.too_long;
      return ImportResult::kTooLong;
    case EntryCheck::kNotRussianSource:
    case EntryCheck::kNotRussianTarget:
      ++counts_.not_russian;
      return ImportResult::kNotRussian;
  }

  if (in_batch_ == 0) {
    StoreStatus status = db_.Begin();
    if (!status) {
      error_ = status;
      return ImportResult::kFailed;
    }
  }
  const std::string src = EncodeEntry(entry.source, english_.language);
  const std::string trg = EncodeEntry(entry.target, other_.language);
  BindBytes(insert_, 1, src);
  BindBytes(insert_, 2, trg);
  sqlite3_bind_int64(insert_, 3, NextRank(src_ranks_, src, 0));
  sqlite3_bind_int64(insert_, 4, NextRank(trg_ranks_, trg, 1));
  int rc = sqlite3_step(insert_);
  sqlite3_reset(insert_);
  ++in_batch_;
  if (rc != SQLITE_DONE) {
    Fail("cannot store a row");
    db_.Rollback();
    counts_.stored -= in_batch_ - 1;  // the batch is lost, not the batches before
    in_batch_ = 0;
    return ImportResult::kFailed;
  }
  ++counts_.stored;
  if (in_batch_ >= batch_rows_) {
    int64_t batch = in_batch_;
    in_batch_ = 0;
    StoreStatus status = db_.Commit();
    if (!status) {
      counts_.stored -= batch;
      error_ = status;
      return ImportResult::kFailed;
    }
  }
  return ImportResult::kStored;
}

StoreStatus EntryImporter::Finish() {
  if (!error_.ok()) return error_;
  if (in_batch_ > 0) {
    int64_t batch = in_batch_;
    in_batch_ = 0;
    StoreStatus status = db_.Commit();
    if (!status) {
      counts_.stored -= batch;
      error_ = status;
    }
  }
  return error_;
}

}  // namespace corvane
