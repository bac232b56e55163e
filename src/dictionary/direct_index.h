// One index of a dictionary and its table read straight from the file's b-tree pages
// (SQLite's documented file format) instead of through statements. A statement costs
// several thousand instructions for each seek, about as much again as the seek itself;
// the matcher makes thousands of seeks a translation.
#ifndef CORVANE_DICTIONARY_DIRECT_INDEX_H_
#define CORVANE_DICTIONARY_DIRECT_INDEX_H_

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_database.h"

namespace corvane {

class DirectIndex {
 public:
  // No dictionary's b-tree is this deep; a deeper one is a damaged file.
  static constexpr size_t kMaxDepth = 40;

  // Reads `index_name` ("src-ind1" or "trg-ind1") and the table of `db`; the connection
  // must hold a read transaction (see CanRead). Null when the file cannot be read so: a
  // write-ahead log, or a table or index not created as Create creates them.
  static std::unique_ptr<DirectIndex> Open(DictionaryDatabase& db, std::string_view index_name);

  // True while the pages read are those SQLite would read: the connection holds a read
  // transaction (so the file does not change) and has no write of its own pending.
  static bool CanRead(DictionaryDatabase& db);
  // Changes whenever the database changes, by this connection or another.
  static uint32_t DataVersion(DictionaryDatabase& db);

  ~DirectIndex();
  DirectIndex(const DirectIndex&) = delete;
  DirectIndex& operator=(const DirectIndex&) = delete;

 private:
  class Pages;  // the pages read and kept, and the file format's rules for their cells
  struct Page;
  struct InteriorKeys;
  // What follows an entry's text in the index's order.
  struct EntryKey {
    int64_t rank = 0;
    int64_t rowid = 0;
  };

 public:
  // A position in the index, in the index's order (text, rank, rowid). A walk goes only
  // forward: an entry that is not after the one before it is damage, and ends the walk.
  class Cursor {
   public:
    explicit Cursor(DirectIndex& index) : index_(index) {}
    // Stands on the first entry whose text is not below `key` (byte order; a text that is
    // not a BLOB lies below every key); false when there is none.
    bool Seek(std::string_view key);
    // The next entry; false past the last.
    bool Next();
    // The entry's text and rowid; the text is valid until the next move.
    std::string_view Text() const { return text_; }
    int64_t Rowid() const { return key_.rowid; }

   private:
    struct Level {
      uint32_t page = 0;
      int cell = 0;  // the cell of this page whose entry follows the subtree below
    };
    bool Find(std::string_view key);
    bool Step();
    bool Load(const Page& page, int cell);
    bool SeekInLeaf(std::string_view key);
    // Moves `low` to the first cell of low..high whose text is not below `key` (high when
    // none is), reading the cells; false when one does not read.
    bool LowerBound(const Page& page, std::string_view key, int& low, int high);
    bool DescendLeftmost(uint32_t page);
    bool Climb();
    bool Push(uint32_t page, int cell);
    // Marks the index unsound and leaves no entry; false.
    bool Damaged();

    DirectIndex& index_;
    std::array<Level, kMaxDepth> path_;  // the interior pages above the current entry
    size_t depth_ = 0;
    uint32_t page_ = 0;
    int cell_ = 0;
    bool valid_ = false;
    bool blob_ = false;
    std::string_view text_;
    std::string text_buffer_;
    EntryKey key_;
    std::string previous_text_;
  };

  // The stored value of the text field ("src" or "trg") of row `rowid`; nullopt when
  // there is no such row or it cannot be read.
  std::optional<std::string> RowText(int64_t rowid, std::string_view field);

  // False once a page did not read as the format says; reads then give nothing.
  bool sound() const;

 private:
  explicit DirectIndex(std::unique_ptr<Pages> pages);

  std::unique_ptr<Pages> pages_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DIRECT_INDEX_H_
