// Dictionaries made by the import and then damaged on purpose: a cell whose sizes add up
// past 2^64, a record header whose field sizes wrap, a file cut short. Reading them
// must never leave the pages, abort or walk without end; it gives what can be read or
// says the file is damaged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/direct_index.h"
#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "languages/language_catalogue.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"
#include "support/translation_fixture.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// A value of the file format's variable-length integers in its nine-byte form: 56 bits
// in eight bytes of seven, then eight bits.
std::string NineByteVarint(uint64_t value) {
  std::string bytes;
  for (int group = 0; group < 8; ++group) {
    bytes.push_back(static_cast<char>(0x80 | ((value >> (57 - 7 * group)) & 0x7f)));
  }
  bytes.push_back(static_cast<char>(value & 0xff));
  return bytes;
}

// The serial type of a BLOB of `size` bytes; the largest even type is 2^64 - 2, a BLOB
// of 2^63 - 7 bytes.
constexpr uint64_t kHugeBlobType = ~uint64_t{0} - 1;
// A BLOB type of 2^63 - 12 bytes: two of them and a 20-byte header add up to 2^64 - 4.
constexpr uint64_t kWrappingBlobType = ~uint64_t{0} - 11;

// Overwrites the one place where `pattern` occurs in `bytes` with `replacement`.
void Patch(std::string& bytes, const std::string& pattern, const std::string& replacement) {
  const size_t at = bytes.find(pattern);
  ASSERT_NE(at, std::string::npos) << "pattern not in the file";
  ASSERT_EQ(bytes.find(pattern, at + 1), std::string::npos) << "pattern found twice";
  bytes.replace(at, replacement.size(), replacement);
}

constexpr const char kWords[] =
    "house\tHaus\n"
    "tree\tBaum\n"
    "internationalization\tInternationalisierung\n"
    "water\tWasser\n"
    "green house\tGewaechshaus\n";

// The row stored last in the source index: a text of 1100 bytes of 0xff, too long to
// stay on its leaf page, so that its index entry continues on an overflow page.
const std::string kLongText(1100, '\xff');

class DamagedDictionaryTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    path_ = testing::WriteDictionary(home_, kGerman, kWords);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO perevodka (src, trg, src1, trg1) VALUES (?1, x'78', "
                                 "1, 1)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    BindBytes(insert, 1, kLongText);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    long_rowid_ = sqlite3_last_insert_rowid(db);
    sqlite3_close(db);
    ASSERT_LT(long_rowid_, 128);  // its rowid is one byte of type 1
  }

  // The index entry of the long row with a header whose two text sizes add up, with the
  // header, to 2^64 - 4: its rowid would be read four bytes before the payload.
  void DamageLongIndexEntry() {
    std::string bytes = ReadFileBytes(path_);
    // Header size 5; BLOB of 1100 bytes (2212 as a varint); rank 1 (type 9); rowid type 1.
    const std::string header = std::string("\x05\x91\x24\x09\x01", 5) + kLongText.substr(0, 8);
    Patch(bytes, header,
          std::string(1, 20) + NineByteVarint(kWrappingBlobType) +
              NineByteVarint(kWrappingBlobType) + "\x06");
    WriteFileBytes(path_, bytes);
  }

  // The table record of "internationalization" with a header of two fields of
  // 2^63 - 7 bytes each: the second would begin 7 bytes into the payload, the first
  // past its end.
  void DamageRecordOfLongWord() {
    std::string bytes = ReadFileBytes(path_);
    const std::string src = EncodeEntry("internationalization", kEnglish);
    ASSERT_EQ(src.size(), 20u);
    // Header size 5; BLOBs of 20 and 21 bytes; ranks 1 and 1.
    Patch(bytes, std::string("\x05\x34\x36\x09\x09", 5) + src,
          std::string(1, 21) + NineByteVarint(kHugeBlobType) + NineByteVarint(kHugeBlobType) +
              "\x09\x09");
    WriteFileBytes(path_, bytes);
  }

  CliResult Translate(const std::string& text) {
    WriteFileBytes(folder_ / "text.txt", text);
    return cli_.Run({"translate", "--lang", "ger"}, folder_ / "text.txt");
  }

  std::filesystem::path path_;
  int64_t long_rowid_ = 0;
};

// A run that ended by itself, not by a signal or a sanitizer's report.
void ExpectCleanEnd(const CliResult& result) {
  EXPECT_GE(result.exit_status, 0) << result.err;
  EXPECT_NE(result.exit_status, 134) << result.err;
  EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << result.err;
}

