/*
 * Tests saving dictionary entries: SaveNewEntry adds a meaning or promotes one already there, and
 * SaveChangedEntry rewrites the row that a bookmark names. A save checks the typed texts and
 * reports in a SaveOutcome whether it stored, what the boxes show, whether the dialog stays open
 * and which group to show next; the tests compare this with the rows then in the table. A new
 * entry takes rank 1 and pushes its group down, while a change keeps the row's rank. Texts that
 * fail a check leave the dialog open for a new entry and close it for a change.
 */
#include "dictionary/entry_editing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_browsing.h"
#include "dictionary/entry_codec.h"
#include "dictionary/entry_saving.h"
#include "support/byte_text.h"
#include "support/dictionary_fixture.h"

namespace corvane {
namespace {

using testing::DictionaryFixture;

// (decoded meaning, rank in the source index) of every row of `english`, in index order.
std::vector<std::pair<std::string, int64_t>> RowsOf(DictionaryFixture& fixture,
                                                    std::string_view source) {
  // Reads with a cursor of its own, so the result does not depend on where the save left the other
  // one. The source text is not folded here and has to be given as stored, "dog" and not "Dog".
  const ProgramState& state = fixture.state;
  TableCursor cursor(state.database);
  cursor.SetIndex(FieldsOf(state).source_index);
  const std::string key = EncodeEntry(source, state.source_language);
  std::vector<std::pair<std::string, int64_t>> rows;
  StoreStatus read = cursor.Seek(key);
  // The seek may land on a greater text when the key is missing, so the source text is compared at
  // each row. Without that, asking for a missing "do" would list the rows of "dog".
  for (; read && cursor.HasRow() && cursor.Text(FieldsOf(state).source) == key;
       read = cursor.MoveNext()) {
    rows.emplace_back(DecodeEntry(cursor.Text(FieldsOf(state).target), state.target_language),
                      cursor.Rank(FieldsOf(state).source_rank));
  }
  // A failed read ends the loop just as the end of the group does. Without this check a list cut
  // short would pass for a complete one.
  EXPECT_TRUE(read.ok()) << read.message();
  return rows;
}

using Rows = std::vector<std::pair<std::string, int64_t>>;

TEST(SaveNewEntryTest, NewMeaningGetsRankOneAndTheOthersMoveDown) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("dog", "hund", 1);
  fixture.AddRow("dog", "koeter", 2);
  fixture.AddRow("dog", "rude", 3);
  fixture.AddRow("cat", "katze", 1);
  TableCursor cursor(fixture.state.database);

  // The capitals and the blank at the end are gone from the stored rows, but the two boxes differ:
  // the source box gets the folded text and the target box keeps what was typed.
  SaveOutcome outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "Dog", "Wauwau ");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_FALSE(outcome.dialog_stays_open);
  EXPECT_EQ(outcome.source_box, "dog");  // the box shows the folded text
  EXPECT_EQ(outcome.target_box, "Wauwau ");
  EXPECT_TRUE(outcome.show_group);
  EXPECT_EQ(outcome.look_up_text, "dog");
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"wauwau", 1}, {"hund", 2}, {"koeter", 3}, {"rude", 4}}));
  EXPECT_EQ(RowsOf(fixture, "cat"), (Rows{{"katze", 1}}));

  EntryGroup group;
  ASSERT_TRUE(LookUpEntry(DirectionOf(fixture.state), cursor, group, outcome.look_up_text));
  EXPECT_EQ(group.entries[0].meaning, "wauwau");
}

// The meaning given again, in another case and with blanks: no copy, its row first.
TEST(SaveNewEntryTest, AStoredMeaningBecomesThePreferredOneInsteadOfACopy) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("dog", "hund", 1);
  fixture.AddRow("dog", "koeter", 2);
  fixture.AddRow("dog", "rude", 3);
  // The same meaning under another source text. The search for a stored meaning must stay within
  // "dog", or this row could be taken for the match.
  fixture.AddRow("doggy", "rude", 1);
  TableCursor cursor(fixture.state.database);

  SaveOutcome outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "dog", " Rude");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_TRUE(outcome.made_preferred);
  EXPECT_EQ(outcome.message, kMeaningMadePreferredMessage);
  EXPECT_FALSE(outcome.dialog_stays_open);
  // rude goes from rank 3 to 1, and the rows that stood above it move down by one, hund to 2 and
  // koeter to 3. The ranks stay 1 to 3 without a gap.
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"rude", 1}, {"hund", 2}, {"koeter", 3}}));
  EXPECT_EQ(RowsOf(fixture, "doggy"), (Rows{{"rude", 1}}));
  EXPECT_EQ(fixture.state.database->RowCount(), 4);

  // The preferred one given again changes nothing.
  outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "dog", "rude");
  EXPECT_TRUE(outcome.made_preferred);
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"rude", 1}, {"hund", 2}, {"koeter", 3}}));

  // A new meaning still says nothing.
  outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "dog", "wauwau");
  EXPECT_FALSE(outcome.made_preferred);
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"wauwau", 1}, {"rude", 2}, {"hund", 3}, {"koeter", 4}}));
}

