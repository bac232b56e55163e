// The dictionary's index and table read straight from the file agree with SQLite's own
// reading of them, in every shape the file format allows the matcher to meet.
#include "dictionary/direct_index.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/translation_fixture.h"

namespace corvane {
namespace {

using ::corvane::testing::TempFolder;

// The schema as the program creates it.
std::string Schema() {
  // The three statements are joined with semicolons so that the one sqlite3_exec call behind Exec
  // runs them in turn, the table before the two indexes on it.
  return std::string(kCreateTableSql) + ";" + std::string(kCreateSourceIndexSql) + ";" +
         std::string(kCreateTargetIndexSql) + ";";
}

// One row to insert: MakeFile writes rank to src1 and gives every row the same trg1, so entries
// with equal trg are told apart by rowid alone.
struct Row {
  std::string src;
  std::string trg;
  int rank = 1;
  bool src_as_text = false;  // stored as TEXT rather than BLOB
};

// A failed ASSERT returns from this helper only. The caller goes on, with the failure recorded,
// which is why the message carries the statement.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql;
}

// A dictionary file made with raw SQL, so that page size, reserved bytes, journal mode
// and value types can be what the test needs.
std::filesystem::path MakeFile(const std::filesystem::path& path, const std::vector<Row>& rows,
                               int page_size = 4096, int reserved = 0,
                               const std::string& schema = Schema(), bool wal = false) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  Exec(db, std::string("PRAGMA page_size = ").append(std::to_string(page_size)));
  if (reserved > 0) {
    int bytes = reserved;
    EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes), SQLITE_OK);
  }
  // The journal mode is kept in the file's header, so the file is still a WAL one when a test
  // opens it again.
  if (wal) Exec(db, "PRAGMA journal_mode = WAL");
  Exec(db, schema);
  // One transaction around all inserts spares a commit, with its wait for the disk, for each of up
  // to some twenty thousand rows.
  Exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  EXPECT_EQ(
      sqlite3_prepare_v2(db, "INSERT INTO perevodka (src, trg, src1, trg1) VALUES (?, ?, ?, 1)", -1,
                         &insert, nullptr),
      SQLITE_OK);
  for (const Row& row : rows) {
    // SQLite sorts every TEXT value before every BLOB whatever its bytes, so the type bound here
    // decides where the row stands in the index.
    if (row.src_as_text) {
      sqlite3_bind_text(insert, 1, row.src.data(), static_cast<int>(row.src.size()),
                        SQLITE_TRANSIENT);
    } else {
      // An empty text is bound by a non-null pointer and a length of 0, which stores an empty
      // BLOB. A null pointer would store NULL instead.
      sqlite3_bind_blob(insert, 1, row.src.empty() ? "" : row.src.data(),
                        static_cast<int>(row.src.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_blob(insert, 2, row.trg.data(), static_cast<int>(row.trg.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, row.rank);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // The statement must be reset before the next row's values can be bound to it.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

// One index entry as SQL reports it. The blob flag is kept because the direct cursor is expected
// to pass over entries stored as TEXT.
struct Entry {
  std::string text;
  int64_t rowid;
  bool blob;
};

// The index as SQLite orders it.
std::vector<Entry> IndexBySql(DictionaryDatabase& db, const char* text_field) {
  // The rank column is the field's name with a 1 after it, src1 for src. Ordering by text, rank
  // and rowid repeats the key order of a two-column index, whose entries end in the rowid, so even
  // equal texts have one definite order.
  const std::string field = text_field;
  const std::string rank = field + "1";
  const std::string sql = "SELECT " + field + ", rowid, typeof(" + field +
                          ") = 'blob' FROM perevodka ORDER BY " + field + ", " + rank + ", rowid";
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
  std::vector<Entry> entries;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // For a BLOB of length zero SQLite returns a null pointer, from which a std::string may not be
    // built, hence the empty literal.
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    entries.push_back(Entry{std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, 0)),
                            sqlite3_column_int64(stmt, 1), sqlite3_column_int(stmt, 2) != 0});
  }
  sqlite3_finalize(stmt);
  return entries;
}

// Random texts of a few letters, some long enough to spill onto overflow pages.
std::vector<Row> RandomRows(int count, unsigned seed, size_t long_every = 0) {
  // The fixed seed gives the same rows in every run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    Row row;
    // With long_every at 7, rows 0, 7, 14 and so on get 600 to 5599 bytes and the others 1 to 12.
    // The test for zero comes first because a remainder by zero is undefined.
    const size_t length =
        long_every != 0 && i % long_every == 0 ? 600 + random() % 5000 : 1 + random() % 12;
    // So few letters make shared beginnings and equal short texts common. The two bytes above 0x7f
    // show up a comparison that takes bytes as signed.
    for (size_t c = 0; c < length; ++c)
      row.src += static_cast<char>("abcde \xe4\xff"[random() % 8]);
    row.trg = std::string("t").append(std::to_string(i));
    row.rank = 1 + static_cast<int>(random() % 3);
    rows.push_back(row);
    // About one row in four gets a twin with the same src and the next higher rank, so seeks must
    // find the first of several equal texts.
    if (random() % 4 == 0) rows.push_back(Row{row.src, row.trg + "b", row.rank + 1});
  }
  return rows;
}

class DirectIndexTest : public ::testing::Test {
 protected:
  std::shared_ptr<DictionaryDatabase> OpenFile(const std::filesystem::path& path) {
    auto db = std::make_shared<DictionaryDatabase>();
    const StoreStatus opened = db->Open(path);
    EXPECT_TRUE(opened.ok()) << opened.message();
    return db;
  }

  // Checks seeks at many keys, the walks after them and the rows' texts against SQLite.
  void ExpectAgreement(DictionaryDatabase& db, const char* index_name, const char* text_field) {
    // The expected order is read by SQL first; everything after it is compared with this list.
    const std::vector<Entry> entries = IndexBySql(db, text_field);
    ReadSession session(db);
    ASSERT_TRUE(db.Execute("SELECT count(*) FROM sqlite_schema").ok());  // takes the read lock
    ASSERT_TRUE(DirectIndex::CanRead(db));
    std::unique_ptr<DirectIndex> index = DirectIndex::Open(db, index_name);
    ASSERT_NE(index, nullptr);

    // The edges: the empty key, which stands before every BLOB, a single zero byte, and a key
    // close to the upper end. The zero byte needs the counted constructor, as a literal would end
    // at it.
    std::vector<std::string> keys = {"", std::string(1, '\0'), "\xff\xff\xff\xff"};
    std::mt19937 random(99);
    // The stride keeps the sample to 300 entries at most: 3750 entries give a step of 1 + 12 = 13
    // and so 289 samples, six keys each.
    for (size_t i = 0; i < entries.size(); i += 1 + entries.size() / 300) {
      const std::string& text = entries[i].text;
      std::string changed = text;
      // Raising the last byte gives a key just above the text, except that 0xff wraps round to 0
      // and gives one below it. Both are useful keys.
      if (!changed.empty()) changed.back() = static_cast<char>(changed.back() + 1);
      // Each key after one above it too: a seek may start from the leaf it stands on,
      // and the rows of one text may begin on an earlier leaf.
      for (const std::string& k :
           {text, text.substr(0, text.size() / 2), text + "a", changed, text, changed}) {
        keys.push_back(k);
      }
    }
    // One cursor serves all the keys, so whatever it keeps from one seek is put to the test by the
    // next.
    DirectIndex::Cursor cursor(*index);
    for (const std::string& key : keys) {
      // The answer wanted is the first BLOB entry not below the key. std::string compares bytes as
      // unsigned, as SQLite does for BLOBs, so a plain >= is the right order.
      auto expected = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry& e) { return e.blob && e.text >= key; });
      bool on_row = cursor.Seek(key);
      // The list and the cursor advance together for up to 12 entries, enough to cross leaves on
      // small pages. Where the list ends, the cursor must report its end too.
      for (int step = 0; step < 12; ++step, ++expected) {
        if (expected == entries.end()) {
          EXPECT_FALSE(on_row) << "past the end after key of " << key.size() << " bytes";
          break;
        }
        ASSERT_TRUE(on_row) << "key of " << key.size() << " bytes, step " << step;
        EXPECT_EQ(cursor.Text(), expected->text);
        EXPECT_EQ(cursor.Rowid(), expected->rowid);
        on_row = cursor.Next();
      }
    }
    // The whole index from its first BLOB text on, entry by entry.
    auto first_blob =
        std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.blob; });
    size_t walked = 0;
    for (bool on = cursor.Seek(""); on; on = cursor.Next()) {
      // This stops the walk before it indexes past the list, should the cursor yield too many
      // entries; the count after the loop catches too few.
      ASSERT_LT(first_blob + walked, entries.end());
      EXPECT_EQ(cursor.Rowid(), first_blob[walked].rowid);
      ++walked;
    }
    EXPECT_EQ(walked, static_cast<size_t>(entries.end() - first_blob));

    // TableCursor takes a shared_ptr, but the database belongs to the caller. The empty deleter
    // lends it without closing it here.
    TableCursor rows(std::shared_ptr<DictionaryDatabase>(&db, [](DictionaryDatabase*) {}));
    for (size_t i = 0; i < entries.size(); i += 1 + entries.size() / 200) {
      ASSERT_TRUE(rows.SetBookmark(entries[i].rowid));
      EXPECT_EQ(index->RowText(entries[i].rowid, "src"), std::string(rows.Text("src")));
      EXPECT_EQ(index->RowText(entries[i].rowid, "trg"), std::string(rows.Text("trg")));
    }
    // Rowids here run from 1 up to the number of rows, so this one is absent. A missing row must
    // give no value and must not count as damage, which the next check confirms.
    EXPECT_EQ(index->RowText(987654321, "trg"), std::nullopt);
    EXPECT_TRUE(index->sound());
  }

  TempFolder folder_;
};

