/*
 * Drives TableCursor over a new dictionary file on disk and checks the order of rows, seeks,
 * moves, edits, deletes and what other cursors and connections see of them. Rows go in through a
 * separate cursor, so the cursor under test begins without a position of its own. Cursors share
 * the fixture's database object, and some tests reach past them to close it, reopen it or query
 * its SQLite handle. The last test works without a cursor: it opens unusable files and compares
 * their bytes before and after.
 */
#include "dictionary/table_cursor.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Filled by position: both texts, then the row's rank among equal sources and its rank among equal
// targets. {"dog", "hund", 2, 1} is thus the second "dog" and the first "hund".
struct RowValues {
  std::string src;
  std::string trg;
  int src1;
  int trg1;
};

class TableCursorTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a database that
  // was not created.
  void SetUp() override {
    db_ = std::make_shared<DictionaryDatabase>();
    ASSERT_TRUE(db_->Create(folder_ / "engger.dic").ok());
  }

  // Writes one row through a cursor that lives only for this call and returns the row's bookmark,
  // which can be read after Update because the cursor then stands on the new row. A failure is
  // reported with EXPECT, since ASSERT cannot be used in a function that returns a value.
  Bookmark Add(const RowValues& row) {
    TableCursor cursor(db_);
    cursor.AddNew();
    cursor.SetText("src", row.src);
    cursor.SetText("trg", row.trg);
    cursor.SetRank("src1", row.src1);
    cursor.SetRank("trg1", row.trg1);
    StoreStatus status = cursor.Update();
    EXPECT_TRUE(status.ok()) << status.message();
    return cursor.GetBookmark();
  }

  // The rows from the first to the last in the cursor's order, as "src/trg".
  static std::vector<std::string> Forward(TableCursor& cursor) {
    std::vector<std::string> rows;
    StoreStatus read = cursor.MoveFirst();
    // The status of each move replaces the last one, so a failed read ends the loop and is
    // reported below instead of passing for the end of the table. A complete walk leaves the
    // cursor past the end, so callers must position it again.
    for (; read && !cursor.Eof(); read = cursor.MoveNext()) {
      rows.push_back(std::string(cursor.Text("src")) + "/" + std::string(cursor.Text("trg")));
    }
    EXPECT_TRUE(read.ok()) << read.message();
    return rows;
  }

  // Declared before db_ and so destroyed after it: the fixture lets go of the database before the
  // folder.
  TempFolder folder_;
  std::shared_ptr<DictionaryDatabase> db_;
};

TEST_F(TableCursorTest, EqualTextsLieTogetherRankOneFirstInEitherIndex) {
  Add({"dog", "hund", 2, 1});
  Add({"cat", "katze", 1, 1});
  Add({"dog", "rude", 3, 1});
  Add({"dog", "koeter", 1, 2});
  Add({"ant", "hund", 1, 2});

  TableCursor cursor(db_);
  // Ordered by source, then by src1: the three "dog" rows come as koeter (1), hund (2), rude (3),
  // although they were added as 2, 3, 1.
  EXPECT_EQ(Forward(cursor), (std::vector<std::string>{"ant/hund", "cat/katze", "dog/koeter",
                                                       "dog/hund", "dog/rude"}));
  ASSERT_TRUE(cursor.SetIndex("trg-ind1"));
  EXPECT_STREQ(cursor.IndexName(), "trg-ind1");
  // Now the target leads and trg1 decides between equals: "dog/hund" has 1 and "ant/hund" 2, so
  // "dog" comes before "ant" here.
  EXPECT_EQ(Forward(cursor), (std::vector<std::string>{"dog/hund", "ant/hund", "cat/katze",
                                                       "dog/koeter", "dog/rude"}));
  // "src" names a field, not an index. The refusal must leave the current index in force.
  EXPECT_FALSE(cursor.SetIndex("src"));
  EXPECT_STREQ(cursor.IndexName(), "trg-ind1");
}