// Shaped and reversed text compares as stored.
TEST(SaveNewEntryTest, AStoredArabicMeaningIsFoundAsStored) {
  DictionaryFixture fixture(kArabic);
  const std::string book = "\xDF\xCA\xC7\xC8";         // كتاب
  const std::string library = "\xE3\xDF\xCA\xC8\xC9";  // مكتبة
  fixture.AddRow("book", library, 1);
  fixture.AddRow("book", book, 2);
  TableCursor cursor(fixture.state.database);
  SaveOutcome outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "book", book);
  EXPECT_TRUE(outcome.made_preferred);
  EXPECT_EQ(RowsOf(fixture, "book"), (Rows{{book, 1}, {library, 2}}));
}

TEST(SaveNewEntryTest, NewSourceTextRenumbersNothing) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("dog", "hund", 1);
  fixture.AddRow("doggy", "hundchen", 1);  // where a seek for "do" lands
  TableCursor cursor(fixture.state.database);
  for (const char* text : {"do", "\xFF\xFF", "a"}) {
    ASSERT_TRUE(SaveNewEntry(DirectionOf(fixture.state), cursor, text, "x").stored) << text;
    EXPECT_EQ(RowsOf(fixture, text), (Rows{{"x", 1}})) << text;
  }
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"hund", 1}}));
  EXPECT_EQ(RowsOf(fixture, "doggy"), (Rows{{"hundchen", 1}}));
  EXPECT_EQ(fixture.state.database->RowCount(), 5);
}

TEST(SaveNewEntryTest, TheWholeGroupIsRenumberedAlsoBeyondFiveHundredRows) {
  DictionaryFixture fixture(kGerman);
  {
    WriteTransaction transaction(*fixture.state.database);
    for (int i = 1; i <= 520; ++i) fixture.AddRow("go", testing::Numbered("m", i), i);
    ASSERT_TRUE(transaction.Commit().ok());
  }
  TableCursor cursor(fixture.state.database);
  ASSERT_TRUE(SaveNewEntry(DirectionOf(fixture.state), cursor, "go", "neu").stored);
  Rows rows = RowsOf(fixture, "go");
  ASSERT_EQ(rows.size(), 521u);
  EXPECT_EQ(rows.front(), (std::pair<std::string, int64_t>{"neu", 1}));
  for (size_t i = 1; i < rows.size(); ++i) {
    // Row i of the result had rank i before the save, as the new one took place 0: the meaning
    // numbered 1 is now at rank 2, and 520 at 521.
    EXPECT_EQ(rows[i], (std::pair<std::string, int64_t>{testing::Numbered("m", i), i + 1}));
  }
}

TEST(SaveNewEntryTest, ChecksGiveTheirMessagesAndStoreNothing) {
  const std::string fifty(50, 'a');
  struct Case {
    LanguageId other;
    bool reverse;
    std::string text1, text2;
    std::string message;  // empty: stored
  };
  // The limit of 50 holds for the trimmed text: 50 letters with blanks around them pass, 51 do
  // not. An empty source with an overlong target is reported as empty, so that check comes before
  // the length. With reverse set the Russian text is on the source side, and the message names
  // that field. The explicit length 6 is needed for the text with a zero byte, which would
  // otherwise end there; the literal split before "a" keeps the hex escape from taking in that
  // letter.
  const std::vector<Case> cases = {
      {kGerman, false, fifty, "b", ""},
      {kGerman, false, "  " + fifty + "  ", fifty, ""},
      {kGerman, false, fifty + "a", "b", "Invalid length of Source or Target field."},
      {kGerman, false, "b", fifty + "a", "Invalid length of Source or Target field."},
      {kGerman, false, "   ", "b", "Source or Target field is empty."},
      {kGerman, false, "b", "", "Source or Target field is empty."},
      {kGerman, false, "", fifty + "a", "Source or Target field is empty."},
      {kRussian, true, "\xEA\xEE\xF2 1,2?", "cat", ""},
      {kRussian, true, "\xEA\xEE\xF2x", "cat", "Not Russian symbol in Source Field."},
      {kRussian, true, "\xA8\xEB\xEA\xE0", "fir", "Not Russian symbol in Source Field."},
      {kRussian, false, "cat",
       "\xEA\xEE\xF2"
       "a",
       "Not Russian symbol in Target Field."},
      {kRussian, false, "cat", "\xCA\xCE\xD2", ""},
      {kGerman, false, "a", "\xEA\xEE\xF2x", ""},  // the Russian set is for Russian only
      {kGerman, false, std::string("ho\0use", 6), "b",
       "Source or Target field holds a control character."},
      {kGerman, false, "b", "a\tb", "Source or Target field holds a control character."},
      {kGerman, false, "b", "a\x7f", "Source or Target field holds a control character."},
      {kRussian, false, "cat", "\xEA\x1F", "Source or Target field holds a control character."},
  };
  for (const Case& c : cases) {
    DictionaryFixture fixture(c.other, c.reverse);
    TableCursor cursor(fixture.state.database);
    SaveOutcome outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, c.text1, c.text2);
    EXPECT_EQ(outcome.message, c.message) << c.text1 << " / " << c.text2;
    EXPECT_EQ(outcome.stored, c.message.empty()) << c.text1;
    EXPECT_EQ(outcome.dialog_stays_open, !c.message.empty()) << c.text1;
    EXPECT_EQ(fixture.state.database->RowCount(), c.message.empty() ? 1 : 0) << c.text1;
  }
}

