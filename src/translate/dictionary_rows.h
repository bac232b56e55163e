// The moves on a dictionary's rows that the phrase matcher needs, in index order.
#ifndef CORVANE_TRANSLATE_DICTIONARY_ROWS_H_
#define CORVANE_TRANSLATE_DICTIONARY_ROWS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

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

  // Fills `sources` with the stored `source_field` texts that begin with
  // `stored_prefix`, in index order, at most `limit` of them; false when there are
  // more (the list is then cut). Leaves the cursor anywhere.
  // Calls `visit` with the stored source and target texts of the rows from the seek
  // position of `stored_key` on, in index order, until it gives false, `limit` rows were
  // visited (0: no limit) or the rows end.
  // Leaves the cursor anywhere.
  using RowVisitor = std::function<bool(std::string_view source, std::string_view target)>;
  virtual void VisitFrom(std::string_view stored_key, std::string_view source_field,
                         std::string_view target_field, size_t limit, const RowVisitor& visit);

  virtual bool ReadSourcesStartingWith(std::string_view stored_prefix,
                                       std::string_view source_field, size_t limit,
                                       std::vector<std::string>& sources);
};

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_DICTIONARY_ROWS_H_
