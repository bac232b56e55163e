// translate and add over a dictionary the import made and a test then damaged where the
// command reads or writes: the first read or write that meets the damage ends the
// command with a status other than 0 and a message naming the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/entry_codec.h"
#include "languages/language_catalogue.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"
#include "support/translation_fixture.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

constexpr size_t kPageSize = 4096;

constexpr const char kWords[] =
    "house\tHaus\n"
    "tree\tBaum\n"
    "water\tWasser\n"
    "green\tgruen\n"
    "green house\tGewaechshaus\n";

// The first page of each b-tree, as the schema names them.
struct Roots {
  uint32_t table = 0;
  uint32_t source_index = 0;
  uint32_t target_index = 0;
};

Roots RootsOf(const std::filesystem::path& path) {
  Roots roots;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT name, rootpage FROM sqlite_schema", -1, &stmt, nullptr),
            SQLITE_OK);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const auto page = static_cast<uint32_t>(sqlite3_column_int(stmt, 1));
    if (name == "perevodka") roots.table = page;
    if (name == "src-ind1") roots.source_index = page;
    if (name == "trg-ind1") roots.target_index = page;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return roots;
}

// The bytes of the file and where its b-trees begin; the damage changes the bytes.
using Damage = std::function<void(std::string& bytes, const Roots& roots)>;

void ZeroPage(std::string& bytes, uint32_t page) {
  ASSERT_LE(page * kPageSize, bytes.size());
  std::fill_n(bytes.begin() + (page - 1) * kPageSize, kPageSize, '\0');
}

// Every cell pointer of a page pointing at its last byte: no cell fits there.
void PointCellsPastTheirPage(std::string& bytes, uint32_t page) {
  auto* start = reinterpret_cast<unsigned char*>(bytes.data()) + (page - 1) * kPageSize;
  const int cells = start[3] * 256 + start[4];
  ASSERT_GT(cells, 0);
  for (int i = 0; i < cells; ++i) {
    start[8 + 2 * i] = (kPageSize - 1) >> 8;
    start[9 + 2 * i] = (kPageSize - 1) & 0xff;
  }
}

// The source index's entry of `word`, a BLOB of `size` bytes, with a payload one byte
// longer than its fields: SQLite takes the rowid from the payload's last byte, the file's
// format puts it after the rank.
void LengthenIndexEntry(std::string& bytes, const std::string& word) {
  const std::string stored = EncodeEntry(word, kEnglish);
  // Payload: header size 4, a BLOB, rank 1 (type 9), a one-byte rowid (type 1).
  const std::string header = {static_cast<char>(4), static_cast<char>(12 + 2 * stored.size()),
                              '\x09', '\x01'};
  const size_t at = bytes.find(header + stored);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(bytes.find(header + stored, at + 1), std::string::npos);
  ASSERT_GT(at, 0u);
  bytes[at - 1] = static_cast<char>(bytes[at - 1] + 1);
}

// The commands that meet a damage: translating English into German reads the source
// index and the table, German into English the target index and the table; add reads the
// source index and writes the table and both indexes.
enum Meets { kTranslate = 1, kTranslateReverse = 2, kAdd = 4 };

struct Case {
  const char* name;
  Damage damage;
  int met_by;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"the source index's page zeroed",
       [](std::string& bytes, const Roots& roots) { ZeroPage(bytes, roots.source_index); },
       kTranslate | kAdd},
      {"the target index's page zeroed",
       [](std::string& bytes, const Roots& roots) { ZeroPage(bytes, roots.target_index); },
       kTranslateReverse | kAdd},
      {"the table's page zeroed",
       [](std::string& bytes, const Roots& roots) { ZeroPage(bytes, roots.table); },
       kTranslate | kTranslateReverse | kAdd},
      {"the source index's cells pointing past their page",
       [](std::string& bytes, const Roots& roots) {
         PointCellsPastTheirPage(bytes, roots.source_index);
       },
       kTranslate | kAdd},
      {"the file cut in the middle of the source index",
       [](std::string& bytes, const Roots& roots) {
         bytes.resize((roots.source_index - 1) * kPageSize + kPageSize / 2);
       },
       kTranslate | kTranslateReverse | kAdd},
      // SQLite reads the missing end of the page as zeros and finds nothing wrong; the
      // pages read directly do. The entries at the page's end are lost.
      {"the file cut in the middle of its last page, the target index's",
       [](std::string& bytes, const Roots& roots) {
         ASSERT_EQ(bytes.size(), roots.target_index * kPageSize);
         bytes.resize(bytes.size() - kPageSize / 2);
       },
       kTranslateReverse},
      {"an index entry longer than its fields",
       [](std::string& bytes, const Roots&) { LengthenIndexEntry(bytes, "water"); }, kTranslate},
  };
  return cases;
}

class DamageReportingTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    path_ = testing::WriteDictionary(home_, kGerman, kWords);
    sound_ = ReadFileBytes(path_);
    roots_ = RootsOf(path_);
    ASSERT_EQ(static_cast<unsigned char>(sound_[16]) * 256 + static_cast<unsigned char>(sound_[17]),
              static_cast<int>(kPageSize));
    WriteFileBytes(folder_ / "text.txt", "the green house by the water and the tree\n");
    WriteFileBytes(folder_ / "german.txt", "das Haus am Wasser und der Baum\n");
  }

  // The sound dictionary damaged as `damage` says.
  void Damaged(const Damage& damage) {
    std::string bytes = sound_;
    damage(bytes, roots_);
    WriteFileBytes(path_, bytes);
  }

  std::filesystem::path path_;
  std::string sound_;
  Roots roots_;
};

void ExpectDamageReported(const CliResult& result) {
  EXPECT_GT(result.exit_status, 0) << result.out;
  EXPECT_NE(result.exit_status, 134) << result.err;
  EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
}

TEST_F(DamageReportingTest, TranslateAndAddOverTheSoundDictionarySucceed) {
  const CliResult translated = cli_.Run({"translate", "--lang", "ger"}, folder_ / "text.txt");
  EXPECT_EQ(translated.exit_status, 0) << translated.err;
  EXPECT_NE(translated.out.find("wasser"), std::string::npos) << translated.out;
  const CliResult reversed =
      cli_.Run({"translate", "--lang", "ger", "--reverse"}, folder_ / "german.txt");
  EXPECT_EQ(reversed.exit_status, 0) << reversed.err;
  EXPECT_NE(reversed.out.find("Water"), std::string::npos) << reversed.out;
  const CliResult added = Run({"add", "--lang", "ger", "water", "Gewaesser"});
  EXPECT_EQ(added.exit_status, 0) << added.err;
}

TEST_F(DamageReportingTest, TranslateReportsDamageItMeets) {
  for (const Case& damage : Cases()) {
    SCOPED_TRACE(damage.name);
    if (damage.met_by & kTranslate) {
      Damaged(damage.damage);
      ExpectDamageReported(cli_.Run({"translate", "--lang", "ger"}, folder_ / "text.txt"));
    }
    if (damage.met_by & kTranslateReverse) {
      Damaged(damage.damage);
      ExpectDamageReported(
          cli_.Run({"translate", "--lang", "ger", "--reverse"}, folder_ / "german.txt"));
    }
  }
}

TEST_F(DamageReportingTest, AddReportsDamageItMeets) {
  for (const Case& damage : Cases()) {
    if (!(damage.met_by & kAdd)) continue;
    SCOPED_TRACE(damage.name);
    Damaged(damage.damage);
    ExpectDamageReported(Run({"add", "--lang", "ger", "house", "Gebaeude"}));
  }
}

}  // namespace
}  // namespace corvane
