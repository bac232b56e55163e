#include "dictionary/direct_index.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// Leaf pages kept between reads; the interior pages (about one in a hundred) are all
// kept, for every seek passes through them. A translation asks about its phrases in the
// index's order, so it seldom comes back to a leaf it has left, and a fresh page of memory
// costs a fault about as dear as reading a page again: a few are enough.
constexpr size_t kCachedLeaves = 16;
// The uses a kept leaf counts at most.
constexpr uint8_t kMostUses = 4;
// Places of kept pages are 16-bit; interior pages past that many are kept as leaves.
constexpr size_t kMaxKeptPages = 65535;

// The places of src and trg in a row of the table as created.
constexpr int kSrcColumn = 0;
constexpr int kTrgColumn = 1;

constexpr unsigned char kInteriorIndex = 2;
constexpr unsigned char kInteriorTable = 5;
constexpr unsigned char kLeafIndex = 10;
constexpr unsigned char kLeafTable = 13;

// Where a page's b-tree header begins: page 1 holds the file header first.
uint32_t HeaderOffset(uint32_t page_number) { return page_number == 1 ? 100 : 0; }

uint32_t Get16(const unsigned char* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t Get32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A variable-length integer of the file format at p (before end): its length in bytes,
// 0 when it runs past end.
size_t GetVarint(const unsigned char* p, const unsigned char* end, uint64_t& value) {
  value = 0;
  for (size_t i = 0; i < 9; ++i) {
    if (p + i >= end) return 0;
    if (i == 8) {
      value = (value << 8) | p[i];
      return 9;
    }
    value = (value << 7) | (p[i] & 0x7f);
    if ((p[i] & 0x80) == 0) return i + 1;
  }
  return 0;
}

// The size in a record of a value of serial type `type`.
uint64_t SerialSize(uint64_t type) {
  static constexpr uint8_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  if (type >= 12) return (type - 12) / 2;
  return kSizes[type];
}

// The first eight bytes of `text` as one big-endian number, zero-filled: two texts whose
// heads differ are in the order of their heads.
uint64_t HeadOf(std::string_view text) {
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i) {
    head = (head << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
  }
  return head;
}

bool IsIntegerType(uint64_t type) { return (type >= 1 && type <= 6) || type == 8 || type == 9; }

int64_t IntegerValue(uint64_t type, const unsigned char* p) {
  if (type == 8) return 0;
  if (type == 9) return 1;
  const uint64_t size = SerialSize(type);
  uint64_t value = (p[0] & 0x80) ? ~uint64_t{0} : 0;  // sign-extended big-endian
  for (uint64_t i = 0; i < size; ++i) value = (value << 8) | p[i];
  return static_cast<int64_t>(value);
}

}  // namespace

// The cells of an interior index page laid out for the search, in the page's order:
// the first eight bytes of each text as one number (zero-filled), the text, the child.
struct DirectIndex::InteriorKeys {
  std::vector<uint64_t> heads;
  std::vector<std::string_view> texts;
  std::vector<uint32_t> children;
};

// A page read: its bytes stay valid until the next read of a page.
struct DirectIndex::Page {
  uint32_t number = 0;
  const unsigned char* bytes = nullptr;  // null when the page could not be read
  // Of a kept interior index page whose cells are all small BLOB entries; else null.
  const InteriorKeys* keys = nullptr;
};

