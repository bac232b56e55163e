// A table-type cursor over the dictionary table, in the order of one of its indexes.
#ifndef CORVANE_DICTIONARY_TABLE_CURSOR_H_
#define CORVANE_DICTIONARY_TABLE_CURSOR_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/store_status.h"
#include "dictionary/dictionary_database.h"

struct sqlite3_stmt;
struct sqlite3_value;

namespace corvane {

// A row's identity; stays valid while the row exists.
using Bookmark = int64_t;

enum class DictionaryField { kSrc, kTrg, kSrc1, kTrg1, kNone };

// "src", "trg", "src1", "trg1"; kNone for any other name.
DictionaryField FieldOfName(std::string_view name);

// Rows in the order (text, rank, rowid) of the current index: "src-ind1" orders by
// (src, src1), "trg-ind1" by (trg, trg1). Each user (matcher, pop-up, editor) owns one
// cursor; they share the database and its file, not their positions. Every read says
// whether the table could be read: a failed read leaves no current row, as at an end,
// and its status names the file.
class TableCursor {
 public:
  TableCursor() = default;
  explicit TableCursor(std::shared_ptr<DictionaryDatabase> db);
  ~TableCursor();
  TableCursor(const TableCursor&) = delete;
  TableCursor& operator=(const TableCursor&) = delete;

  // Works over `db` from now on, unpositioned, on the index "src-ind1".
  void Attach(std::shared_ptr<DictionaryDatabase> db);
  // Releases the statements and the database; afterwards no row is found.
  void Close();
  const std::shared_ptr<DictionaryDatabase>& database() const { return db_; }

  // "src-ind1" or "trg-ind1"; false (index unchanged) for any other name.
  bool SetIndex(std::string_view index_name);
  const char* IndexName() const;
  // True when `field` is the text or the rank of the current index.
  bool IsIndexed(DictionaryField field) const;

  // Stands on the first row whose indexed text is >= key (byte order); NoMatch() tells
  // whether none is. After a failed seek there is no current row and Eof() is true.
  [[nodiscard]] StoreStatus Seek(std::string_view key);
  // Result of the last seek; moves do not change it.
  bool NoMatch() const { return no_match_; }

  [[nodiscard]] StoreStatus MoveFirst();
  [[nodiscard]] StoreStatus MoveLast();
  // From Bof() (or an unpositioned cursor) MoveNext goes to the first row; from Eof()
  // MovePrevious goes to the last. Past the ends they set Eof() / Bof().
  [[nodiscard]] StoreStatus MoveNext();
  [[nodiscard]] StoreStatus MovePrevious();
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  // True when the cursor stands on a row (not at an end, not on a deleted row).
  bool HasRow() const { return has_row_; }

  // The current row's identity; 0 when there is none.
  Bookmark GetBookmark() const { return has_row_ ? row_.rowid : 0; }
  // Goes to the row; no current row (HasRow() false) when it no longer exists.
  [[nodiscard]] StoreStatus SetBookmark(Bookmark bookmark);

  // Field values of the current row, or of the edit buffer between Edit/AddNew and
  // Update. Texts are the stored bytes; empty / 0 when there is no row.
  // The fields of the current index are at hand after every move; the other two are
  // read from the table on first use, and are empty / 0 when that read fails: a caller
  // that must tell reads them with LoadRow() first.
  std::string_view Text(DictionaryField field);
  std::string_view Text(std::string_view field_name) { return Text(FieldOfName(field_name)); }
  int64_t Rank(DictionaryField field);
  int64_t Rank(std::string_view field_name) { return Rank(FieldOfName(field_name)); }
  // Reads the current row's fields outside the index from the table, when they are not
  // at hand yet; OK with nothing to read.
  [[nodiscard]] StoreStatus LoadRow();

  // Starts changing the current row; an error when there is none or it cannot be read.
  [[nodiscard]] StoreStatus Edit();
  // Starts a new row.
  void AddNew();
  // Set a field of the edit buffer; false when not editing or the name is no such field.
  bool SetText(DictionaryField field, std::string_view bytes);
  bool SetText(std::string_view field_name, std::string_view bytes) {
    return SetText(FieldOfName(field_name), bytes);
  }
  bool SetRank(DictionaryField field, int64_t rank);
  bool SetRank(std::string_view field_name, int64_t rank) {
    return SetRank(FieldOfName(field_name), rank);
  }
  // Writes the buffer in one transaction (or inside the caller's). Afterwards the
  // cursor stands on the changed or the new row.
  [[nodiscard]] StoreStatus Update();
  void CancelUpdate() { mode_ = Mode::kNone; }
  bool Editing() const { return mode_ != Mode::kNone; }

  // Removes the current row. The cursor then stands on no row, between the rows that
  // were before and after it, so MoveNext/MovePrevious go to them.
  [[nodiscard]] StoreStatus Delete();

 private:
  struct Row {
    int64_t rowid = 0;
    std::string src;
    std::string trg;
    int64_t src1 = 0;
    int64_t trg1 = 0;
  };
  enum class Mode { kNone, kEdit, kAdd };
  enum Statement {
    kFirst,
    kLast,
    kSeek,
    kNext,
    kPrevious,
    kStatementsPerIndex,
  };
  enum Shared { kByRowid, kUpdate, kInsert, kDelete, kSharedStatements };
  struct ValueFree {
    void operator()(sqlite3_value* value) const;
  };
  using KeptValue = std::unique_ptr<sqlite3_value, ValueFree>;

  // OK when the database is open; prepares afresh when it was opened again.
  StoreStatus Ready();
  void ReleaseStatements();
  // The statement, prepared on first use; nullptr, with `status` saying why, on failure.
  sqlite3_stmt* IndexStatement(Statement which, StoreStatus& status);
  sqlite3_stmt* SharedStatement(Shared which, StoreStatus& status);
  // Steps a prepared, bound statement: loads its row (HasRow()), or records the end. A
  // `step` from the current row refuses a row that does not lie beyond it (a damaged
  // index). An error when the table cannot be read or the index is out of order.
  StoreStatus Load(sqlite3_stmt* stmt, bool full = false, bool step = false);
  // Keeps the current index's text and rank of the row `stmt` stands on.
  void KeepKey(sqlite3_stmt* stmt, bool full);
  void NoRow();
  StoreStatus MoveFrom(Statement which);
  StoreStatus ReadFailed(sqlite3_stmt* stmt);
  const Row& Visible() const { return mode_ == Mode::kNone ? row_ : edit_; }

  std::shared_ptr<DictionaryDatabase> db_;
  uint64_t generation_ = 0;
  int index_ = 0;  // 0 "src-ind1", 1 "trg-ind1"
  std::array<std::array<sqlite3_stmt*, kStatementsPerIndex>, 2> index_statements_{};
  std::array<sqlite3_stmt*, kSharedStatements> shared_statements_{};

  Row row_;   // current row, or the key of the deleted row
  Row edit_;  // edit buffer
  // The current row's text and rank in the index as SQLite holds them, with their types:
  // a step from a text stored as a number or TEXT must bind that, not its bytes as a
  // BLOB, or it lands elsewhere in the index and a walk could go round for ever.
  KeptValue key_text_;
  KeptValue key_rank_;
  Mode mode_ = Mode::kNone;
  bool has_row_ = false;
  bool full_ = false;        // row_ holds all four fields, not only the indexed two
  bool positioned_ = false;  // row_ holds a key to move from (current or deleted row)
  bool bof_ = false;
  bool eof_ = false;
  bool no_match_ = false;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_TABLE_CURSOR_H_