TEST(SaveNewEntryTest, JapaneseAndArabicAreStoredWithoutBlanks) {
  // «日本 語» in Shift_JIS, typed as the source of Japanese into English.
  DictionaryFixture japanese(kJapanese, true);
  TableCursor cursor(japanese.state.database);
  // The blank inside the Japanese text is taken out, 7 bytes typed and 6 stored, while the English
  // meaning keeps its blank.
  SaveOutcome outcome = SaveNewEntry(DirectionOf(japanese.state), cursor,
                                     "\x93\xFA\x96\x7B \x8C\xEA", "Japanese language");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_EQ(outcome.source_box, "\x93\xFA\x96\x7B\x8C\xEA");
  EXPECT_EQ(RowsOf(japanese, "\x93\xFA\x96\x7B\x8C\xEA"), (Rows{{"japanese language", 1}}));

  DictionaryFixture arabic(kArabic);
  TableCursor arabic_cursor(arabic.state.database);
  outcome = SaveNewEntry(DirectionOf(arabic.state), arabic_cursor, "good day",
                         "\xD5\xC8\xC7\xCD \xC7\xE1\xCE\xED\xD1");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_EQ(RowsOf(arabic, "good day"), (Rows{{"\xD5\xC8\xC7\xCD\xC7\xE1\xCE\xED\xD1", 1}}));
}

TEST(SaveChangedEntryTest, ChangingTheMeaningKeepsTheGroupAndTheRanks) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("dog", "hund", 1);
  Bookmark row = fixture.AddRow("dog", "koeter", 2);
  TableCursor cursor(fixture.state.database);
  SaveOutcome outcome =
      SaveChangedEntry(DirectionOf(fixture.state), cursor, row, "dog", " Dackel ");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  // The source text stays the same, so there is no other group to show and changed_meaning can
  // replace the old text in the view. It is trimmed but not folded, while the row already holds
  // "dackel".
  EXPECT_FALSE(outcome.show_group);
  EXPECT_EQ(outcome.changed_meaning, "Dackel");  // shown as typed until read again
  EXPECT_EQ(outcome.target_box, " Dackel ");
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"hund", 1}, {"dackel", 2}}));
}

TEST(SaveChangedEntryTest, ChangingTheSourceTextShowsItsNewGroup) {
  DictionaryFixture fixture(kGerman);
  Bookmark row = fixture.AddRow("dog", "hund", 1);
  fixture.AddRow("hound", "jagdhund", 1);
  TableCursor cursor(fixture.state.database);
  // The row takes its rank 1 along into the group of "hound", where jagdhund has rank 1 as well.
  // The change does not renumber that group.
  SaveOutcome outcome = SaveChangedEntry(DirectionOf(fixture.state), cursor, row, "Hound", "hund");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_TRUE(outcome.show_group);
  EXPECT_EQ(outcome.look_up_text, "hound");
  EXPECT_EQ(outcome.source_box, "hound");
  EXPECT_EQ(RowsOf(fixture, "dog"), Rows{});
  // Equal ranks lie in the order the rows were first stored.
  EXPECT_EQ(RowsOf(fixture, "hound"), (Rows{{"hund", 1}, {"jagdhund", 1}}));
}

