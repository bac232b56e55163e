/*
 * Walks a dictionary in the order of one of its two indexes and changes, adds and deletes its
 * rows. No statement stays open between calls: a move steps once, copies the row and resets, and
 * the next move finds its place by the kept key (text, rank, rowid). Moves fill only the index's
 * own fields; LoadRow fetches the others when Text, Rank or Edit needs them. A change runs from
 * Edit or AddNew through SetText and SetRank to Update, and a move in between drops it.
 */
#include "dictionary/table_cursor.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace corvane {
namespace {

// Moves and seeks read the index alone (text, rank, rowid); the other two fields are read
// from the table only when asked for.
constexpr const char* kIndexColumns[2] = {
    "SELECT rowid, src, src1 FROM " CORVANE_DICTIONARY_TABLE " ",
    "SELECT rowid, trg, trg1 FROM " CORVANE_DICTIONARY_TABLE " "};
// A step from a row also says whether the row found lies on the side of the step: in a
// damaged index a seek can land behind the row it starts from, and a walk would go round
// for ever.
constexpr const char* kStepColumns[2][2] = {
    {"SELECT rowid, src, src1, (src, src1, rowid) > (?1, ?2, ?3) FROM " CORVANE_DICTIONARY_TABLE
     " ",
     "SELECT rowid, src, src1, (src, src1, rowid) < (?1, ?2, ?3) FROM " CORVANE_DICTIONARY_TABLE
     " "},
    {"SELECT rowid, trg, trg1, (trg, trg1, rowid) > (?1, ?2, ?3) FROM " CORVANE_DICTIONARY_TABLE
     " ",
     "SELECT rowid, trg, trg1, (trg, trg1, rowid) < (?1, ?2, ?3) FROM " CORVANE_DICTIONARY_TABLE
     " "}};

// The statements of one index, in the order of TableCursor::Statement. Field names come
// from this fixed table only; outside input is always bound.
struct IndexSql {
  // Compared and returned as a C string, so it must end with a null byte.
  const char* name;
  // This and the four below are only the tails of statements; IndexStatement puts the column list
  // before them.
  const char* first;
  const char* last;
  const char* seek;
  const char* next;
  const char* previous;
};

// Entry 0 is the source index and entry 1 the target, as the tests of index_ assume. Rows compare
// by text, then rank, then rowid: after («haus», 1, 7) come («haus», 1, 9) and then («haus», 2,
// 3). The backward statements turn all three keys round, so that they retrace the forward walk
// exactly.
constexpr IndexSql kIndexSql[2] = {
    {kSourceIndexName.data(), "ORDER BY src, src1, rowid LIMIT 1",
     "ORDER BY src DESC, src1 DESC, rowid DESC LIMIT 1",
     "WHERE src >= ?1 ORDER BY src, src1, rowid LIMIT 1",
     "WHERE (src, src1, rowid) > (?1, ?2, ?3) ORDER BY src, src1, rowid LIMIT 1",
     "WHERE (src, src1, rowid) < (?1, ?2, ?3) ORDER BY src DESC, src1 DESC, rowid DESC "
     "LIMIT 1"},
    {kTargetIndexName.data(), "ORDER BY trg, trg1, rowid LIMIT 1",
     "ORDER BY trg DESC, trg1 DESC, rowid DESC LIMIT 1",
     "WHERE trg >= ?1 ORDER BY trg, trg1, rowid LIMIT 1",
     "WHERE (trg, trg1, rowid) > (?1, ?2, ?3) ORDER BY trg, trg1, rowid LIMIT 1",
     "WHERE (trg, trg1, rowid) < (?1, ?2, ?3) ORDER BY trg DESC, trg1 DESC, rowid DESC "
     "LIMIT 1"},
};

// SharedStatement indexes this array by the value of Shared, so both must keep one order. UPDATE
// and INSERT number their first four parameters alike, which lets Update bind them with the same
// lines.
constexpr const char* kSharedSql[] = {
    "SELECT rowid, src, trg, src1, trg1 FROM " CORVANE_DICTIONARY_TABLE " WHERE rowid = ?1",
    "UPDATE " CORVANE_DICTIONARY_TABLE
    " SET src = ?1, trg = ?2, src1 = ?3, trg1 = ?4 WHERE rowid = ?5",
    "INSERT INTO " CORVANE_DICTIONARY_TABLE " (src, trg, src1, trg1) VALUES (?1, ?2, ?3, ?4)",
    "DELETE FROM " CORVANE_DICTIONARY_TABLE " WHERE rowid = ?1",
};

// Copies the bytes, since SQLite's own are gone after the reset. NULL and empty become the same
// empty string here; KeepKey is what keeps them apart.
void AssignColumn(sqlite3_stmt* stmt, int column, std::string& out) {
  const void* data = sqlite3_column_blob(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  if (data == nullptr || size <= 0) {
    out.clear();
  } else {
    out.assign(static_cast<const char*>(data), static_cast<size_t>(size));
  }
}

}  // namespace

// The match is exact, case included. For kNone the readers give an empty text or 0, and the
// setters give false.
DictionaryField FieldOfName(std::string_view name) {
  if (name == "src") return DictionaryField::kSrc;
  if (name == "trg") return DictionaryField::kTrg;
  if (name == "src1") return DictionaryField::kSrc1;
  if (name == "trg1") return DictionaryField::kTrg1;
  return DictionaryField::kNone;
}

TableCursor::TableCursor(std::shared_ptr<DictionaryDatabase> db) { Attach(std::move(db)); }

// Runs before db_ is destroyed, so the statements go while their connection is still held.
TableCursor::~TableCursor() { ReleaseStatements(); }

void TableCursor::ValueFree::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }

// Keeps the key as SQLite's own values beside the plain copies in row_. SQLite orders NULL,
// numbers, text and blobs as separate classes, so a key bound as another type could land elsewhere
// in the index. The duplicates outlive the statement's reset.
void TableCursor::KeepKey(sqlite3_stmt* stmt, bool full) {
  // The columns of a whole row: rowid, src, trg, src1, trg1; of an index step: rowid,
  // text, rank.
  const int text = full ? 1 + index_ : 1;
  // For the target index (1) a whole row has its text in column 2 and its rank in column 4; an
  // index step has them in 1 and 2.
  const int rank = full ? 3 + index_ : 2;
  key_text_.reset(sqlite3_value_dup(sqlite3_column_value(stmt, text)));
  key_rank_.reset(sqlite3_value_dup(sqlite3_column_value(stmt, rank)));
}

// The old statements go first, while their database is still held. The cursor then stands on no
// row and at neither end, so MoveNext begins at the first row and MovePrevious at the last.
void TableCursor::Attach(std::shared_ptr<DictionaryDatabase> db) {
  ReleaseStatements();
  db_ = std::move(db);
  generation_ = db_ ? db_->generation() : 0;
  index_ = 0;
  NoRow();
  positioned_ = false;
  bof_ = eof_ = no_match_ = false;
  mode_ = Mode::kNone;
}

// The statements must go before the reference to the database, which may be the last one.
void TableCursor::Close() {
  ReleaseStatements();
  db_.reset();
  NoRow();
  positioned_ = false;
  mode_ = Mode::kNone;
}

// Setting each pointer to null makes the statement be prepared again at its next use, and makes a
// repeated call harmless.
void TableCursor::ReleaseStatements() {
  for (auto& statements : index_statements_) {
    for (sqlite3_stmt*& stmt : statements) {
      sqlite3_finalize(stmt);
      stmt = nullptr;
    }
  }
  for (sqlite3_stmt*& stmt : shared_statements_) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
}

// Must come before any use of a kept statement: those of an earlier opening belong to a connection
// that is gone. The position survives a reopening, because moves look up the kept key and depend
// on no running statement.
StoreStatus TableCursor::Ready() {
  if (db_ == nullptr || !db_->is_open()) {
    ReleaseStatements();
    return StoreStatus::Error(db_ ? db_->FileName() + ": the dictionary is not open"
                                  : std::string("no dictionary is open"));
  }
  if (generation_ != db_->generation()) {
    // The database was opened again (compaction, another pair): prepare afresh.
    ReleaseStatements();
    generation_ = db_->generation();
  }
  return StoreStatus::Ok();
}

// Choosing the index already in use keeps the position. Another one drops it, as the kept key
// holds the text and rank of the former index's columns. An unknown name changes nothing.
bool TableCursor::SetIndex(std::string_view index_name) {
  for (int i = 0; i < 2; ++i) {
    if (index_name == kIndexSql[i].name) {
      if (index_ != i) {
        index_ = i;
        NoRow();
        positioned_ = false;
      }
      return true;
    }
  }
  return false;
}