TEST_F(DamagedDictionaryTest, AnIndexEntryWhoseSizesWrapIsNotReadAndTheReaderGivesUp) {
  DamageLongIndexEntry();
  auto db = testing::OpenDictionary(path_);
  ReadSession session(*db);
  ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
  std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, kSourceIndexName);
  ASSERT_NE(index, nullptr);
  DirectIndex::Cursor cursor(*index);
  int walked = 0;
  for (bool on = cursor.Seek(""); on; on = cursor.Next()) {
    EXPECT_NE(cursor.Rowid(), long_rowid_);
    ++walked;
  }
  EXPECT_EQ(walked, 5);  // the sound entries before it
  EXPECT_FALSE(index->sound());
  EXPECT_FALSE(cursor.Seek(kLongText));
}

// An index entry whose payload is one byte longer than its fields: SQLite reads the
// rowid from the payload's end, so a reader that took it after the rank would give
// another row than SQLite does. Such an entry is damage.
TEST_F(DamagedDictionaryTest, AnIndexEntryLongerThanItsFieldsIsDamage) {
  const std::string water = EncodeEntry("water", kEnglish);
  std::string bytes = ReadFileBytes(path_);
  // Payload 10: header size 4, a BLOB of 5 bytes, rank 1 (type 9), rowid 4 (type 1).
  Patch(bytes, std::string("\x0a\x04\x16\x09\x01", 5) + water, "\x0b");
  WriteFileBytes(path_, bytes);

  auto db = testing::OpenDictionary(path_);
  ReadSession session(*db);
  int64_t sqlite_rowid = -1;
  {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(),
                                 "SELECT src, rowid FROM perevodka INDEXED BY \"src-ind1\" "
                                 "ORDER BY src, src1, rowid",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const char* text = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
      if (std::string(text, sqlite3_column_bytes(stmt, 0)) == water) {
        sqlite_rowid = sqlite3_column_int64(stmt, 1);
      }
    }
    sqlite3_finalize(stmt);
  }
  ASSERT_NE(sqlite_rowid, 4) << "SQLite reads the rowid from the payload's end";
  std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, kSourceIndexName);
  ASSERT_NE(index, nullptr);
  DirectIndex::Cursor cursor(*index);
  const bool found = cursor.Seek(water) && cursor.Text() == water;
  EXPECT_FALSE(found && index->sound()) << "read as row " << cursor.Rowid();
}

// SQLite's rules for files that may be damaged or made elsewhere: pages are read into
// buffers of its own (a damaged record read from a map of the file can run past the
// map's end, which no check of ours sees), and each page's cell sizes are checked as it
// is loaded.
TEST_F(DamagedDictionaryTest, DictionariesAreReadAsFilesThatMayBeDamaged) {
  auto db = testing::OpenDictionary(path_);
  for (const auto& [pragma, expected] :
       {std::pair{"PRAGMA mmap_size", 0}, std::pair{"PRAGMA cell_size_check", 1}}) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(), pragma, -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), expected) << pragma;
    sqlite3_finalize(stmt);
  }
}

TEST_F(DamagedDictionaryTest, ARecordWhoseFieldSizesWrapIsNotRead) {
  DamageRecordOfLongWord();
  auto db = testing::OpenDictionary(path_);
  ReadSession session(*db);
  ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
  std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, kSourceIndexName);
  ASSERT_NE(index, nullptr);
  DirectIndex::Cursor cursor(*index);
  ASSERT_TRUE(cursor.Seek(EncodeEntry("internationalization", kEnglish)));
  const int64_t rowid = cursor.Rowid();
  EXPECT_EQ(index->RowText(rowid, "trg"), std::nullopt);
  EXPECT_FALSE(index->sound());
}

TEST_F(DamagedDictionaryTest, TheMatchersViewFallsBackToSqliteOverDamagedCells) {
  DamageRecordOfLongWord();
  auto db = testing::OpenDictionary(path_);
  TableCursor table(db);
  StoreStatus read_status;
  TableRows rows(table, read_status);
  ReadSession session(*db);
  const std::string key = EncodeEntry("internationalization", kEnglish);
  const KeyPresence presence = rows.Probe(key, key + " ", "src");
  ASSERT_TRUE(presence.equal);
  ASSERT_EQ(presence.rows.size(), 1u);
  rows.TextOf(presence.rows.front(), "trg");
  // SQLite reads the same record and says what is wrong with the file.
  EXPECT_FALSE(read_status.ok());
  EXPECT_NE(read_status.message().find("engger.dic"), std::string::npos) << read_status.message();
}