TEST_F(DirectIndexTest, DeepTreesOfSmallPagesAgree) {
  // 512 bytes is the smallest page SQLite allows. Few entries fit on one, so some thousands of
  // rows need several levels of pages.
  auto db = OpenFile(MakeFile(folder_ / "small.dic", RandomRows(3000, 1), 512));
  ExpectAgreement(*db, "src-ind1", "src");
  ExpectAgreement(*db, "trg-ind1", "trg");
}

TEST_F(DirectIndexTest, TextsOnOverflowPagesAgree) {
  // On 1024-byte pages an index entry keeps at most 230 bytes in its cell, so every seventh text,
  // of 600 bytes or more, runs on to overflow pages.
  auto db = OpenFile(MakeFile(folder_ / "long.dic", RandomRows(1500, 2, 7), 1024));
  ExpectAgreement(*db, "src-ind1", "src");
}

TEST_F(DirectIndexTest, LargePagesAgree) {
  // 65536 is the largest page size and does not fit the header's two-byte field, which holds 1 in
  // its place. Even the 5599-byte texts stay within a page here.
  auto db = OpenFile(MakeFile(folder_ / "large.dic", RandomRows(20000, 3, 500), 65536));
  ExpectAgreement(*db, "src-ind1", "src");
}

TEST_F(DirectIndexTest, PagesWithReservedBytesAgree) {
  const std::filesystem::path path =
      MakeFile(folder_ / "reserved.dic", RandomRows(1500, 8, 5), 1024, 40);
  // Byte 20 of the file header holds the reserved count. Without this check a setting that did not
  // take would leave the test running on ordinary pages. With it, 1024 - 40 = 984 bytes of each
  // page are usable.
  EXPECT_EQ(static_cast<unsigned char>(::corvane::testing::ReadFileBytes(path)[20]), 40);
  auto db = OpenFile(path);
  ExpectAgreement(*db, "src-ind1", "src");
  ExpectAgreement(*db, "trg-ind1", "trg");
}