const char* TableCursor::IndexName() const { return kIndexSql[index_].name; }

// Gives the statement for the current index, prepared at its first use. The reference into the
// cache lets the preparation fill the slot directly. On a failed preparation the result is null
// and `status` says why; otherwise `status` is left alone.
sqlite3_stmt* TableCursor::IndexStatement(Statement which, StoreStatus& status) {
  sqlite3_stmt*& stmt = index_statements_[index_][which];
  if (stmt == nullptr) {
    const IndexSql& sql = kIndexSql[index_];
    const char* tail = nullptr;
    switch (which) {
      case kFirst:
        tail = sql.first;
        break;
      case kLast:
        tail = sql.last;
        break;
      case kSeek:
        tail = sql.seek;
        break;
      case kNext:
        tail = sql.next;
        break;
      case kPrevious:
        tail = sql.previous;
        break;
      default:
        return nullptr;
    }
    // Only the two steps from a row select the fourth column that Load checks; first, last and
    // seek start from no row to compare with.
    const char* columns = which == kNext       ? kStepColumns[index_][0]
                          : which == kPrevious ? kStepColumns[index_][1]
                                               : kIndexColumns[index_];
    std::string text = std::string(columns) + tail;
    int rc = sqlite3_prepare_v3(db_->handle(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                                nullptr);
    if (rc != SQLITE_OK) {
      status = StoreStatus::Error(db_->ErrorMessage("cannot read the table"));
      sqlite3_finalize(stmt);
      stmt = nullptr;
    }
  }
  return stmt;
}

// Works as IndexStatement does, but these statements go by rowid or write, so one set serves both
// indexes.
sqlite3_stmt* TableCursor::SharedStatement(Shared which, StoreStatus& status) {
  sqlite3_stmt*& stmt = shared_statements_[which];
  if (stmt == nullptr) {
    int rc = sqlite3_prepare_v3(db_->handle(), kSharedSql[which], -1, SQLITE_PREPARE_PERSISTENT,
                                &stmt, nullptr);
    if (rc != SQLITE_OK) {
      status = StoreStatus::Error(db_->ErrorMessage("cannot use the table"));
      sqlite3_finalize(stmt);
      stmt = nullptr;
    }
  }
  return stmt;
}

void TableCursor::NoRow() { has_row_ = false; }

// The message is taken before the reset, because it describes the connection's latest call.
StoreStatus TableCursor::ReadFailed(sqlite3_stmt* stmt) {
  StoreStatus status = StoreStatus::Error(db_->ErrorMessage("cannot read the table"));
  sqlite3_reset(stmt);
  return status;
}

// Runs a bound statement for one row. `full` says that it selects the five columns of a whole row,
// `step` that its fourth column tells the side of the step. Finding no row is no error: the status
// is Ok and has_row_ false, so callers must test has_row_ too. Each path resets the statement,
// which can then be bound again.
StoreStatus TableCursor::Load(sqlite3_stmt* stmt, bool full, bool step) {
  int rc = sqlite3_step(stmt);
  // A step forward from («b», 0, 5) that lands on («a», 0, 9) reads 0 here and ends the walk.
  if (rc == SQLITE_ROW && step && sqlite3_column_int(stmt, 3) == 0) {
    sqlite3_reset(stmt);
    has_row_ = false;
    positioned_ = false;
    return StoreStatus::Error(db_->FileName() + ": the dictionary is damaged: its index \"" +
                              IndexName() + "\" is out of order");
  }
  if (rc == SQLITE_ROW) {
    row_.rowid = sqlite3_column_int64(stmt, 0);
    if (full) {
      AssignColumn(stmt, 1, row_.src);
      AssignColumn(stmt, 2, row_.trg);
      row_.src1 = sqlite3_column_int64(stmt, 3);
      row_.trg1 = sqlite3_column_int64(stmt, 4);
    } else {
      // The other text and rank still hold an earlier row's values; full_ set to false below marks
      // them as not to be read before LoadRow.
      AssignColumn(stmt, 1, index_ == 0 ? row_.src : row_.trg);
      (index_ == 0 ? row_.src1 : row_.trg1) = sqlite3_column_int64(stmt, 2);
    }
    // Must come before the reset, which makes the column values invalid.
    KeepKey(stmt, full);
    sqlite3_reset(stmt);
    full_ = full;
    has_row_ = true;
    positioned_ = true;
    bof_ = eof_ = false;
    return StoreStatus::Ok();
  }
  StoreStatus status;
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
  } else {
    status = ReadFailed(stmt);
  }
  has_row_ = false;
  positioned_ = false;
  return status;
}

