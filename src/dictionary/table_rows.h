// The phrase matcher's view of a dictionary table cursor.
#ifndef CORVANE_DICTIONARY_TABLE_ROWS_H_
#define CORVANE_DICTIONARY_TABLE_ROWS_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/store_status.h"
#include "dictionary/dictionary_rows.h"
#include "dictionary/direct_index.h"
#include "dictionary/table_cursor.h"

struct sqlite3_stmt;

namespace corvane {

// The statements of a TableRows: the index, the rows and one text; by "src" and "trg".
inline constexpr int kTableRowsStatements = 6;

// Reads go on past a failure, which is taken as no row (a probe as present, so the
// caller looks further): the first failure of the cursor or of a range read is put in
// the `read_status` the caller gives, which stays OK while every read succeeds.
class TableRows : public DictionaryRows {
 public:
  // `cursor` and `read_status` stay owned by the caller and must outlive this view.
  TableRows(TableCursor& cursor, StoreStatus& read_status)
      : cursor_(cursor), read_status_(read_status) {}
  ~TableRows() override;
  TableRows(const TableRows&) = delete;
  TableRows& operator=(const TableRows&) = delete;

  void Seek(std::string_view stored_key) override { Note(cursor_.Seek(stored_key)); }
  bool NoMatch() const override { return cursor_.NoMatch(); }
  void MoveNext() override { Note(cursor_.MoveNext()); }
  void MovePrevious() override { Note(cursor_.MovePrevious()); }
  void MoveLast() override { Note(cursor_.MoveLast()); }
  bool Eof() const override { return cursor_.Eof(); }
  bool Bof() const override { return cursor_.Bof(); }
  bool HasRow() const override { return cursor_.HasRow(); }
  int64_t Bookmark() const override { return cursor_.GetBookmark(); }
  void SetBookmark(int64_t bookmark) override { Note(cursor_.SetBookmark(bookmark)); }
  std::string_view Text(std::string_view field) const override;

  // One statement that steps through the rows, instead of a query for every move.
  void VisitFrom(std::string_view stored_key, std::string_view source_field,
                 std::string_view target_field, size_t limit, const RowVisitor& visit) override;

  // A walk through the index alone: over the file's pages while a read transaction
  // holds the file still, else by one statement.
  KeyPresence Probe(std::string_view stored_key, std::string_view stored_prefix,
                    std::string_view source_field) override;

  // The one field, read as Probe reads.
  std::string TextOf(int64_t bookmark, std::string_view field) override;

  // True when probes and row texts are read from the file's pages now: inside a read
  // session, on a file laid out as the program creates it, not found damaged.
  bool ReadsPagesDirectly() { return Direct() != nullptr; }

 private:
  sqlite3_stmt* Statement(int which);
  void Release();
  // Keeps `status` when it is the first failure.
  void Note(StoreStatus status) const;
  void Note(std::string message) const { Note(StoreStatus::Error(std::move(message))); }
  // Notes that the file's pages, read directly, are damaged.
  void NoteDamage() const;
  // The file's pages, when they can be read directly now.
  DirectIndex* Direct();

  TableCursor& cursor_;
  StoreStatus& read_status_;
  uint64_t generation_ = 0;
  std::array<sqlite3_stmt*, kTableRowsStatements> statements_{};
  std::unique_ptr<DirectIndex> direct_;
  std::unique_ptr<DirectIndex::Cursor> direct_cursor_;
  bool direct_checked_ = false;
  uint32_t direct_version_ = 0;
  uint64_t direct_generation_ = 0;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_TABLE_ROWS_H_