TEST_F(DamagedDictionaryTest, TranslatingOverDamagedCellsEndsCleanly) {
  // Every translation of two words reads the last entry of the leaf it stands on.
  // What can be read is translated; the damage is reported by the file's name.
  DamageLongIndexEntry();
  CliResult result = Translate("the green house by the water\n");
  ExpectCleanEnd(result);
  EXPECT_EQ(result.exit_status, 4);
  EXPECT_NE(result.out.find("wasser"), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
  DamageRecordOfLongWord();
  result = Translate("internationalization of the house\n");
  ExpectCleanEnd(result);
  EXPECT_EQ(result.exit_status, 4);
  EXPECT_NE(result.out.find("haus"), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
}

// The table's cell of "green house" (rowid 5) moved into the page's free space with a
// nine-byte payload size, its last byte continued: the search by rowid skips every
// continued byte and reads the rowid 5 after them, the reading of the cell stops after
// nine and reads 127. A look-up of row 5 then gives a row that says it is row 127.
TEST_F(DamagedDictionaryTest, AWalkThatReadsRowsWholeEndsWhereTheTableGivesAnotherRow) {
  std::string bytes = ReadFileBytes(path_);
  constexpr size_t kPageSize = 4096;
  ASSERT_EQ(static_cast<unsigned char>(bytes[16]) * 256 + static_cast<unsigned char>(bytes[17]),
            static_cast<int>(kPageSize));
  auto* page = reinterpret_cast<unsigned char*>(bytes.data()) + kPageSize;  // the table's root
  ASSERT_EQ(page[0], 13) << "the table is one leaf";
  const std::string src = EncodeEntry("green house", kEnglish);
  // The cell: payload size, rowid 5, the record's header of 5 bytes, then src.
  size_t cell = std::string::npos;
  for (size_t at = bytes.find(src); at != std::string::npos; at = bytes.find(src, at + 1)) {
    if (at >= kPageSize + 7 && at < 2 * kPageSize && bytes[at - 6] == 5 && bytes[at - 5] == 5) {
      cell = at - 7 - kPageSize;
    }
  }
  ASSERT_NE(cell, std::string::npos);
  const size_t payload = page[cell];
  ASSERT_LT(payload, 0x80u);
  std::string moved(8, '\x80');
  moved += static_cast<char>(0x80 | payload);
  moved += '\x7f';
  moved.append(reinterpret_cast<const char*>(page + cell + 2), payload);
  const int cells = page[3] * 256 + page[4];
  const size_t content = page[5] * 256 + page[6];
  const size_t at = content - moved.size() - 8;
  ASSERT_GT(at, 8u + 2 * cells);
  std::copy(moved.begin(), moved.end(), page + at);
  bool pointed = false;
  for (int i = 0; i < cells; ++i) {
    if (static_cast<size_t>(page[8 + 2 * i] * 256 + page[9 + 2 * i]) == cell) {
      page[8 + 2 * i] = static_cast<unsigned char>(at >> 8);
      page[9 + 2 * i] = static_cast<unsigned char>(at & 0xff);
      pointed = true;
    }
  }
  ASSERT_TRUE(pointed);
  WriteFileBytes(path_, bytes);

  auto db = testing::OpenDictionary(path_);
  TableCursor cursor(db);
  constexpr int kTableRows = 6;
  for (const std::string_view index : {kSourceIndexName, kTargetIndexName}) {
    SCOPED_TRACE(std::string(index));
    cursor.SetIndex(index);
    for (const bool forward : {true, false}) {
      StoreStatus failure;  // the first read that failed
      auto read = [&failure](StoreStatus status) {
        if (failure.ok()) failure = std::move(status);
      };
      int steps = 0;
      for (read(forward ? cursor.MoveFirst() : cursor.MoveLast()); cursor.HasRow() && steps <= 100;
           read(forward ? cursor.MoveNext() : cursor.MovePrevious())) {
        read(cursor.LoadRow());  // the whole row, as a listing reads it
        ++steps;
      }
      SCOPED_TRACE(forward ? "forward" : "backward");
      EXPECT_LE(steps, kTableRows);
      EXPECT_NE(failure.message().find("engger.dic: the dictionary is damaged"), std::string::npos)
          << failure.message();
    }
  }
}

// Made-up English words and German ones, one row each, as many as asked for.
std::string ManyRows(int rows) {
  std::mt19937 random(5);
  auto word = [&random](int letters) {
    std::string text;
    for (int i = 0; i < letters; ++i) text.push_back(static_cast<char>('a' + random() % 26));
    return text;
  };
  std::string tsv;
  for (int i = 0; i < rows; ++i) {
    tsv += word(3 + static_cast<int>(random() % 8)) + std::to_string(i) + '\t' +
           word(3 + static_cast<int>(random() % 10)) + '\n';
  }
  return tsv;
}

size_t LineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class DamagedWalkTest : public testing::CliTest {
 protected:
  // A dictionary of `rows` rows imported by corvane-cli; its bytes.
  std::string Import(int rows) {
    WriteFileBytes(folder_ / "in.tsv", ManyRows(rows));
    const CliResult result =
        Run({"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    return ReadFileBytes(path_);
  }

  std::filesystem::path path_ = home_ / "engger.dic";
};

TEST_F(DamagedWalkTest, ExportOfACutFileEndsWithEveryRowOrAnErrorNamingTheFile) {
  constexpr int kRows = 20000;
  const std::string bytes = Import(kRows);
  const CliResult sound[2] = {Run({"export", "--lang", "ger"}),
                              Run({"export", "--lang", "ger", "--reverse"})};
  for (const size_t cut : {1, 100}) {
    WriteFileBytes(path_, std::string_view(bytes).substr(0, bytes.size() - cut));
    for (const bool reverse : {false, true}) {
      std::vector<std::string> arguments = {"export", "--lang", "ger"};
      if (reverse) arguments.push_back("--reverse");
      // Killed when it writes far more than the rows.
      const CliResult result = cli_.Run(arguments, "/dev/null", 4 * sound[reverse].out.size());
      SCOPED_TRACE(std::to_string(cut) + (reverse ? " bytes cut, reverse" : " bytes cut"));
      ASSERT_GE(result.exit_status, 0) << "killed after " << LineCount(result.out) << " rows";
      EXPECT_LE(LineCount(result.out), static_cast<size_t>(kRows));
      // A damaged byte SQLite does not notice may change a text, never the rows given.
      if (result.exit_status == 0) {
        EXPECT_EQ(LineCount(result.out), static_cast<size_t>(kRows));
      } else {
        EXPECT_EQ(result.exit_status, 4) << result.err;
        EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
      }
    }
  }
}

// Both ways through both indexes of copies damaged at random places after the schema,
// reading each row whole as a listing does: every walk ends, at the last row or with an
// error naming the file.
TEST_F(DamagedWalkTest, CursorWalksOverDamagedIndexesEnd) {
  constexpr int kRows = 1000;
  const std::string bytes = Import(kRows);
  std::mt19937 random(11);
  int errors = 0;
  for (int trial = 0; trial < 40; ++trial) {
    std::string damaged = bytes;
    for (int hit = 0; hit < 1 + trial % 8; ++hit) {
      damaged[4096 + random() % (damaged.size() - 4096)] = static_cast<char>(random());
    }
    const std::filesystem::path path = folder_ / ("damaged" + std::to_string(trial) + ".dic");
    WriteFileBytes(path, damaged);
    auto db = std::make_shared<DictionaryDatabase>();
    if (!db->Open(path).ok()) continue;
    TableCursor cursor(db);
    for (const std::string_view index : {kSourceIndexName, kTargetIndexName}) {
      cursor.SetIndex(index);
      StoreStatus failure;  // the first read that failed
      auto read = [&failure](StoreStatus status) {
        if (failure.ok()) failure = std::move(status);
      };
      int forward = 0;
      for (read(cursor.MoveFirst()); cursor.HasRow() && forward <= 2 * kRows;
           read(cursor.MoveNext())) {
        read(cursor.LoadRow());
        cursor.Text("src");
        cursor.Text("trg");
        ++forward;
      }
      int backward = 0;
      for (read(cursor.MoveLast()); cursor.HasRow() && backward <= 2 * kRows;
           read(cursor.MovePrevious())) {
        read(cursor.LoadRow());
        cursor.Text("src");
        cursor.Text("trg");
        ++backward;
      }
      SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::string(index));
      EXPECT_LE(forward, 2 * kRows);
      EXPECT_LE(backward, 2 * kRows);
      if (!failure.ok()) {
        ++errors;
        EXPECT_NE(failure.message().find(path.filename().string()), std::string::npos)
            << failure.message();
      }
    }
  }
  EXPECT_GT(errors, 0);
}

// A file edited by hand may hold a text as a number or as TEXT, a rank as a text or a
// real: a walk steps from each value as SQLite holds it and gives every row once.
TEST_F(DamagedWalkTest, WalksOverValuesOfOtherTypesGiveEveryRowOnce) {
  Import(40);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    for (const char* sql : {"UPDATE perevodka SET src = 5, trg = 7 WHERE rowid = 3",
                            "UPDATE perevodka SET src = 'text', trg = 2.5 WHERE rowid = 7",
                            "UPDATE perevodka SET src1 = 'first', trg1 = 1.25 WHERE rowid = 11",
                            "UPDATE perevodka SET src = x'', src1 = 9e300 WHERE rowid = 13"}) {
      ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
  }
  auto db = testing::OpenDictionary(path_);
  TableCursor cursor(db);
  for (const auto& [index, order] : {std::pair{kSourceIndexName, "src, src1, rowid"},
                                     std::pair{kTargetIndexName, "trg, trg1, rowid"}}) {
    SCOPED_TRACE(std::string(index));
    std::vector<int64_t> expected;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db->handle(),
                           ("SELECT rowid FROM perevodka ORDER BY " + std::string(order)).c_str(),
                           -1, &stmt, nullptr),
        SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) expected.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    ASSERT_EQ(expected.size(), 40u);

    cursor.SetIndex(index);
    std::vector<int64_t> forward;
    StoreStatus read = cursor.MoveFirst();
    for (; read && cursor.HasRow() && forward.size() <= 80; read = cursor.MoveNext()) {
      read = cursor.LoadRow();  // the whole row, as a listing reads it
      if (!read) break;
      forward.push_back(cursor.GetBookmark());
    }
    EXPECT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(forward, expected);
    std::vector<int64_t> backward;
    read = cursor.MoveLast();
    for (; read && cursor.HasRow() && backward.size() <= 80; read = cursor.MovePrevious()) {
      read = cursor.LoadRow();
      if (!read) break;
      backward.push_back(cursor.GetBookmark());
    }
    EXPECT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(backward, std::vector<int64_t>(expected.rbegin(), expected.rend()));
  }
}

// Every child of the index's root made to point to its first child: a walk through the
// tree would give that subtree's entries again and again, far more than the table holds.
TEST_F(DamagedWalkTest, AWalkOfTheDirectReaderNeverGivesAnEntryTwice) {
  constexpr int kRows = 20000;
  std::string bytes = Import(kRows);
  uint32_t root = 0;
  {
    auto db = testing::OpenDictionary(path_);
    TableCursor probe(db);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(),
                                 "SELECT rootpage FROM sqlite_schema WHERE name = 'src-ind1'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    root = static_cast<uint32_t>(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
  }
  constexpr size_t kPageSize = 4096;
  ASSERT_EQ(static_cast<unsigned char>(bytes[16]) * 256 + static_cast<unsigned char>(bytes[17]),
            static_cast<int>(kPageSize));
  auto* page = reinterpret_cast<unsigned char*>(bytes.data()) + (root - 1) * kPageSize;
  ASSERT_EQ(page[0], 2) << "the index's root is an interior page";
  const int cells = page[3] * 256 + page[4];
  ASSERT_GT(cells, 2);
  auto child_at = [page](size_t offset) { return page + offset; };
  const size_t first = page[12] * 256 + page[13];
  for (int cell = 0; cell < cells; ++cell) {
    const size_t at = page[12 + 2 * cell] * 256 + page[13 + 2 * cell];
    std::copy(child_at(first), child_at(first) + 4, child_at(at));
  }
  std::copy(child_at(first), child_at(first) + 4, child_at(8));  // the right child
  WriteFileBytes(path_, bytes);

  auto db = testing::OpenDictionary(path_);
  ReadSession session(*db);
  ASSERT_TRUE(db->Execute("SELECT count(*) FROM sqlite_schema").ok());
  std::unique_ptr<DirectIndex> index = DirectIndex::Open(*db, kSourceIndexName);
  ASSERT_NE(index, nullptr);
  DirectIndex::Cursor cursor(*index);
  int walked = 0;
  for (bool on = cursor.Seek(""); on && walked <= 10 * kRows; on = cursor.Next()) ++walked;
  EXPECT_LT(walked, kRows);
  EXPECT_FALSE(index->sound());
}

}  // namespace
}  // namespace corvane