// Finds the first row whose text is the key or sorts after it: «hau» can land on «haus», and
// no_match_ is then false, so a caller that wants the exact word must compare the text. Beyond the
// last text the cursor stands at the end, from where MovePrevious gives the last row.
StoreStatus TableCursor::Seek(std::string_view key) {
  mode_ = Mode::kNone;
  StoreStatus status = Ready();
  sqlite3_stmt* stmt = status ? IndexStatement(kSeek, status) : nullptr;
  if (stmt != nullptr) {
    BindBytes(stmt, 1, key);
    status = Load(stmt);
    if (has_row_) {
      no_match_ = false;
      return status;
    }
  }
  NoRow();
  positioned_ = false;
  no_match_ = true;
  bof_ = false;
  eof_ = true;
  return status;
}

// The status tells an empty table from a failed read. With both end flags set, MoveNext and
// MovePrevious stay where they are until the cursor is placed anew.
StoreStatus TableCursor::MoveFirst() {
  mode_ = Mode::kNone;
  StoreStatus status = Ready();
  sqlite3_stmt* stmt = status ? IndexStatement(kFirst, status) : nullptr;
  if (stmt != nullptr) {
    status = Load(stmt);
    if (has_row_) return status;
  }
  NoRow();
  bof_ = eof_ = true;  // an empty table is at both ends
  return status;
}

StoreStatus TableCursor::MoveLast() {
  mode_ = Mode::kNone;
  StoreStatus status = Ready();
  sqlite3_stmt* stmt = status ? IndexStatement(kLast, status) : nullptr;
  if (stmt != nullptr) {
    status = Load(stmt);
    if (has_row_) return status;
  }
  NoRow();
  bof_ = eof_ = true;
  return status;
}

// Finds the nearest row beyond the kept key. It needs a position but no current row, so a walk
// goes on after Delete. edit_ serves as scratch space, which is possible because MoveNext and
// MovePrevious have already dropped any pending change.
StoreStatus TableCursor::MoveFrom(Statement which) {
  StoreStatus status = Ready();
  sqlite3_stmt* stmt = status ? IndexStatement(which, status) : nullptr;
  if (stmt != nullptr) {
    // The key is copied aside: loading the next row overwrites row_.
    edit_.rowid = row_.rowid;
    const std::string& text = index_ == 0 ? row_.src : row_.trg;
    const int64_t rank = index_ == 0 ? row_.src1 : row_.trg1;
    std::string& key = index_ == 0 ? edit_.src : edit_.trg;
    key.assign(text);
    // The kept values carry their stored types into the comparison; the plain copies stand in when
    // SQLite could not duplicate them.
    if (key_text_ != nullptr && key_rank_ != nullptr) {
      sqlite3_bind_value(stmt, 1, key_text_.get());
      sqlite3_bind_value(stmt, 2, key_rank_.get());
    } else {
      BindBytes(stmt, 1, key);
      sqlite3_bind_int64(stmt, 2, rank);
    }
    sqlite3_bind_int64(stmt, 3, edit_.rowid);
    status = Load(stmt, false, true);
    if (has_row_) return status;
  }
  NoRow();
  positioned_ = false;
  // Running off one side marks that end: a further move the same way stays there, and one back
  // gives the last or first row.
  bof_ = which == kPrevious;
  eof_ = which == kNext;
  return status;
}

StoreStatus TableCursor::MoveNext() {
  mode_ = Mode::kNone;
  // Tested before bof_, since an empty table sets both flags and must not be searched again.
  if (eof_) {
    NoRow();
    return StoreStatus::Ok();
  }
  if (bof_ || !positioned_) return MoveFirst();
  return MoveFrom(kNext);
}

StoreStatus TableCursor::MovePrevious() {
  mode_ = Mode::kNone;
  if (bof_) {
    NoRow();
    return StoreStatus::Ok();
  }
  if (eof_ || !positioned_) return MoveLast();
  return MoveFrom(kPrevious);
}