TEST_F(TableCursorTest, SeekFindsFirstRowNotLessThanTheKey) {
  Add({"cat", "katze", 1, 1});
  Add({"dog", "hund", 2, 1});
  Add({"dog", "koeter", 1, 1});
  // The first byte, 0xE0, is negative where char is signed. The row sorts last only if bytes are
  // compared as unsigned, which the "doh" case below depends on.
  Add({std::string("\xE0\x01", 2), "high", 1, 1});

  TableCursor cursor(db_);
  struct Case {
    std::string key;
    bool found;
    std::string src;
    std::string trg;
  };
  const std::vector<Case> cases = {
      {"dog", true, "dog", "koeter"},     // exact: rank 1 of the text
      {"d", true, "dog", "koeter"},       // between texts: the next one
      {"", true, "cat", "katze"},         // before everything
      {"cat", true, "cat", "katze"},      // the very first row
      {"doh", true, "\xE0\x01", "high"},  // byte order, codes above 127 last
      {"\xFF", false, "", ""},            // greater than every text
  };
  // One cursor serves all the cases, so each seek also has to replace the outcome of the one
  // before. The case without a match must stay last, as the checks after the loop start from its
  // position.
  for (const Case& c : cases) {
    // Finding nothing is no error: the status stays ok, and NoMatch and HasRow tell the outcome.
    EXPECT_TRUE(cursor.Seek(c.key).ok());
    EXPECT_EQ(cursor.NoMatch(), !c.found) << c.key;
    EXPECT_EQ(cursor.HasRow(), c.found) << c.key;
    EXPECT_EQ(cursor.Text("src"), c.src) << c.key;
    EXPECT_EQ(cursor.Text("trg"), c.trg) << c.key;
  }
  // After a failed seek the cursor is past the end; the flag survives moves.
  EXPECT_TRUE(cursor.Eof());
  // One step back from past the end lands on the last row. NoMatch still speaks of the seek, so it
  // cannot be used to ask whether there is a row now; HasRow does that.
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_TRUE(cursor.NoMatch());
  EXPECT_EQ(cursor.Text("trg"), "high");
}

TEST_F(TableCursorTest, MovesStopAtBothEndsAndComeBack) {
  Add({"a", "1", 1, 1});
  Add({"b", "2", 1, 1});
  Add({"c", "3", 1, 1});
  TableCursor cursor(db_);

  EXPECT_TRUE(cursor.MoveLast().ok());
  EXPECT_EQ(cursor.Text("src"), "c");
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_TRUE(cursor.Eof());
  EXPECT_FALSE(cursor.Bof());
  EXPECT_FALSE(cursor.HasRow());
  EXPECT_EQ(cursor.Text("src"), "");
  EXPECT_TRUE(cursor.MoveNext().ok());  // stays past the end
  EXPECT_TRUE(cursor.Eof());
  // Two moves went past the end, yet one step back reaches "c": the surplus moves are not counted.
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_EQ(cursor.Text("src"), "c");

  EXPECT_TRUE(cursor.MoveFirst().ok());
  EXPECT_EQ(cursor.Text("src"), "a");
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_TRUE(cursor.Bof());
  EXPECT_FALSE(cursor.Eof());
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_TRUE(cursor.Bof());
  // The same holds at the front: after two moves before the first row, one MoveNext gives "a".
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_EQ(cursor.Text("src"), "a");
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_EQ(cursor.Text("src"), "b");
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_EQ(cursor.Text("src"), "a");
}

// Without rows both end flags hold at once, and moves and seeks still succeed. Edit and Delete
// need a current row, so they are the calls that fail.
TEST_F(TableCursorTest, EmptyTableIsAtBothEnds) {
  TableCursor cursor(db_);
  EXPECT_TRUE(cursor.MoveFirst().ok());
  EXPECT_TRUE(cursor.Bof());
  EXPECT_TRUE(cursor.Eof());
  EXPECT_FALSE(cursor.HasRow());
  EXPECT_TRUE(cursor.MoveLast().ok());
  EXPECT_TRUE(cursor.Bof() && cursor.Eof());
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_FALSE(cursor.HasRow());
  EXPECT_TRUE(cursor.Seek("x").ok());
  EXPECT_TRUE(cursor.NoMatch());
  EXPECT_FALSE(cursor.Edit().ok());
  EXPECT_FALSE(cursor.Delete().ok());
}