// The file's pages as read and kept, and the file format's rules for their cells.
class DirectIndex::Pages {
 public:
  // An entry's cell, parsed.
  struct Cell {
    uint32_t child = 0;          // left child of an interior cell
    int64_t key = 0;             // a table cell's rowid
    const unsigned char* local;  // the payload's bytes on the page
    uint32_t local_size = 0;
    uint64_t payload_size = 0;
    uint32_t overflow = 0;  // first overflow page, 0 when none
  };
  // A page read into memory of our own.
  struct Slot {
    uint32_t number = 0;
    uint8_t uses = 0;  // uses since the clock's hand last passed, a few at most
    std::unique_ptr<unsigned char[]> bytes;
    std::unique_ptr<InteriorKeys> keys;
  };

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
  // The text (and with `key` the rank and rowid) of an index cell whose payload lies on
  // the page with one-byte sizes, as nearly all do; false for any other cell, which
  // ParseCell and IndexEntry read.
  bool SmallEntry(const Page& page, int cell, std::string_view& text, bool& is_blob,
                  EntryKey* key) const;
  // Either way; a cell that reads neither way makes the pages unsound.
  bool EntryOf(const Page& page, int cell, std::string_view& text, bool& is_blob, EntryKey* key,
               std::string& buffer);
  // The rowid key of a table cell; false when the cell does not read.
  bool TableKey(const Page& page, int cell, bool leaf, int64_t& key) const;
  int CellCount(const Page& page) const;
  bool IsLeaf(const Page& page) const;
  uint32_t RightChild(const Page& page) const;
  // The text, rank and rowid of an index entry, which has these three fields; false when
  // the record is not such an entry. `is_blob` false for a text that is not a BLOB.
  bool IndexEntry(const Cell& cell, std::string_view& text, bool& is_blob, EntryKey& key,
                  std::string& buffer);
  std::optional<std::string> RowText(int64_t rowid, std::string_view field);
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

DirectIndex::DirectIndex(std::unique_ptr<Pages> pages) : pages_(std::move(pages)) {}
DirectIndex::~DirectIndex() = default;

bool DirectIndex::sound() const { return pages_->sound_; }

std::optional<std::string> DirectIndex::RowText(int64_t rowid, std::string_view field) {
  return pages_->RowText(rowid, field);
}

bool DirectIndex::CanRead(DictionaryDatabase& db) {
  if (!db.is_open()) return false;
  // Without a schema name: the higher state of the main database and the temporary one,
  // which a dictionary's connection never uses, so the main one's; and no look-up of the
  // name on every call.
  return sqlite3_txn_state(db.handle(), nullptr) == SQLITE_TXN_READ;
}

uint32_t DirectIndex::DataVersion(DictionaryDatabase& db) {
  unsigned int version = 0;
  if (db.is_open()) {
    sqlite3_file_control(db.handle(), nullptr, SQLITE_FCNTL_DATA_VERSION, &version);
  }
  return version;
}

std::unique_ptr<DirectIndex> DirectIndex::Open(DictionaryDatabase& db,
                                               std::string_view index_name) {
  if (!CanRead(db)) return nullptr;
  const bool by_src = index_name == kSourceIndexName;
  if (!by_src && index_name != kTargetIndexName) return nullptr;
  sqlite3* handle = db.handle();
  auto index = std::make_unique<Pages>();

  // The table and the index exactly as a dictionary is created, so that their records
  // are laid out as read below (fields in this order, keys ascending in byte order);
  // a file made otherwise is left to SQLite.
  const std::string_view index_sql = by_src ? kCreateSourceIndexSql : kCreateTargetIndexSql;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle, "SELECT type, name, rootpage, sql FROM sqlite_schema", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  auto text = [stmt](int column) {
    const unsigned char* value = sqlite3_column_text(stmt, column);
    return value == nullptr ? std::string_view()
                            : std::string_view(reinterpret_cast<const char*>(value),
                                               sqlite3_column_bytes(stmt, column));
  };
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string_view type = text(0);
    const std::string_view name = text(1);
    const auto root = static_cast<uint32_t>(sqlite3_column_int64(stmt, 2));
    if (type == "table" && name == kDictionaryTable && text(3) == kCreateTableSql) {
      index->table_root_ = root;
    } else if (type == "index" && name == index_name && text(3) == index_sql) {
      index->index_root_ = root;
    }
  }
  sqlite3_finalize(stmt);
  if (index->table_root_ == 0 || index->index_root_ == 0) return nullptr;

