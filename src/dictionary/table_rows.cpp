#include "dictionary/table_rows.h"

#include <sqlite3.h>

#include <optional>
#include <string>

namespace corvane {

namespace {

// From a key on, in the order of the cursor's moves: the texts and bookmarks of one
// index (read from the index alone), and the rows; and one text of a row. By "src" and
// by "trg".
constexpr std::array<const char*, kTableRowsStatements> kSql = {
    "SELECT src, rowid FROM " CORVANE_DICTIONARY_TABLE " WHERE src >= ?1 ORDER BY src, src1, rowid",
    "SELECT trg, rowid FROM " CORVANE_DICTIONARY_TABLE " WHERE trg >= ?1 ORDER BY trg, trg1, rowid",
    "SELECT src, trg FROM " CORVANE_DICTIONARY_TABLE
    " WHERE src >= ?1 ORDER BY src, src1, rowid LIMIT ?2",
    "SELECT trg, src FROM " CORVANE_DICTIONARY_TABLE
    " WHERE trg >= ?1 ORDER BY trg, trg1, rowid LIMIT ?2",
    "SELECT src FROM " CORVANE_DICTIONARY_TABLE " WHERE rowid = ?1",
    "SELECT trg FROM " CORVANE_DICTIONARY_TABLE " WHERE rowid = ?1",
};
constexpr int kTextsFrom = 0;
constexpr int kRowsFrom = 2;
constexpr int kTextOf = 4;

// How many index texts below the prefix a probe steps over before it seeks the prefix
// itself: a step within a page costs a fraction of a seek from the root.
constexpr int kProbeSteps = 6;

std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* data = sqlite3_column_blob(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  return data == nullptr ? std::string_view()
                         : std::string_view(static_cast<const char*>(data), size);
}

// A walk through an index: a seek, then the entries after it in index order.
class StatementWalk {
 public:
  explicit StatementWalk(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementWalk() { sqlite3_reset(stmt_); }
  StatementWalk(const StatementWalk&) = delete;
  StatementWalk& operator=(const StatementWalk&) = delete;

  bool Seek(std::string_view key) {
    sqlite3_reset(stmt_);
    BindBytes(stmt_, 1, key);
    return Step();
  }
  bool Next() { return Step(); }
  std::string_view Text() const { return ColumnBytes(stmt_, 0); }
  int64_t Rowid() const { return sqlite3_column_int64(stmt_, 1); }
  bool failed() const { return rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }

 private:
  bool Step() {
    rc_ = sqlite3_step(stmt_);
    return rc_ == SQLITE_ROW;
  }

  sqlite3_stmt* stmt_;
  int rc_ = SQLITE_DONE;
};

// The same walk over the file's pages.
class DirectWalk {
 public:
  DirectWalk(DirectIndex& index, DirectIndex::Cursor& cursor) : index_(index), cursor_(cursor) {}
  bool Seek(std::string_view key) { return cursor_.Seek(key); }
  bool Next() { return cursor_.Next(); }
  std::string_view Text() const { return cursor_.Text(); }
  int64_t Rowid() const { return cursor_.Rowid(); }
  bool failed() const { return !index_.sound(); }