TEST_F(DirectIndexTest, TextsStoredAsTextLieBelowEveryKey) {
  std::vector<Row> rows = RandomRows(800, 4);
  for (int i = 0; i < 40; ++i)
    rows.push_back(Row{std::string("text").append(std::to_string(i)), "x", 1, true});
  // The empty BLOB is the lowest entry a seek can reach: an empty key must land on it, past the 40
  // TEXT entries.
  rows.push_back(Row{"", "empty", 1});
  auto db = OpenFile(MakeFile(folder_ / "mixed.dic", rows, 1024));
  ExpectAgreement(*db, "src-ind1", "src");
}

TEST_F(DirectIndexTest, AnEmptyDictionaryHasNoEntries) {
  auto db = OpenFile(MakeFile(folder_ / "empty.dic", {}));
  ReadSession session(*db);
  ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
  std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, "src-ind1");
  ASSERT_NE(index, nullptr);
  DirectIndex::Cursor cursor(*index);
  // The index of an empty table still has a root page, without entries. Opening it succeeds, the
  // seek finds nothing, and neither result marks the index as unsound.
  EXPECT_FALSE(cursor.Seek(""));
  EXPECT_EQ(index->RowText(1, "src"), std::nullopt);
  EXPECT_TRUE(index->sound());
}