// Reads a whole row by its rowid, whatever the index, and takes the current index's key from it,
// so that moves go on from there. A rowid that no longer exists gives an Ok status and no row.
StoreStatus TableCursor::SetBookmark(Bookmark bookmark) {
  mode_ = Mode::kNone;
  StoreStatus status = Ready();
  sqlite3_stmt* stmt = status ? SharedStatement(kByRowid, status) : nullptr;
  if (stmt != nullptr) {
    sqlite3_bind_int64(stmt, 1, bookmark);
    status = Load(stmt, true);
    if (has_row_ && row_.rowid == bookmark) return status;
    if (has_row_) {
      // A damaged table page can give another row for the one asked: a walk that went on
      // from that row's identity would come back to the entries it gave.
      status =
          StoreStatus::Error(db_->FileName() + ": the dictionary is damaged: its table gives row " +
                             std::to_string(row_.rowid) + " for row " + std::to_string(bookmark));
    }
  }
  NoRow();
  positioned_ = false;
  // At neither end and without a position, MoveNext starts from the first row and MovePrevious
  // from the last.
  bof_ = eof_ = false;
  return status;
}

// The fields a move has already filled; any other needs LoadRow first.
bool TableCursor::IsIndexed(DictionaryField field) const {
  return index_ == 0 ? (field == DictionaryField::kSrc || field == DictionaryField::kSrc1)
                     : (field == DictionaryField::kTrg || field == DictionaryField::kTrg1);
}

// Completes a row that a move read from the index alone. A row already whole is not read again,
// and a pending change is left untouched.
StoreStatus TableCursor::LoadRow() {
  if (full_ || !has_row_ || mode_ != Mode::kNone) return StoreStatus::Ok();
  // Keep the position should the row have gone meanwhile; its other fields are then
  // empty, not those of an earlier row.
  Row key = row_;
  // Set aside because SetBookmark replaces the key with the table's values; both are put back once
  // it returns, whether or not it found the row.
  KeptValue key_text = std::move(key_text_);
  KeptValue key_rank = std::move(key_rank_);
  StoreStatus status = SetBookmark(key.rowid);
  key_text_ = std::move(key_text);
  key_rank_ = std::move(key_rank);
  if (has_row_) {
    // Moves go on from the entry as the index gave it: in a damaged file the table may
    // hold other values, and a walk that took those could come back to rows it gave.
    if (index_ == 0) {
      row_.src = std::move(key.src);
      row_.src1 = key.src1;
    } else {
      row_.trg = std::move(key.trg);
      row_.trg1 = key.trg1;
    }
  } else {
    (index_ == 0 ? key.trg : key.src).clear();
    (index_ == 0 ? key.trg1 : key.src1) = 0;
    // With positioned_ true but no current row, the state that Delete also leaves, the next move
    // still starts from this key.
    row_ = key;
    positioned_ = true;
  }
  return status;
}

// Reading a field outside the index costs one lookup by rowid, the first time for each row. While
// a row is being added its fields can be read without a current row. The view is no copy: it must
// not be used after the cursor moves or the text is changed.
std::string_view TableCursor::Text(DictionaryField field) {
  if (!has_row_ && mode_ != Mode::kAdd) return {};
  // A failed read leaves the fields empty, which is all this reader asks for.
  if (mode_ == Mode::kNone && !IsIndexed(field)) static_cast<void>(LoadRow());
  const Row& row = Visible();
  switch (field) {
    case DictionaryField::kSrc:
      return row.src;
    case DictionaryField::kTrg:
      return row.trg;
    default:
      return {};
  }
}

// A text field gives 0, as does a cursor without a row, so 0 alone does not show that a rank was
// stored.
int64_t TableCursor::Rank(DictionaryField field) {
  if (!has_row_ && mode_ != Mode::kAdd) return 0;
  // A failed read leaves the fields empty, which is all this reader asks for.
  if (mode_ == Mode::kNone && !IsIndexed(field)) static_cast<void>(LoadRow());
  const Row& row = Visible();
  switch (field) {
    case DictionaryField::kSrc1:
      return row.src1;
    case DictionaryField::kTrg1:
      return row.trg1;
    default:
      return 0;
  }
}

StoreStatus TableCursor::Edit() {
  mode_ = Mode::kNone;
  // UPDATE writes all four fields, so the whole row must be in hand: otherwise the two not read
  // would be stored with values left from another row.
  StoreStatus status = LoadRow();
  if (!status) return status;
  // Tested after LoadRow, which can find that the row has gone.
  if (!has_row_) {
    return StoreStatus::Error((db_ ? db_->FileName() + ": " : std::string()) +
                              "no current row to change");
  }
  edit_ = row_;
  mode_ = Mode::kEdit;
  return StoreStatus::Ok();
}