TEST_F(TableCursorTest, BookmarksReturnToTheRow) {
  Add({"a", "1", 1, 1});
  Bookmark b = Add({"b", "2", 1, 1});
  Add({"b", "3", 2, 1});
  TableCursor cursor(db_);
  EXPECT_TRUE(cursor.Seek("b").ok());
  // Both "b" rows match the key; the seek stops at rank 1, which is the bookmarked one.
  ASSERT_EQ(cursor.GetBookmark(), b);
  EXPECT_TRUE(cursor.MoveFirst().ok());
  ASSERT_TRUE(cursor.SetBookmark(b).ok());
  EXPECT_EQ(cursor.Text("trg"), "2");
  EXPECT_TRUE(cursor.MoveNext().ok());  // moves go on from the bookmarked row
  EXPECT_EQ(cursor.Text("trg"), "3");
  ASSERT_TRUE(cursor.SetBookmark(b).ok());
  ASSERT_TRUE(cursor.Delete().ok());
  EXPECT_TRUE(cursor.SetBookmark(b).ok());  // a row that is gone is no failure
  // The status alone does not show that the row is gone; a caller has to ask HasRow after
  // SetBookmark.
  EXPECT_FALSE(cursor.HasRow());
}

TEST_F(TableCursorTest, EditUpdateChangesTheRowAndItsPlace) {
  Add({"a", "1", 1, 1});
  Bookmark b = Add({"b", "2", 1, 1});
  Add({"c", "3", 1, 1});
  TableCursor cursor(db_);
  ASSERT_TRUE(cursor.SetBookmark(b).ok());
  ASSERT_TRUE(cursor.Edit().ok());
  EXPECT_TRUE(cursor.SetText("src", "d"));
  EXPECT_TRUE(cursor.SetRank("src1", 7));
  // An unknown field name is refused without ending the edit: the Update below still stores the
  // other two values.
  EXPECT_FALSE(cursor.SetText("rank", "x"));
  EXPECT_EQ(cursor.Text("src"), "d");  // the buffer is what the fields show
  ASSERT_TRUE(cursor.Update().ok());
  // The bookmark belongs to the row, not to its place: it stays the same though the source went
  // from "b" to "d".
  EXPECT_EQ(cursor.GetBookmark(), b);
  EXPECT_EQ(cursor.Rank("src1"), 7);
  // The edit never set trg1, so the stored 1 has to survive the write.
  EXPECT_EQ(cursor.Rank("trg1"), 1);
  // The row now sorts after "c", and moves start from that new place. From the old place between
  // "a" and "c" this step would have given "a".
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_EQ(cursor.Text("src"), "c");
  EXPECT_EQ(Forward(cursor), (std::vector<std::string>{"a/1", "c/3", "d/2"}));

  // Setting outside an edit does nothing.
  EXPECT_FALSE(cursor.SetRank("src1", 9));
  // The earlier Update ended the edit, so a second one has nothing to write and is refused.
  EXPECT_FALSE(cursor.Update().ok());
}

TEST_F(TableCursorTest, AddNewStandsOnTheNewRowAndMovesContinueFromIt) {
  Add({"a", "1", 1, 1});
  Add({"c", "3", 1, 1});
  TableCursor cursor(db_);
  cursor.AddNew();
  cursor.SetText("src", "b");
  cursor.SetText("trg", "2");
  cursor.SetRank("src1", 1);
  // The cursor had no position before; the write puts it on "b", between "a" and "c", which is why
  // the next move gives "c".
  ASSERT_TRUE(cursor.Update().ok());
  EXPECT_EQ(cursor.Text("src"), "b");
  EXPECT_EQ(cursor.Rank("trg1"), 0);  // a field not written keeps its default
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_EQ(cursor.Text("src"), "c");
}