TEST_F(DirectIndexTest, ReadsOnlyInsideAReadTransaction) {
  auto db = OpenFile(MakeFile(folder_ / "locks.dic", RandomRows(10, 5)));
  EXPECT_FALSE(DirectIndex::CanRead(*db));
  EXPECT_EQ(DirectIndex::Open(*db, "src-ind1"), nullptr);
  {
    ReadSession session(*db);
    ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
    EXPECT_TRUE(DirectIndex::CanRead(*db));
  }
  EXPECT_FALSE(DirectIndex::CanRead(*db));
  // A write of its own pending: the file does not hold it yet.
  ASSERT_TRUE(db->Begin().ok());
  ASSERT_TRUE(db->Execute("INSERT INTO perevodka (src, trg) VALUES (x'61', x'62')").ok());
  EXPECT_FALSE(DirectIndex::CanRead(*db));
  db->Rollback();
}

TEST_F(DirectIndexTest, FilesItCannotReadAreLeftToSqlite) {
  struct Case {
    const char* name;
    std::string schema;
    bool wal;
  };
  // Each case breaks something the direct reader relies on: all pages in the main file, a rank
  // after the text, ascending byte order, an entry for every row, or a rowid at the end of the
  // entry.
  const Case cases[] = {
      {"wal.dic", Schema(), true},
      {"one-field.dic",
       "CREATE TABLE perevodka (src BLOB NOT NULL, trg BLOB NOT NULL, src1 INTEGER NOT NULL"
       " DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0); CREATE INDEX \"src-ind1\" ON perevodka "
       "(src);",
       false},
      {"descending.dic",
       "CREATE TABLE perevodka (src BLOB NOT NULL, trg BLOB NOT NULL, src1 INTEGER NOT NULL"
       " DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0);"
       " CREATE INDEX \"src-ind1\" ON perevodka (src DESC, src1);",
       false},
      {"nocase.dic",
       "CREATE TABLE perevodka (src BLOB NOT NULL, trg BLOB NOT NULL, src1 INTEGER NOT NULL"
       " DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0);"
       " CREATE INDEX \"src-ind1\" ON perevodka (src COLLATE NOCASE, src1);",
       false},
      {"partial.dic",
       "CREATE TABLE perevodka (src BLOB NOT NULL, trg BLOB NOT NULL, src1 INTEGER NOT NULL"
       " DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0);"
       " CREATE INDEX \"src-ind1\" ON perevodka (src, src1) WHERE src1 > 1;",
       false},
      {"no-rowid.dic",
       "CREATE TABLE perevodka (src BLOB NOT NULL, trg BLOB NOT NULL, src1 INTEGER NOT NULL"
       " DEFAULT 0, trg1 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (src, trg)) WITHOUT ROWID;"
       " CREATE INDEX \"src-ind1\" ON perevodka (src, src1);",
       false},
  };
  for (const Case& c : cases) {
    auto db = OpenFile(MakeFile(folder_ / c.name, RandomRows(50, 6), 4096, 0, c.schema, c.wal));
    // The read transaction is open here, so a null result comes from the file's shape and not from
    // a missing lock.
    ReadSession session(*db);
    ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
    EXPECT_EQ(DirectIndex::Open(*db, "src-ind1"), nullptr) << c.name;
  }
}

// Through the matcher's view: a translation run holds a read session, and a change made
// between runs is seen by the next one.
TEST_F(DirectIndexTest, TableRowsSeesChangesMadeBetweenRuns) {
  auto db = OpenFile(MakeFile(folder_ / "runs.dic", RandomRows(2000, 7)));
  TableCursor cursor(db);
  StoreStatus read_status;
  // The same TableRows serves both sessions, so nothing it kept from the first may answer in the
  // second.
  TableRows rows(cursor, read_status);
  const std::string key = EncodeEntry("zebra", kEnglish);
  const std::string prefix = EncodeEntry("zebra ", kEnglish);
  {
    ReadSession session(*db);
    rows.Probe(key, prefix, "src");  // the first probe takes the read lock
    EXPECT_FALSE(rows.Probe(key, prefix, "src").equal);
  }
  // The row is added after the first session has ended and before the second begins.
  cursor.AddNew();
  cursor.SetText("src", key);
  cursor.SetText("trg", EncodeEntry("Zebra", kGerman));
  ASSERT_TRUE(cursor.Update().ok());
  {
    ReadSession session(*db);
    rows.Probe(key, prefix, "src");
    const KeyPresence presence = rows.Probe(key, prefix, "src");
    ASSERT_TRUE(presence.equal);
    EXPECT_EQ(DecodeEntry(rows.TextOf(presence.rows.front(), "trg"), kGerman), "Zebra");
  }
  EXPECT_TRUE(read_status.ok()) << read_status.message();
}