  // The file through SQLite's own handle, which holds the locks.
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr) {
    return nullptr;
  }
  unsigned char header[100];
  if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK ||
      std::memcmp(header, "SQLite format 3", 16) != 0) {
    return nullptr;
  }
  // Versions 1: a rollback journal. With a write-ahead log (2) the latest pages may be
  // in the log rather than the file.
  if (header[18] != 1 || header[19] != 1) return nullptr;
  const uint32_t page_size = Get16(header + 16) == 1 ? 65536 : Get16(header + 16);
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return nullptr;
  index->page_size_ = page_size;
  index->usable_size_ = page_size - header[20];
  if (index->usable_size_ < 480) return nullptr;
  sqlite3_int64 file_size = 0;
  if (file->pMethods->xFileSize(file, &file_size) != SQLITE_OK) return nullptr;
  const uint32_t pages_in_file = static_cast<uint32_t>(file_size / page_size);
  // The header's page count holds when written by a version that keeps it.
  const bool count_valid = Get32(header + 92) == Get32(header + 24) && Get32(header + 28) != 0;
  index->page_count_ = count_valid ? std::min(Get32(header + 28), pages_in_file) : pages_in_file;
  index->index_local_max_ = (index->usable_size_ - 12) * 64 / 255 - 23;
  index->file_ = file;
  index->leaves_.reserve(kCachedLeaves);
  index->slots_.assign(index->page_count_ + 1, 0);
  return std::unique_ptr<DirectIndex>(new DirectIndex(std::move(index)));
}

DirectIndex::Page DirectIndex::Pages::Read(uint32_t number, Slot* apart) {
  if (!sound_) return Page{};
  if (number == 0 || number > page_count_) {
    Unsound();
    return Page{};
  }
  if (const uint16_t place = slots_[number]; place != 0) {
    if (place > kCachedLeaves) {
      const Slot& kept = interior_[place - kCachedLeaves - 1];
      return Page{number, kept.bytes.get(), kept.keys.get()};
    }
    Slot& slot = leaves_[place - 1];
    // A walk reads its leaf many times over; that counts as one use.
    if (number != last_leaf_ && slot.uses < kMostUses) ++slot.uses;
    last_leaf_ = number;
    return Page{number, slot.bytes.get()};
  }
  if (apart != nullptr && apart->number == number) return Page{number, apart->bytes.get()};
  Slot* slot;
  if (apart != nullptr) {
    slot = apart;
    if (slot->bytes == nullptr) slot->bytes.reset(new unsigned char[page_size_]);
  } else if (leaves_.size() < kCachedLeaves) {
    slot = &leaves_.emplace_back();
    slot->bytes.reset(new unsigned char[page_size_]);
  } else {
    // The hand takes a use from each leaf it passes and gives the first without one
    // (the clock algorithm, counting uses): a leaf used again and again, such as one of
    // a common word's phrases, outlasts one used once.
    for (;; hand_ = (hand_ + 1) % leaves_.size()) {
      if (leaves_[hand_].uses == 0) break;
      --leaves_[hand_].uses;
    }
    slot = &leaves_[hand_];
    hand_ = (hand_ + 1) % leaves_.size();
    slots_[slot->number] = 0;
  }
  slot->number = 0;
  slot->uses = 0;
  if (file_->pMethods->xRead(file_, slot->bytes.get(), static_cast<int>(page_size_),
                             static_cast<sqlite3_int64>(number - 1) * page_size_) != SQLITE_OK) {
    Unsound();
    return Page{};
  }
  const unsigned char type = slot->bytes[HeaderOffset(number)];
  if ((type == kInteriorIndex || type == kInteriorTable) &&
      interior_.size() + kCachedLeaves < kMaxKeptPages) {
    Slot& kept = interior_.emplace_back();
    kept.number = number;
    kept.bytes = std::move(slot->bytes);
    slot->bytes.reset(new unsigned char[page_size_]);
    slots_[number] = static_cast<uint16_t>(kCachedLeaves + interior_.size());
    const Page page{number, kept.bytes.get()};
    if (type == kInteriorIndex) kept.keys = LayOut(page);
    return Page{number, kept.bytes.get(), kept.keys.get()};
  }
  slot->number = number;
  if (apart == nullptr) {
    last_leaf_ = number;
    slots_[number] = static_cast<uint16_t>(slot - leaves_.data() + 1);
  }
  return Page{number, slot->bytes.get()};
}