TEST_F(TableCursorTest, DeleteLeavesTheCursorBetweenItsNeighbours) {
  Add({"a", "1", 1, 1});
  Add({"b", "2", 1, 1});
  Add({"c", "3", 1, 1});
  TableCursor cursor(db_);
  EXPECT_TRUE(cursor.Seek("b").ok());
  // The position outlives the row as a gap between "a" and "c". MoveNext then gives "c", skipping
  // nothing.
  ASSERT_TRUE(cursor.Delete().ok());
  EXPECT_FALSE(cursor.HasRow());
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_EQ(cursor.Text("src"), "c");
  EXPECT_TRUE(cursor.Seek("c").ok());
  ASSERT_TRUE(cursor.Delete().ok());
  // The deleted "c" was the last row, so forward from the gap is the end, and back from there is
  // "a".
  EXPECT_TRUE(cursor.MoveNext().ok());
  EXPECT_TRUE(cursor.Eof());
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_EQ(cursor.Text("src"), "a");
  // This removes the last remaining row; the moves after it have to cope with a table that became
  // empty under the cursor.
  ASSERT_TRUE(cursor.Delete().ok());
  EXPECT_TRUE(cursor.MovePrevious().ok());
  EXPECT_TRUE(cursor.Bof());
  EXPECT_TRUE(cursor.MoveFirst().ok());
  EXPECT_TRUE(cursor.Eof() && cursor.Bof());
}

TEST_F(TableCursorTest, TwoCursorsKeepTheirOwnPositions) {
  for (const char* text : {"a", "b", "c", "d"}) Add({text, text, 1, 1});
  TableCursor editor(db_);
  // Both cursors use the same connection, so only what each one keeps for itself can hold their
  // positions apart.
  TableCursor matcher(db_);
  EXPECT_TRUE(editor.Seek("b").ok());
  EXPECT_TRUE(matcher.Seek("d").ok());
  EXPECT_EQ(editor.Text("src"), "b");
  // The matcher writes and wanders; the editor's row and its next move stay.
  ASSERT_TRUE(matcher.Edit().ok());
  matcher.SetRank("src1", 5);
  ASSERT_TRUE(matcher.Update().ok());
  EXPECT_TRUE(matcher.MoveFirst().ok());
  // The index is each cursor's own as well: the editor goes on in source order.
  matcher.SetIndex("trg-ind1");
  EXPECT_TRUE(matcher.MoveLast().ok());
  EXPECT_EQ(editor.Text("src"), "b");
  EXPECT_TRUE(editor.MoveNext().ok());
  EXPECT_EQ(editor.Text("src"), "c");
  EXPECT_TRUE(editor.MoveNext().ok());
  // The editor has reached "d", whose rank the matcher changed from 1 to 5, so the value is read
  // from the table after the write.
  EXPECT_EQ(editor.Rank("src1"), 5);  // sees the other cursor's committed write

  // A row deleted by the other cursor: moves still go from where it was.
  EXPECT_TRUE(editor.Seek("b").ok());
  matcher.SetIndex("src-ind1");
  EXPECT_TRUE(matcher.Seek("b").ok());
  ASSERT_TRUE(matcher.Delete().ok());
  // The editor's row "b" no longer exists, yet its next row is "c": the move needs the old place,
  // not the old row.
  EXPECT_TRUE(editor.MoveNext().ok());
  EXPECT_EQ(editor.Text("src"), "c");
}

TEST_F(TableCursorTest, WritesReachTheFileAndSurviveReopening) {
  Add({"a", "1", 1, 1});
  TableCursor cursor(db_);
  EXPECT_TRUE(cursor.Seek("a").ok());
  // Reopening replaces the connection while the cursor is still in use, so nothing tied to the old
  // one may be used afterwards.
  ASSERT_TRUE(db_->Reopen().ok());
  // The cursor prepares its statements again on the new connection.
  EXPECT_TRUE(cursor.MoveFirst().ok());
  EXPECT_EQ(cursor.Text("trg"), "1");
  cursor.Close();
  db_->Close();
  // With the database closed, a read fails and leaves no row, rather than showing the one read
  // earlier.
  EXPECT_FALSE(cursor.MoveFirst().ok());
  EXPECT_FALSE(cursor.HasRow());

  // A separate database object reads the file anew, so the count comes from what was stored on
  // disk.
  DictionaryDatabase again;
  ASSERT_TRUE(again.Open(folder_ / "engger.dic").ok());
  EXPECT_EQ(again.RowCount(), 1);
}