// The dictionaries corvane-cli makes, extends and compacts are read from their pages:
// a change of how they are created or opened that turned the direct reader off would
// pass every other test, only slower.
TEST_F(DirectIndexTest, TheProgramsOwnDictionariesAreReadDirectly) {
  const std::filesystem::path home = folder_ / "home";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(folder_ / "config");
  const testing::CliRunner cli(home, folder_ / "config");
  testing::WriteFileBytes(folder_ / "in.tsv", "house\tHaus\nwater\tWasser\n");
  // The order matters: import makes the dictionary, and add and compact then work on what the step
  // before left.
  const std::vector<std::vector<std::string>> steps = {
      {"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()},
      {"add", "--lang", "ger", "tree", "Baum"},
      {"compact", "--lang", "ger"},
  };
  for (const std::vector<std::string>& step : steps) {
    const testing::CliResult result = cli.Run(step);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    // The file is opened anew after each command, and the connection is closed at the end of the
    // round, before the next command runs.
    auto db = OpenFile(home / "engger.dic");
    TableCursor cursor(db);
    for (const auto& [index, field] :
         {std::pair{kSourceIndexName, "src"}, std::pair{kTargetIndexName, "trg"}}) {
      SCOPED_TRACE(step.front() + ", " + std::string(index));
      ASSERT_TRUE(cursor.SetIndex(index));
      StoreStatus read_status;
      TableRows rows(cursor, read_status);
      ReadSession session(*db);
      // Both words come from the import, the first step, so they must be found after every later
      // step as well.
      const std::string key = field == std::string("src") ? EncodeEntry("water", kEnglish)
                                                          : EncodeEntry("wasser", kGerman);
      EXPECT_TRUE(rows.Probe(key, key + " ", field).equal);
      // A correct answer could also have come through SQLite; only this check tells the two ways
      // apart. It follows the probe because the probe takes the read lock.
      EXPECT_TRUE(rows.ReadsPagesDirectly());
    }
  }
}

// A dictionary file whose pages were damaged after it was written (a bad disk, a cut
// copy, a crafted file) is read without any access outside the pages and without an
// endless walk: seeks, walks and row reads give some answer or nothing, never a crash.
TEST_F(DirectIndexTest, DamagedPagesNeverReadOutsideThePages) {
  // Every 97th text is long, so there are overflow chains to damage as well as tree pages.
  const std::filesystem::path original =
      MakeFile(folder_ / "sound.dic", RandomRows(2000, 11, 97), 512);
  const std::string bytes = testing::ReadFileBytes(original);
  ASSERT_GT(bytes.size(), 4096u);
  std::mt19937 random(2024);
  int opened = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::string damaged = bytes;
    // Page 1 keeps its schema so that the file still opens; the b-tree pages do not.
    const int hits = 1 + static_cast<int>(random() % 40);
    for (int h = 0; h < hits; ++h) {
      // Page 1 is bytes 0 to 511, so positions start at 512. The size check above also keeps the
      // divisor from being zero.
      const size_t at = 512 + random() % (damaged.size() - 512);
      // Every third trial writes 0xff, which drives counts, offsets and page numbers towards their
      // largest values; the others write random bytes.
      damaged[at] = static_cast<char>(trial % 3 == 0 ? 0xff : random());
    }
    const std::filesystem::path path = folder_ / ("damaged" + std::to_string(trial) + ".dic");
    testing::WriteFileBytes(path, damaged);
    auto db = std::make_shared<DictionaryDatabase>();
    if (!db->Open(path).ok()) continue;
    ReadSession session(*db);
    ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
    for (const char* index_name : {"src-ind1", "trg-ind1"}) {
      std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, index_name);
      // Refusing a damaged index is a valid outcome, so the trial goes on with the other one.
      if (index == nullptr) continue;
      ++opened;
      DirectIndex::Cursor cursor(*index);
      for (const char* key : {"", "a", "abc", "d e", "\xe4\xff", "\xff\xff\xff"}) {
        bool on = cursor.Seek(key);
        for (int step = 0; on && step < 50; ++step) {
          // A rowid from a damaged entry can be any number. It is looked up all the same, and the
          // results are ignored because no particular answer is expected.
          const int64_t rowid = cursor.Rowid();
          index->RowText(rowid, "src");
          index->RowText(rowid, "trg");
          on = cursor.Next();
        }
      }
      size_t walked = 0;
      // The cap is far above the roughly 2500 entries of the undamaged file, so pages linked in a
      // ring cannot keep the test running.
      for (bool on = cursor.Seek(""); on && walked < 10000; on = cursor.Next()) ++walked;
    }
  }
  // Had every file or index been refused, the loops would have tested nothing and still passed.
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace corvane