std::unique_ptr<DirectIndex::InteriorKeys> DirectIndex::Pages::LayOut(const Page& page) const {
  auto keys = std::make_unique<InteriorKeys>();
  const int count = CellCount(page);
  const uint32_t header = HeaderOffset(page.number);
  keys->heads.reserve(static_cast<size_t>(count));
  keys->texts.reserve(static_cast<size_t>(count));
  keys->children.reserve(static_cast<size_t>(count));
  for (int cell = 0; cell < count; ++cell) {
    std::string_view text;
    bool is_blob = false;
    if (!SmallEntry(page, cell, text, is_blob, nullptr) || !is_blob) return nullptr;
    // SmallEntry checked the pointer and that the cell lies on the page.
    const uint32_t at = Get16(page.bytes + header + 12 + 2 * static_cast<uint32_t>(cell));
    keys->heads.push_back(HeadOf(text));
    keys->texts.push_back(text);
    keys->children.push_back(Get32(page.bytes + at));
  }
  return keys;
}

bool DirectIndex::Pages::SmallEntry(const Page& page, int cell, std::string_view& text,
                                    bool& is_blob, EntryKey* key) const {
  const unsigned char* bytes = page.bytes;
  const uint32_t header = HeaderOffset(page.number);
  const bool interior = bytes[header] == kInteriorIndex;
  const uint32_t pointer = header + (interior ? 12 : 8) + 2 * static_cast<uint32_t>(cell);
  if (pointer + 2 > usable_size_) return false;
  uint32_t at = Get16(bytes + pointer) + (interior ? 4 : 0);
  // Payload size, record header size and the first field's type: one byte each.
  if (at + 3 > usable_size_) return false;
  const uint32_t payload = bytes[at];
  const uint32_t header_size = bytes[at + 1];
  const uint32_t type = bytes[at + 2];
  if (payload >= 0x80 || payload > index_local_max_ || header_size >= 0x80 || type >= 0x80 ||
      header_size < 2 || header_size > payload || at + 1 + payload > usable_size_) {
    return false;
  }
  const unsigned char* record = bytes + at + 1;
  const uint32_t text_size = static_cast<uint32_t>(SerialSize(type));
  if (type == 10 || type == 11 || header_size + text_size > payload) return false;
  is_blob = type >= 12 && type % 2 == 0;
  text = std::string_view(reinterpret_cast<const char*>(record) + header_size, text_size);
  if (key != nullptr) {
    // The rank and the rowid follow the text, with one-byte types too.
    const uint32_t rank_type = record[2];
    const uint32_t rowid_type = record[3];
    if (header_size != 4 || !IsIntegerType(rank_type) || !IsIntegerType(rowid_type)) return false;
    const uint32_t rank_at = header_size + text_size;
    const uint32_t rowid_at = rank_at + static_cast<uint32_t>(SerialSize(rank_type));
    // The fields fill the payload exactly, as SQLite writes a record; SQLite takes the
    // rowid from the payload's end, so in any other record the two would differ.
    if (rowid_at + SerialSize(rowid_type) != payload) return false;
    key->rank = IntegerValue(rank_type, record + rank_at);
    key->rowid = IntegerValue(rowid_type, record + rowid_at);
  }
  return true;
}