TEST_F(TableCursorTest, ClosedDatabaseGivesNoRowsAndRefusesWrites) {
  Add({"a", "1", 1, 1});
  TableCursor cursor(db_);
  db_->Close();
  StoreStatus read = cursor.MoveFirst();
  EXPECT_FALSE(cursor.HasRow());
  EXPECT_FALSE(read.ok());
  // The message still names the file after the close, so a user with several dictionaries can tell
  // which one failed.
  EXPECT_NE(read.message().find("engger.dic"), std::string::npos) << read.message();
  cursor.AddNew();
  cursor.SetText("src", "b");
  // AddNew and SetText only fill the buffer; the closed database shows itself when Update tries to
  // write.
  StoreStatus status = cursor.Update();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("engger.dic"), std::string::npos) << status.message();
}

// SQLite compares blobs byte by byte, without a collation or text encoding, which keeps codes
// above 127 in plain byte order.
TEST_F(TableCursorTest, StoredTextsAreBlobs) {
  Add({"a", "1", 1, 1});
  // The handle is borrowed from db_, so the test finalizes its own statement but must not close
  // the connection.
  sqlite3* raw = db_->handle();
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(raw, "SELECT typeof(src), typeof(trg) FROM perevodka", -1, &stmt, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "blob");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "blob");
  sqlite3_finalize(stmt);
}

TEST_F(TableCursorTest, AReadSessionHoldsOneTransactionAndKeepsItsWrites) {
  Add({"a", "1", 1, 1});
  TableCursor cursor(db_);
  {
    // The session lasts until the closing brace. The second connection and its reader are declared
    // later and so are destroyed first, before the session ends.
    ReadSession session(*db_);
    EXPECT_TRUE(db_->InTransaction());
    EXPECT_TRUE(cursor.Seek("a").ok());
    ASSERT_TRUE(cursor.HasRow());
    ASSERT_TRUE(cursor.Edit().ok());
    cursor.SetRank("src1", 4);
    ASSERT_TRUE(cursor.Update().ok());
    // Another connection sees the write only when the session ends.
    auto other = std::make_shared<DictionaryDatabase>();
    ASSERT_TRUE(other->Open(folder_ / "engger.dic").ok());
    TableCursor reader(other);
    EXPECT_TRUE(reader.MoveFirst().ok());
    // The rank is still the 1 from Add, although Update has already succeeded with 4 on the first
    // connection.
    EXPECT_EQ(reader.Rank("src1"), 1);
  }
  EXPECT_FALSE(db_->InTransaction());
  auto other = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(other->Open(folder_ / "engger.dic").ok());
  TableCursor reader(other);
  EXPECT_TRUE(reader.MoveFirst().ok());
  EXPECT_EQ(reader.Rank("src1"), 4);
}

TEST(DictionaryDatabaseTest, UnusableFilesAreReportedByNameAndNeverWritten) {
  TempFolder folder;
  const std::string garbage = "This is not a database at all, just some text.\n";
  WriteFileBytes(folder / "engger.dic", garbage);
  {
    DictionaryDatabase db;
    StoreStatus status = db.Open(folder / "engger.dic");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), (folder / "engger.dic").string() + ": not a dictionary database");
    EXPECT_FALSE(db.is_open());
  }
  // A refused Open must leave the user's file byte for byte as it was.
  EXPECT_EQ(ReadFileBytes(folder / "engger.dic"), garbage);

  // A real SQLite database without the table.
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "engrus.dic").c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE other (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
  }
  // Read after the raw connection is closed, so the bytes are the finished file and any later
  // difference would come from Open.
  const std::string before = ReadFileBytes(folder / "engrus.dic");
  DictionaryDatabase db;
  StoreStatus status = db.Open(folder / "engrus.dic");
  EXPECT_EQ(status.message(), (folder / "engrus.dic").string() + ": holds no table \"perevodka\"");
  EXPECT_EQ(ReadFileBytes(folder / "engrus.dic"), before);

  // A missing file is not created by opening it.
  status = db.Open(folder / "engfre.dic");
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("engfre.dic"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "engfre.dic"));

  // Creating never overwrites.
  status = db.Create(folder / "engger.dic");
  EXPECT_FALSE(status.ok());
  // The file still holds the text from the start of the test, so the refused Create did not empty
  // it first.
  EXPECT_EQ(ReadFileBytes(folder / "engger.dic"), garbage);
}

}  // namespace
}  // namespace corvane
