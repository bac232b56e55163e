// One index of a dictionary and its table read straight from the file's b-tree pages
// (SQLite's documented file format) instead of through statements. A statement costs
// several thousand instructions for each seek, about as much again as the seek itself;
// the matcher makes thousands of seeks a translation.
#ifndef CORVANE_DICTIONARY_DIRECT_INDEX_H_
#define CORVANE_DICTIONARY_DIRECT_INDEX_H_

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_database.h"

struct sqlite3_file;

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

 private:
  // The cells of an interior index page laid out for the search, in the page's order:
  // the first eight bytes of each text as one number (zero-filled), the text, the child.
  struct InteriorKeys {
    std::vector<uint64_t> heads;
    std::vector<std::string_view> texts;
    std::vector<uint32_t> children;
  };
  // A page read: its bytes stay valid until the next read of a page.
  struct Page {
    uint32_t number = 0;
    const unsigned char* bytes = nullptr;  // null when the page could not be read
    // Of a kept interior index page whose cells are all small BLOB entries; else null.
    const InteriorKeys* keys = nullptr;
  };
  // A page read into memory of our own.
  struct Slot {
    uint32_t number = 0;
    uint8_t uses = 0;  // uses since the clock's hand last passed, a few at most
    std::unique_ptr<unsigned char[]> bytes;
    std::unique_ptr<InteriorKeys> keys;
  };

 public:
  // A position in the index, in the index's order (text, rank, rowid).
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
    int64_t Rowid() const { return rowid_; }

   private:
    struct Level {
      uint32_t page = 0;
      int cell = 0;  // the cell of this page whose entry follows the subtree below
    };
    bool Load(const Page& page, int cell);
    bool SeekInLeaf(std::string_view key);
    // Moves `low` to the first cell of low..high whose text is not below `key` (high when
    // none is), reading the cells; false when one does not read.
    bool LowerBound(const Page& page, std::string_view key, int& low, int high);
    bool DescendLeftmost(uint32_t page);
    bool Climb();
    bool Push(uint32_t page, int cell);

    DirectIndex& index_;
    std::array<Level, kMaxDepth> path_;  // the interior pages above the current entry
    size_t depth_ = 0;
    uint32_t page_ = 0;
    int cell_ = 0;
    bool valid_ = false;
    std::string_view text_;
    std::string text_buffer_;
    int64_t rowid_ = 0;
  };

  // The stored value of the text field ("src" or "trg") of row `rowid`; nullopt when
  // there is no such row or it cannot be read.
  std::optional<std::string> RowText(int64_t rowid, std::string_view field);

  // False once a page did not read as the format says; reads then give nothing.
  bool sound() const { return sound_; }

 private:
  // An entry's cell, parsed.
  struct Cell {
    uint32_t child = 0;          // left child of an interior cell
    int64_t key = 0;             // a table cell's rowid
    const unsigned char* local;  // the payload's bytes on the page
    uint32_t local_size = 0;
    uint64_t payload_size = 0;
    uint32_t overflow = 0;  // first overflow page, 0 when none
  };

  DirectIndex() = default;
  // A page not kept yet is read into a slot of the leaf cache; with `apart`, into that
  // slot instead, which keeps only the last page read into it. Table leaves (a row's leaf
  // is seldom needed again) and overflow pages go apart: the cache keeps the index's
  // leaves, and the leaf a walk stands on stays while it reads the overflow pages of a
  // cell.
  Page Read(uint32_t number, Slot* apart = nullptr);
  // The search layout of an interior index page, or null when a cell does not read simply.
  std::unique_ptr<InteriorKeys> LayOut(const Page& page) const;
  bool ParseCell(const Page& page, int cell, bool table, Cell& out);
  // The cell's whole payload: on the page, or gathered from the overflow pages.
  bool Payload(const Cell& cell, std::string_view& payload, std::string& buffer);
  // The text and rowid of an index cell whose payload lies on the page with one-byte
  // sizes, as nearly all do; false for any other cell, which ParseCell and IndexEntry read.
  bool SmallEntry(const Page& page, int cell, std::string_view& text, bool& is_blob,
                  int64_t* rowid) const;
  // Either way.
  bool EntryOf(const Page& page, int cell, std::string_view& text, bool& is_blob, int64_t* rowid,
               std::string& buffer);
  // The rowid key of a table cell; false when the cell does not read.
  bool TableKey(const Page& page, int cell, bool leaf, int64_t& key) const;
  int CellCount(const Page& page) const;
  bool IsLeaf(const Page& page) const;
  uint32_t RightChild(const Page& page) const;
  // The text (first field) and rowid (last field) of an index entry; false when the
  // record is not such an entry. `is_blob` false for a text that is not a BLOB.
  bool IndexEntry(const Cell& cell, std::string_view& text, bool& is_blob, int64_t& rowid,
                  std::string& buffer);
  void Unsound() { sound_ = false; }

  sqlite3_file* file_ = nullptr;
  uint32_t page_size_ = 0;
  uint32_t usable_size_ = 0;
  uint32_t page_count_ = 0;
  uint32_t index_root_ = 0;
  uint32_t table_root_ = 0;
  bool sound_ = true;
  size_t hand_ = 0;               // the clock's hand over leaves_
  uint32_t last_leaf_ = 0;        // the kept leaf read last
  uint64_t index_local_max_ = 0;  // the most payload an index cell keeps on its page
  std::vector<Slot> leaves_;      // the leaf pages last used
  std::deque<Slot> interior_;     // every interior page read (a deque keeps their places)
  Slot row_leaf_;                 // the last table leaf read for a row
  Slot overflow_page_;            // the last overflow page read
  // Page number -> 1 + its place in leaves_, or kCachedLeaves + 1 + its place in
  // interior_; 0 when not kept.
  std::vector<uint16_t> slots_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DIRECT_INDEX_H_