bool DirectIndex::Pages::EntryOf(const Page& page, int cell, std::string_view& text, bool& is_blob,
                                 EntryKey* key, std::string& buffer) {
  if (SmallEntry(page, cell, text, is_blob, key)) return true;
  Cell parsed;
  EntryKey read;
  if (!ParseCell(page, cell, false, parsed) || !IndexEntry(parsed, text, is_blob, read, buffer)) {
    Unsound();
    return false;
  }
  if (key != nullptr) *key = read;
  return true;
}

bool DirectIndex::Pages::TableKey(const Page& page, int cell, bool leaf, int64_t& key) const {
  const unsigned char* bytes = page.bytes;
  const unsigned char* end = bytes + usable_size_;
  const uint32_t header = HeaderOffset(page.number);
  const uint32_t pointer = header + (leaf ? 8 : 12) + 2 * static_cast<uint32_t>(cell);
  if (pointer + 2 > usable_size_) return false;
  const uint32_t offset = Get16(bytes + pointer);
  if (offset + (leaf ? 0 : 4) >= usable_size_) return false;
  const unsigned char* p = bytes + offset;
  uint64_t value = 0;
  if (leaf) {
    const size_t length = GetVarint(p, end, value);  // the payload size
    if (length == 0) return false;
    p += length;
  } else {
    p += 4;  // the left child
  }
  if (GetVarint(p, end, value) == 0) return false;
  key = static_cast<int64_t>(value);
  return true;
}

int DirectIndex::Pages::CellCount(const Page& page) const {
  return static_cast<int>(Get16(page.bytes + HeaderOffset(page.number) + 3));
}

bool DirectIndex::Pages::IsLeaf(const Page& page) const {
  const unsigned char type = page.bytes[HeaderOffset(page.number)];
  return type == kLeafIndex || type == kLeafTable;
}

uint32_t DirectIndex::Pages::RightChild(const Page& page) const {
  return Get32(page.bytes + HeaderOffset(page.number) + 8);
}

bool DirectIndex::Pages::ParseCell(const Page& page, int cell, bool table, Cell& out) {
  const unsigned char* bytes = page.bytes;
  const unsigned char* end = bytes + usable_size_;
  const uint32_t header = HeaderOffset(page.number);
  const unsigned char type = bytes[header];
  const bool leaf = type == (table ? kLeafTable : kLeafIndex);
  if (!leaf && type != (table ? kInteriorTable : kInteriorIndex)) return false;
  const uint32_t pointer = header + (leaf ? 8 : 12) + 2 * static_cast<uint32_t>(cell);
  if (cell < 0 || cell >= CellCount(page) || pointer + 2 > usable_size_) return false;
  const uint32_t offset = Get16(bytes + pointer);
  if (offset >= usable_size_ || offset < pointer) return false;
  const unsigned char* p = bytes + offset;
  if (!leaf) {
    if (end - p < 4) return false;
    out.child = Get32(p);
    p += 4;
  }
  uint64_t value = 0;
  if (table && !leaf) {
    // An interior cell of a table holds a rowid key and no payload.
    if (GetVarint(p, end, value) == 0) return false;
    out.key = static_cast<int64_t>(value);
    out.payload_size = 0;
    out.local_size = 0;
    out.local = p;
    out.overflow = 0;
    return true;
  }
  size_t length = GetVarint(p, end, out.payload_size);
  // No payload is larger than the file.
  if (length == 0 || out.payload_size > uint64_t{page_count_} * usable_size_) return false;
  p += length;
  if (table) {
    length = GetVarint(p, end, value);
    if (length == 0) return false;
    out.key = static_cast<int64_t>(value);
    p += length;
  }
  // How much of the payload lies on the page, as the file format fixes it.
  const uint64_t usable = usable_size_;
  const uint64_t most = table ? usable - 35 : index_local_max_;
  const uint64_t least = (usable - 12) * 32 / 255 - 23;
  uint64_t local = out.payload_size;
  if (local > most) {
    const uint64_t spread = least + (out.payload_size - least) % (usable - 4);
    local = spread <= most ? spread : least;
  }
  out.local = p;
  out.local_size = static_cast<uint32_t>(local);
  out.overflow = 0;
  const uint64_t left = static_cast<uint64_t>(end - p);
  if (local > left) return false;
  if (local < out.payload_size) {
    if (left - local < 4) return false;
    out.overflow = Get32(p + local);
  }
  return true;
}

