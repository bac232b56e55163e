/*
 * Checks ScanRows against TableCursor, using the cursor as the reference for order. Scanned and
 * Walked read the same fixture rows through one index each and turn them into Visited values, so
 * the two lists can be compared as wholes. The other tests cover a visitor that ends the scan
 * early and a database that is already closed.
 */
#include "dictionary/row_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/table_cursor.h"
#include "support/dictionary_fixture.h"
#include "support/table_walk.h"

namespace corvane {
namespace {

using testing::DictionaryFixture;

// Holds its own strings, so the rows stay comparable after the scan or the cursor has moved on.
struct Visited {
  std::string src;
  std::string trg;
  int64_t src1;
  int64_t trg1;
  bool operator==(const Visited&) const = default;
};

std::vector<Visited> Scanned(DictionaryFixture& fixture, std::string_view index) {
  std::vector<Visited> rows;
  const StoreStatus status = ScanRows(*fixture.state.database, index, [&](const ScannedRow& row) {
    rows.push_back({std::string(row.src), std::string(row.trg), row.src1, row.trg1});
    return true;
  });
  EXPECT_TRUE(status.ok()) << status.message();
  return rows;
}

std::vector<Visited> Walked(DictionaryFixture& fixture, std::string_view index) {
  std::vector<Visited> rows;
  TableCursor cursor(fixture.state.database);
  cursor.SetIndex(index);
  testing::ForEachRow(cursor, [&] {
    rows.push_back({std::string(cursor.Text("src")), std::string(cursor.Text("trg")),
                    cursor.Rank("src1"), cursor.Rank("trg1")});
  });
  return rows;
}

// Equal texts and equal ranks, empty texts and a text that is a prefix of another: the
// scan must keep the cursor's order (text bytes, rank, then the order of storing).
TEST(ScanRowsTest, VisitsTheRowsInTheCursorsOrderOfEitherIndex) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("house", "haus", 2, 1);
  // This row and the next tie on source text and rank, so in the source index only the order of
  // storing puts heim before gebaeude.
  fixture.AddRow("house", "heim", 1, 1);
  fixture.AddRow("house", "gebaeude", 1, 3);
  fixture.AddRow("hous", "haus", 1, 2);
  fixture.AddRow("Zebra", "zebra", 1, 1);
  fixture.AddRow("", "leer", 1, 1);
  fixture.AddRow("\xE9t\xE9", "sommer", 1, 1);
  for (std::string_view index : {kSourceIndexName, kTargetIndexName}) {
    const std::vector<Visited> walked = Walked(fixture, index);
    // Without this count, two empty lists would agree and the comparison would prove nothing.
    ASSERT_EQ(walked.size(), 7u);
    EXPECT_EQ(Scanned(fixture, index), walked) << index;
  }
}

TEST(ScanRowsTest, StopsWhenTheVisitorSaysSo) {
  DictionaryFixture fixture(kGerman);
  for (const char* word : {"a", "b", "c"}) fixture.AddRow(word, word, 1);
  int visits = 0;
  EXPECT_TRUE(ScanRows(*fixture.state.database, kSourceIndexName, [&](const ScannedRow&) {
                // The first visit gives 1 < 2 and goes on, the second gives 2 < 2 and stops before
                // the third row. Stopping this way still counts as success.
                return ++visits < 2;
              }).ok());
  EXPECT_EQ(visits, 2);
}

TEST(ScanRowsTest, AClosedDictionaryGivesAnErrorNamingTheFile) {
  DictionaryFixture fixture(kGerman);
  fixture.state.database->Close();
  const StoreStatus status =
      ScanRows(*fixture.state.database, kSourceIndexName, [](const ScannedRow&) { return true; });
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("engger.dic"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace corvane