 private:
  DirectIndex& index_;
  DirectIndex::Cursor& cursor_;
};

// The first text from the key on settles whether the key is there, and the rows that
// hold it come first; the walk goes on to the first text not below the prefix, which
// settles whether one begins with it. Nullopt when the index is out of order: a seek of
// the prefix gave a text below it, and seeking again would go round for ever.
template <typename Walk>
std::optional<KeyPresence> WalkToPrefix(Walk& walk, std::string_view stored_key,
                                        std::string_view stored_prefix) {
  KeyPresence presence;
  bool from_key = true;  // the walk has not been moved on to the prefix
  bool on_row = walk.Seek(stored_key);
  for (int steps = 0; on_row; ++steps) {
    const std::string_view text = walk.Text();
    if (from_key && !presence.all_rows) {
      if (text == stored_key) {
        if (presence.rows.empty()) presence.rows.reserve(4);  // a key seldom has more rows
        presence.rows.push_back(walk.Rowid());
      } else {
        presence.all_rows = true;
      }
    }
    if (text >= stored_prefix) {
      presence.begins = text.starts_with(stored_prefix);
      break;
    }
    if (!from_key && steps == 0) return std::nullopt;
    if (steps == kProbeSteps) {
      from_key = false;
      steps = -1;
      on_row = walk.Seek(stored_prefix);
    } else {
      on_row = walk.Next();
    }
  }
  if (!on_row && from_key && !walk.failed()) presence.all_rows = true;
  presence.equal = !presence.rows.empty();
  return presence;
}

}  // namespace

TableRows::~TableRows() { Release(); }

void TableRows::Release() {
  for (sqlite3_stmt*& stmt : statements_) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
}

void TableRows::Note(StoreStatus status) const {
  if (read_status_.ok() && !status.ok()) read_status_ = std::move(status);
}

std::string_view TableRows::Text(std::string_view field) const {
  if (!cursor_.IsIndexed(FieldOfName(field))) Note(cursor_.LoadRow());
  return cursor_.Text(field);
}

void TableRows::NoteDamage() const {
  Note(cursor_.database()->FileName() +
       ": the dictionary is damaged: a page does not read as the file format lays it out");
}

sqlite3_stmt* TableRows::Statement(int which) {
  const auto& db = cursor_.database();
  if (db == nullptr || !db->is_open()) return nullptr;
  if (generation_ != db->generation()) {
    Release();
    generation_ = db->generation();
  }
  sqlite3_stmt*& stmt = statements_[which];
  if (stmt == nullptr &&
      sqlite3_prepare_v3(db->handle(), kSql[which], -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                         nullptr) != SQLITE_OK) {
    Note(db->ErrorMessage("reading the dictionary"));
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  return stmt;
}

void TableRows::VisitFrom(std::string_view stored_key, std::string_view source_field,
                          std::string_view target_field, size_t limit, const RowVisitor& visit) {
  const bool by_src = source_field == "src" && target_field == "trg";
  if (!by_src && !(source_field == "trg" && target_field == "src")) {
    DictionaryRows::VisitFrom(stored_key, source_field, target_field, limit, visit);
    return;
  }
  sqlite3_stmt* stmt = Statement(kRowsFrom + (by_src ? 0 : 1));
  if (stmt == nullptr) {
    DictionaryRows::VisitFrom(stored_key, source_field, target_field, limit, visit);
    return;
  }
  BindBytes(stmt, 1, stored_key);
  sqlite3_bind_int64(stmt, 2, limit == 0 ? -1 : static_cast<sqlite3_int64>(limit));
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!visit(ColumnBytes(stmt, 0), ColumnBytes(stmt, 1))) break;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Note(cursor_.database()->ErrorMessage("reading the dictionary"));
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

DirectIndex* TableRows::Direct() {
  const auto& db = cursor_.database();
  if (db == nullptr || !db->is_open() || !DirectIndex::CanRead(*db)) return nullptr;
  const uint32_t version = DirectIndex::DataVersion(*db);
  if (!direct_checked_ || direct_version_ != version || direct_generation_ != db->generation()) {
    // What was read of the file before holds no longer.
    direct_cursor_.reset();
    direct_ = DirectIndex::Open(*db, cursor_.IndexName());
    // One cursor for all probes: a probe near the last one starts from its leaf.
    if (direct_ != nullptr) direct_cursor_ = std::make_unique<DirectIndex::Cursor>(*direct_);
    direct_checked_ = true;
    direct_version_ = version;
    direct_generation_ = db->generation();
  }
  return direct_ != nullptr && direct_->sound() ? direct_.get() : nullptr;
}

KeyPresence TableRows::Probe(std::string_view stored_key, std::string_view stored_prefix,
                             std::string_view source_field) {
  const bool by_src = source_field == "src";
  if (!stored_prefix.starts_with(stored_key) || (!by_src && source_field != "trg")) {
    return DictionaryRows::Probe(stored_key, stored_prefix, source_field);
  }
  if (source_field == (cursor_.IndexName() == kSourceIndexName ? "src" : "trg")) {
    if (DirectIndex* direct = Direct()) {
      DirectWalk walk(*direct, *direct_cursor_);
      std::optional<KeyPresence> presence = WalkToPrefix(walk, stored_key, stored_prefix);
      if (presence && !walk.failed()) return *presence;
      // A page that did not read as the format lays it out, or entries out of order:
      // damage, even where SQLite, which reads them next for what it can give, sees
      // nothing wrong.
      if (walk.failed()) {
        NoteDamage();
      } else {
        Note(cursor_.database()->FileName() + ": the dictionary is damaged: its index \"" +
             cursor_.IndexName() + "\" is out of order");
      }
    }
  }
  sqlite3_stmt* stmt = Statement(kTextsFrom + (by_src ? 0 : 1));
  if (stmt == nullptr) return DictionaryRows::Probe(stored_key, stored_prefix, source_field);
  StatementWalk walk(stmt);
  std::optional<KeyPresence> presence = WalkToPrefix(walk, stored_key, stored_prefix);
  if (!presence || walk.failed()) {
    // Unknown: taken as present, so that the caller looks further rather than miss a row.
    Note(presence ? cursor_.database()->ErrorMessage("reading the dictionary")
                  : cursor_.database()->FileName() + ": the dictionary is damaged: its index \"" +
                        cursor_.IndexName() + "\" is out of order");
    presence = KeyPresence{};
    presence->equal = presence->begins = true;
  }
  return *presence;
}

std::string TableRows::TextOf(int64_t bookmark, std::string_view field) {
  if (DirectIndex* direct = Direct()) {
    if (std::optional<std::string> text = direct->RowText(bookmark, field)) return *text;
    if (!direct->sound()) NoteDamage();
  }
  const bool src = field == "src";
  sqlite3_stmt* stmt = src || field == "trg" ? Statement(kTextOf + (src ? 0 : 1)) : nullptr;
  if (stmt == nullptr) return DictionaryRows::TextOf(bookmark, field);
  sqlite3_bind_int64(stmt, 1, bookmark);
  std::string text;
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    text.assign(ColumnBytes(stmt, 0));
  } else {
    Note(cursor_.database()->ErrorMessage(rc == SQLITE_DONE ? "a row is missing"
                                                            : "reading the dictionary"));
  }
  sqlite3_reset(stmt);
  return text;
}

}  // namespace corvane