bool DirectIndex::Pages::Payload(const Cell& cell, std::string_view& payload, std::string& buffer) {
  if (cell.overflow == 0) {
    payload = std::string_view(reinterpret_cast<const char*>(cell.local), cell.local_size);
    return true;
  }
  buffer.assign(reinterpret_cast<const char*>(cell.local), cell.local_size);
  uint32_t next = cell.overflow;
  for (size_t pages = 0; buffer.size() < cell.payload_size; ++pages) {
    if (next == 0 || pages > page_count_) return false;
    const Page page = Read(next, &overflow_page_);
    if (page.bytes == nullptr) return false;
    const size_t take = std::min<size_t>(usable_size_ - 4, cell.payload_size - buffer.size());
    buffer.append(reinterpret_cast<const char*>(page.bytes) + 4, take);
    next = Get32(page.bytes);
  }
  payload = buffer;
  return true;
}

bool DirectIndex::Pages::IndexEntry(const Cell& cell, std::string_view& text, bool& is_blob,
                                    EntryKey& key, std::string& buffer) {
  std::string_view payload;
  if (!Payload(cell, payload, buffer)) return false;
  const auto* begin = reinterpret_cast<const unsigned char*>(payload.data());
  const auto* end = begin + payload.size();
  uint64_t header_size = 0;
  size_t length = GetVarint(begin, end, header_size);
  if (length == 0 || header_size > payload.size()) return false;
  const unsigned char* types = begin + length;
  const unsigned char* types_end = begin + header_size;
  // The text, the rank and the rowid: their types and where their values begin.
  std::array<uint64_t, 3> type{};
  std::array<uint64_t, 3> at{};
  uint64_t body = header_size;  // where the next field's value begins, never past the end
  size_t fields = 0;
  while (types < types_end) {
    uint64_t field_type = 0;
    length = GetVarint(types, types_end, field_type);
    if (length == 0 || field_type == 10 || field_type == 11 || fields == type.size()) return false;
    types += length;
    // Each size against what is left: a sum of sizes from the file may wrap.
    const uint64_t size = SerialSize(field_type);
    if (size > payload.size() - body) return false;
    type[fields] = field_type;
    at[fields] = body;
    body += size;
    ++fields;
  }
  // The fields fill the payload exactly, as in SmallEntry.
  if (fields != type.size() || body != payload.size() || !IsIntegerType(type[1]) ||
      !IsIntegerType(type[2])) {
    return false;
  }
  is_blob = type[0] >= 12 && type[0] % 2 == 0;
  text = payload.substr(at[0], SerialSize(type[0]));
  key.rank = IntegerValue(type[1], begin + at[1]);
  key.rowid = IntegerValue(type[2], begin + at[2]);
  return true;
}

