// The moves on a dictionary's rows that the phrase matcher needs, in index order.
#ifndef CORVANE_DICTIONARY_DICTIONARY_ROWS_H_
#define CORVANE_DICTIONARY_DICTIONARY_ROWS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// What the index holds near one stored key.
struct KeyPresence {
  bool equal = false;   // some stored text equals the key
  bool begins = false;  // some stored text begins with the prefix asked for
  // Bookmarks of rows that hold the key, in index order; all of them when `all_rows`.
  std::vector<int64_t> rows;
  bool all_rows = false;
};

// A cursor over the rows of one dictionary, ordered by the index on the source
// field. After a move past either end there is no current row (Eof or Bof).
class DictionaryRows {
 public:
  virtual ~DictionaryRows() = default;

  // Moves to the first row whose indexed text is not less than `stored_key`;
  // NoMatch() is true when there is none. Moves do not change NoMatch().
  virtual void Seek(std::string_view stored_key) = 0;
  virtual bool NoMatch() const = 0;

  virtual void MoveNext() = 0;
  virtual void MovePrevious() = 0;
  virtual void MoveLast() = 0;
  virtual bool Eof() const = 0;
  virtual bool Bof() const = 0;

  // An opaque identifier of the current row; SetBookmark returns to that row.
  virtual int64_t Bookmark() const = 0;
  virtual void SetBookmark(int64_t bookmark) = 0;

  // The stored value of a text field ("src" or "trg") of the current row.
  // Valid until the next move.
  virtual std::string_view Text(std::string_view field) const = 0;

  // True when the cursor stands on a row.
  virtual bool HasRow() const { return !Eof() && !Bof(); }

  // Calls `visit` with the stored source and target texts of the rows from the seek
  // position of `stored_key` on, in index order, until it gives false, `limit` rows were
  // visited (0: no limit) or the rows end.
  // Leaves the cursor anywhere.
  using RowVisitor = std::function<bool(std::string_view source, std::string_view target)>;
  virtual void VisitFrom(std::string_view stored_key, std::string_view source_field,
                         std::string_view target_field, size_t limit, const RowVisitor& visit);

  // Whether some stored `source_field` text equals `stored_key` and whether some begins
  // with `stored_prefix`, each told by the row its seek stands on: right only when the
  // rows follow the byte order of the stored texts. Leaves the cursor anywhere.
  virtual KeyPresence Probe(std::string_view stored_key, std::string_view stored_prefix,
                            std::string_view source_field);

  // The stored value of a text field of the row `bookmark`. Leaves the cursor anywhere.
  virtual std::string TextOf(int64_t bookmark, std::string_view field);
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DICTIONARY_ROWS_H_