// Needs no current row. A field not set before Update is stored as an empty text or 0.
void TableCursor::AddNew() {
  edit_ = Row{};
  mode_ = Mode::kAdd;
}

// Changes only the copy in edit_; the database sees it at Update. False means that no change was
// begun or that the field is a rank.
bool TableCursor::SetText(DictionaryField field, std::string_view bytes) {
  if (mode_ == Mode::kNone) return false;
  switch (field) {
    case DictionaryField::kSrc:
      edit_.src.assign(bytes);
      return true;
    case DictionaryField::kTrg:
      edit_.trg.assign(bytes);
      return true;
    default:
      return false;
  }
}

bool TableCursor::SetRank(DictionaryField field, int64_t rank) {
  if (mode_ == Mode::kNone) return false;
  switch (field) {
    case DictionaryField::kSrc1:
      edit_.src1 = rank;
      return true;
    case DictionaryField::kTrg1:
      edit_.trg1 = rank;
      return true;
    default:
      return false;
  }
}

StoreStatus TableCursor::Update() {
  if (mode_ == Mode::kNone) {
    return StoreStatus::Error((db_ ? db_->FileName() + ": " : std::string()) +
                              "no row is being changed or added");
  }
  const Mode mode = mode_;
  // Cleared before anything can fail, so a failed Update ends the change too: a caller that tries
  // again must start from Edit or AddNew.
  mode_ = Mode::kNone;
  StoreStatus ready = Ready();
  if (!ready) return ready;
  sqlite3_stmt* stmt = SharedStatement(mode == Mode::kEdit ? kUpdate : kInsert, ready);
  if (stmt == nullptr) return ready;

  WriteTransaction transaction(*db_);
  if (!transaction.status()) return transaction.status();
  BindBytes(stmt, 1, edit_.src);
  BindBytes(stmt, 2, edit_.trg);
  sqlite3_bind_int64(stmt, 3, edit_.src1);
  sqlite3_bind_int64(stmt, 4, edit_.trg1);
  // INSERT has only four parameters; SQLite gives the new row its rowid.
  if (mode == Mode::kEdit) sqlite3_bind_int64(stmt, 5, edit_.rowid);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) {
    return StoreStatus::Error(db_->ErrorMessage("cannot store the row"));
  }
  // An UPDATE that matches no row also ends with SQLITE_DONE; only the count of changed rows shows
  // it.
  if (mode == Mode::kEdit && sqlite3_changes(db_->handle()) != 1) {
    return StoreStatus::Error(db_->FileName() + ": the row to change no longer exists");
  }
  // Once stored, the row is read back by this rowid and its new key becomes the position: after a
  // source text changes from «aal» to «zug», a walk by source goes on from «zug».
  Bookmark rowid = mode == Mode::kEdit ? edit_.rowid : sqlite3_last_insert_rowid(db_->handle());
  StoreStatus status = transaction.Commit();
  if (!status) return status;
  // The row is stored; should it not be read back, the cursor stands on no row.
  static_cast<void>(SetBookmark(rowid));
  return StoreStatus::Ok();
}

// A second Delete without a move between them fails, because the first leaves no current row.
StoreStatus TableCursor::Delete() {
  mode_ = Mode::kNone;
  if (!has_row_) {
    return StoreStatus::Error((db_ ? db_->FileName() + ": " : std::string()) +
                              "no current row to delete");
  }
  StoreStatus ready = Ready();
  if (!ready) return ready;
  sqlite3_stmt* stmt = SharedStatement(kDelete, ready);
  if (stmt == nullptr) return ready;
  WriteTransaction transaction(*db_);
  if (!transaction.status()) return transaction.status();
  sqlite3_bind_int64(stmt, 1, row_.rowid);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  // A row that had already gone also ends with SQLITE_DONE and counts as deleted.
  if (rc != SQLITE_DONE) {
    return StoreStatus::Error(db_->ErrorMessage("cannot delete the row"));
  }
  StoreStatus status = transaction.Commit();
  if (!status) return status;
  // row_ keeps the deleted row's key, so the moves continue from its place.
  has_row_ = false;
  // With rows A, B and C in order and B deleted, MoveNext gives C and MovePrevious gives A.
  positioned_ = true;
  bof_ = eof_ = false;
  return StoreStatus::Ok();
}

}  // namespace corvane