std::optional<std::string> DirectIndex::Pages::RowText(int64_t rowid, std::string_view field) {
  const int column = field == "src" ? kSrcColumn : field == "trg" ? kTrgColumn : -1;
  if (column < 0) return std::nullopt;
  uint32_t number = table_root_;
  for (size_t depth = 0; depth < kMaxDepth; ++depth) {
    const Page page = Read(number, &row_leaf_);
    if (page.bytes == nullptr) return std::nullopt;
    const int count = CellCount(page);
    const bool leaf = IsLeaf(page);
    // The first cell whose rowid is not below the one sought.
    int low = 0;
    int high = count;
    Cell cell;
    while (low < high) {
      const int middle = (low + high) / 2;
      int64_t key = 0;
      if (!TableKey(page, middle, leaf, key)) {
        Unsound();
        return std::nullopt;
      }
      if (key < rowid) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    if (!leaf) {
      if (low == count) {
        number = RightChild(page);
      } else if (ParseCell(page, low, true, cell)) {
        number = cell.child;
      } else {
        Unsound();
        return std::nullopt;
      }
      continue;
    }
    if (low == count || !ParseCell(page, low, true, cell) || cell.key != rowid) {
      return std::nullopt;
    }
    std::string buffer;
    std::string_view payload;
    if (!Payload(cell, payload, buffer)) {
      Unsound();
      return std::nullopt;
    }
    const auto* begin = reinterpret_cast<const unsigned char*>(payload.data());
    const auto* end = begin + payload.size();
    uint64_t header_size = 0;
    size_t length = GetVarint(begin, end, header_size);
    if (length == 0 || header_size > payload.size()) {
      Unsound();
      return std::nullopt;
    }
    const unsigned char* types = begin + length;
    uint64_t offset = header_size;
    for (int i = 0; types < begin + header_size; ++i) {
      uint64_t type = 0;
      length = GetVarint(types, begin + header_size, type);
      if (length == 0) break;
      types += length;
      // Each size against what is left: a sum of sizes from the file may wrap.
      const uint64_t size = SerialSize(type);
      if (size > payload.size() - offset) break;
      if (i == column) {
        if (type < 12) break;
        return std::string(payload.substr(offset, size));
      }
      offset += size;
    }
    // A record without the field, or not a text: left to SQLite.
    Unsound();
    return std::nullopt;
  }
  Unsound();
  return std::nullopt;
}

bool DirectIndex::Cursor::Load(const Page& page, int cell) {
  if (page.bytes == nullptr ||
      !index_.pages_->EntryOf(page, cell, text_, blob_, &key_, text_buffer_)) {
    valid_ = false;
    return false;
  }
  page_ = page.number;
  cell_ = cell;
  valid_ = true;
  return true;
}

bool DirectIndex::Cursor::Damaged() {
  index_.pages_->Unsound();
  valid_ = false;
  return false;
}

bool DirectIndex::Cursor::Push(uint32_t page, int cell) {
  if (depth_ == path_.size()) return Damaged();
  path_[depth_++] = Level{page, cell};
  return true;
}

bool DirectIndex::Cursor::Climb() {
  Pages& pages = *index_.pages_;
  while (depth_ > 0) {
    const Level level = path_[--depth_];
    const Page page = pages.Read(level.page);
    if (page.bytes == nullptr) break;
    if (level.cell < pages.CellCount(page)) return Load(page, level.cell);
  }
  valid_ = false;
  return false;
}

bool DirectIndex::Cursor::DescendLeftmost(uint32_t page_number) {
  Pages& pages = *index_.pages_;
  for (;;) {
    const Page page = pages.Read(page_number);
    if (page.bytes == nullptr) break;
    if (pages.IsLeaf(page)) {
      if (pages.CellCount(page) > 0) return Load(page, 0);
      return Climb();
    }
    if (!Push(page_number, 0)) return false;
    Pages::Cell cell;
    if (pages.CellCount(page) == 0) {
      page_number = pages.RightChild(page);
    } else if (pages.ParseCell(page, 0, false, cell)) {
      page_number = cell.child;
    } else {
      return Damaged();
    }
  }
  valid_ = false;
  return false;
}

bool DirectIndex::Cursor::SeekInLeaf(std::string_view key) {
  // The leaf of the last position holds the answer when its first text is below the key
  // (an equal one before it might be elsewhere) and its last is not; the way down to it
  // (path_) stays the same. Look-ups of a phrase and its longer phrases mostly land so.
  if (page_ == 0) return false;
  Pages& pages = *index_.pages_;
  const Page page = pages.Read(page_);
  if (page.bytes == nullptr || !pages.IsLeaf(page)) return false;
  const int count = pages.CellCount(page);
  std::string_view text;
  bool is_blob = false;
  if (count < 2 || !pages.EntryOf(page, 0, text, is_blob, nullptr, text_buffer_) ||
      (is_blob && text >= key) ||
      !pages.EntryOf(page, count - 1, text, is_blob, nullptr, text_buffer_) || !is_blob ||
      text < key) {
    return false;
  }
  int low = 1;
  return LowerBound(page, key, low, count - 1) && Load(page, low);
}

bool DirectIndex::Cursor::LowerBound(const Page& page, std::string_view key, int& low, int high) {
  while (low < high) {
    const int middle = (low + high) / 2;
    std::string_view text;
    bool is_blob = false;
    if (!index_.pages_->EntryOf(page, middle, text, is_blob, nullptr, text_buffer_)) return false;
    if (!is_blob || text < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return true;
}

bool DirectIndex::Cursor::Seek(std::string_view key) {
  if (!Find(key)) return false;
  // In a sound index the entry found is a BLOB not below the key.
  if (!blob_ || text_ < key) return Damaged();
  return true;
}

bool DirectIndex::Cursor::Find(std::string_view key) {
  if (SeekInLeaf(key)) return true;
  Pages& pages = *index_.pages_;
  if (!pages.sound_) return false;
  depth_ = 0;
  valid_ = false;
  page_ = 0;
  uint32_t page_number = pages.index_root_;
  for (;;) {
    const Page page = pages.Read(page_number);
    if (page.bytes == nullptr) return false;
    const int count = pages.CellCount(page);
    const InteriorKeys* keys = page.keys;
    // The first cell whose text is not below the key.
    int low = 0;
    int high = count;
    if (keys != nullptr) {
      // Most steps are settled by the texts' first eight bytes.
      const uint64_t head = HeadOf(key);
      while (low < high) {
        const int middle = (low + high) / 2;
        const uint64_t other = keys->heads[static_cast<size_t>(middle)];
        if (other != head ? other < head : keys->texts[static_cast<size_t>(middle)] < key) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
    } else if (!LowerBound(page, key, low, high)) {
      return false;
    }
    if (pages.IsLeaf(page)) {
      if (low < count) return Load(page, low);
      return Climb();
    }
    // The entries of the subtree left of cell `low` come before it.
    if (!Push(page_number, low)) return false;
    Pages::Cell cell;
    if (low == count) {
      page_number = pages.RightChild(page);
    } else if (keys != nullptr) {
      page_number = keys->children[static_cast<size_t>(low)];
    } else if (pages.ParseCell(page, low, false, cell)) {
      page_number = cell.child;
    } else {
      return Damaged();
    }
  }
}

bool DirectIndex::Cursor::Next() {
  if (!valid_) return false;
  // Every step must go forward in the index's order; in a damaged tree (a child that
  // points back, the same subtree twice) it could otherwise go round without end.
  previous_text_.assign(text_);
  const EntryKey previous = key_;
  if (!Step()) return false;
  const int order = text_.compare(previous_text_);
  if (!blob_ || order < 0 ||
      (order == 0 && (key_.rank < previous.rank ||
                      (key_.rank == previous.rank && key_.rowid <= previous.rowid)))) {
    return Damaged();
  }
  return true;
}

bool DirectIndex::Cursor::Step() {
  Pages& pages = *index_.pages_;
  const Page page = pages.Read(page_);
  if (page.bytes == nullptr) {
    valid_ = false;
    return false;
  }
  if (pages.IsLeaf(page)) {
    if (cell_ + 1 < pages.CellCount(page)) return Load(page, cell_ + 1);
    return Climb();
  }
  // On an interior entry: next is the first entry of the subtree on its right.
  const int next = cell_ + 1;
  if (!Push(page_, next)) return false;
  if (next == pages.CellCount(page)) return DescendLeftmost(pages.RightChild(page));
  Pages::Cell cell;
  if (!pages.ParseCell(page, next, false, cell)) return Damaged();
  return DescendLeftmost(cell.child);
}

}  // namespace corvane
