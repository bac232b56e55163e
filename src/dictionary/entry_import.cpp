#include "dictionary/entry_import.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "dictionary/entry_codec.h"

namespace corvane {
namespace {

constexpr const char* kInsertSql =
    "INSERT INTO perevodka (src, trg, src1, trg1) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kMaxRankSql[2] = {
    "SELECT max(src1) FROM perevodka WHERE src = ?1",
    "SELECT max(trg1) FROM perevodka WHERE trg = ?1",
};

constexpr const char* kImportCache = "PRAGMA cache_size = -262144";

}  // namespace

EntryImporter::EntryImporter(DictionaryDatabase& db, const TextLanguage& english,
                             const TextLanguage& other, int64_t batch_rows)
    : db_(db), english_(english), other_(other), batch_rows_(batch_rows > 0 ? batch_rows : 1) {}

EntryImporter::~EntryImporter() {
  transaction_.reset();  // rolls back unless Finish committed
  sqlite3_finalize(insert_);
  for (sqlite3_stmt* stmt : max_rank_) sqlite3_finalize(stmt);
  if (prepared_ && db_.is_open()) db_.Execute(kDictionaryCacheSql);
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
  // The lock is taken before anything is read, so that the ranks and repeats read
  // below are those no other writer changes until this import ends.
  transaction_.emplace(db_);
  if (!transaction_->status()) {
    error_ = transaction_->status();
    return false;
  }
  extending_ = db_.HasRows();
  // The indexes of a large import stay in memory while it runs.
  db_.Execute(kImportCache);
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
  pending_.reserve(static_cast<size_t>(batch_rows_));
  return true;
}

int64_t EntryImporter::NextRank(TextCounter& ranks, const std::string& stored, int which) {
  bool created = false;
  int64_t& rank = ranks.CountOf(stored, &created);
  if (created && extending_) {
    sqlite3_stmt* stmt = max_rank_[which];
    BindBytes(stmt, 1, stored);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      rank = sqlite3_column_int64(stmt, 0);
    } else if (rc != SQLITE_DONE) {
      Fail("cannot read the ranks");
    }
    sqlite3_reset(stmt);
  }
  return ++rank;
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
    case EntryCheck::kControlCharacter:
      ++counts_.control;
      return ImportResult::kControlCharacter;
  }
  PendingRow row;
  row.src = EncodeEntry(entry.source, english_.language);
  row.trg = EncodeEntry(entry.target, other_.language);
  if (is_repeat_ && is_repeat_(row.src, row.trg)) {
    ++counts_.repeated;
    return ImportResult::kRepeated;
  }
  row.src1 = NextRank(src_ranks_, row.src, 0);
  row.trg1 = NextRank(trg_ranks_, row.trg, 1);
  if (!error_.ok()) {
    transaction_.reset();
    return ImportResult::kFailed;
  }
  pending_.push_back(std::move(row));
  if (static_cast<int64_t>(pending_.size()) >= batch_rows_ && !Flush()) {
    return ImportResult::kFailed;
  }
  return ImportResult::kStored;
}

bool EntryImporter::Flush() {
  if (pending_.empty()) return true;
  // In the order of the English index, the inserts walk that index from one end to the
  // other instead of jumping about in it.
  std::sort(pending_.begin(), pending_.end(), [](const PendingRow& a, const PendingRow& b) {
    return a.src != b.src ? a.src < b.src : a.src1 < b.src1;
  });
  for (const PendingRow& row : pending_) {
    BindBytes(insert_, 1, row.src);
    BindBytes(insert_, 2, row.trg);
    sqlite3_bind_int64(insert_, 3, row.src1);
    sqlite3_bind_int64(insert_, 4, row.trg1);
    int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (rc != SQLITE_DONE) {
      Fail("cannot store a row");
      transaction_.reset();
      pending_.clear();
      return false;
    }
  }
  written_ += static_cast<int64_t>(pending_.size());
  pending_.clear();
  return true;
}

StoreStatus EntryImporter::Finish() {
  if (!Prepare() || !Flush()) return error_;
  StoreStatus status = transaction_->Commit();
  transaction_.reset();
  if (!status) {
    error_ = status;
    return error_;
  }
  counts_.stored = written_;
  return error_;
}

}  // namespace corvane