TEST(SaveChangedEntryTest, FailedChecksCloseTheDialogWithoutStoring) {
  DictionaryFixture fixture(kGerman);
  Bookmark row = fixture.AddRow("dog", "hund", 1);
  TableCursor cursor(fixture.state.database);
  for (auto [text1, text2, message] :
       {std::tuple<std::string, std::string, std::string>{"dog", "",
                                                          "Source or Target field is empty."},
        {"dog", std::string(51, 'x'), "Invalid length of Source or Target field."},
        {"dog", "hu\nnd", "Source or Target field holds a control character."},
        {"  ", "x", "Source or Target field is empty."}}) {
    SaveOutcome outcome = SaveChangedEntry(DirectionOf(fixture.state), cursor, row, text1, text2);
    EXPECT_FALSE(outcome.stored);
    EXPECT_EQ(outcome.message, message);
    EXPECT_FALSE(outcome.dialog_stays_open);
  }
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"hund", 1}}));

  // A row that is gone: the write fails and says so; the dialog stays.
  ASSERT_TRUE(cursor.SetBookmark(row));
  ASSERT_TRUE(cursor.Delete().ok());
  SaveOutcome outcome = SaveChangedEntry(DirectionOf(fixture.state), cursor, row, "dog", "x");
  EXPECT_FALSE(outcome.stored);
  EXPECT_TRUE(outcome.dialog_stays_open);
  EXPECT_NE(outcome.message.find("engger.dic"), std::string::npos);
}

TEST(SaveChangedEntryTest, ArabicKeepsItsBlanksJapaneseLosesThem) {
  DictionaryFixture arabic(kArabic, true);
  Bookmark row = arabic.AddRow("day", "\xED\xE6\xE3", 1);
  TableCursor cursor(arabic.state.database);
  const std::string two_words = "\xD5\xC8\xC7\xCD \xC7\xE1\xCE\xED\xD1";
  // A change leaves the blank in an Arabic text, where a new entry drops it, so the row is found
  // again under both words with the blank between them.
  SaveOutcome outcome =
      SaveChangedEntry(DirectionOf(arabic.state), cursor, row, two_words, "morning");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  // The fixture gave its 1 to the English side of the row. In this direction the rank read is that
  // of the Arabic side, which is 0 and stays so through the change.
  EXPECT_EQ(RowsOf(arabic, two_words), (Rows{{"morning", 0}}));

  DictionaryFixture japanese(kJapanese);
  row = japanese.AddRow("japanese", "x", 1);
  TableCursor japanese_cursor(japanese.state.database);
  outcome = SaveChangedEntry(DirectionOf(japanese.state), japanese_cursor, row, "japanese",
                             "\x93\xFA\x96\x7B \x8C\xEA");
  ASSERT_TRUE(outcome.stored) << outcome.message;
  EXPECT_EQ(outcome.changed_meaning, "\x93\xFA\x96\x7B\x8C\xEA");
  EXPECT_EQ(RowsOf(japanese, "japanese"), (Rows{{"\x93\xFA\x96\x7B\x8C\xEA", 1}}));
}

// A file put in the dictionary's place while the connection waited for the lock (a
// compaction or an import from another program ended meanwhile) is reported as busy.
TEST(SaveNewEntryTest, AFileReplacedMeanwhileIsBusyAndNothingIsStored) {
  DictionaryFixture fixture(kGerman);
  fixture.AddRow("dog", "hund", 1);
  const std::filesystem::path path = fixture.DictionaryPath();
  // The copy holds the row stored above. Renaming it over the dictionary puts a different file
  // under the same name while the connection was opened on the old one; writing over the file in
  // place would not do that. The copy lies in the same folder, so the rename stays within one file
  // system.
  std::filesystem::copy_file(path, fixture.folder / "copy");
  std::filesystem::rename(fixture.folder / "copy", path);

  TableCursor cursor(fixture.state.database);
  SaveOutcome outcome = SaveNewEntry(DirectionOf(fixture.state), cursor, "dog", "wauwau");
  EXPECT_FALSE(outcome.stored);
  EXPECT_TRUE(outcome.dialog_stays_open);
  EXPECT_NE(outcome.message.find("engger.dic: the dictionary is busy"), std::string::npos)
      << outcome.message;
  EXPECT_EQ(outcome.message.find("readonly"), std::string::npos) << outcome.message;
  // Opening again picks up the file now under that name, and its rows are the ones read next. It
  // holds hund alone, so the refused save left nothing there.
  ASSERT_TRUE(fixture.state.database->Reopen().ok());
  EXPECT_EQ(RowsOf(fixture, "dog"), (Rows{{"hund", 1}}));
}

}  // namespace
}  // namespace corvane
