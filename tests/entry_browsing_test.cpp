/*
 * Checks how a view of one source text and its meanings moves over a dictionary table: to the
 * first, last, next and previous group, to a looked-up text, and into the other language
 * direction. Rows go in through the fixture; a move then fills an EntryGroup through a
 * TableCursor, and the tests compare the group with the expected texts. Cursor and group carry the
 * position from one move to the next, so the order of moves inside a test matters.
 */
#include "dictionary/entry_browsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/entry_direction.h"
#include "dictionary/entry_codec.h"
#include "support/dictionary_fixture.h"

namespace corvane {
namespace {

using testing::DictionaryFixture;

std::vector<std::string> Meanings(const EntryGroup& group) {
  std::vector<std::string> meanings;
  for (const auto& entry : group.entries) meanings.push_back(entry.meaning);
  return meanings;
}

// Pads to three digits so that the texts have one width: 7 gives m007 and 150 gives m150. The
// digits are right for 0 to 999 only.
std::string Numbered(int i) {
  std::string text = "m";
  text += static_cast<char>('0' + i / 100);
  text += static_cast<char>('0' + i / 10 % 10);
  text += static_cast<char>('0' + i % 10);
  return text;
}

std::vector<std::string> NumberedRange(int first, int last) {
  std::vector<std::string> texts;
  for (int i = first; i <= last; ++i) texts.push_back(Numbered(i));
  return texts;
}

// The texts in the order of their stored forms, which is the index order.
std::vector<std::string> InIndexOrder(std::vector<std::string> texts) {
  // Encoding swaps letters for others, so plain alphabetical order does not tell which text comes
  // first in the table. std::string compares its characters as unsigned bytes, so codes above 127
  // sort after the lower ones.
  std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
    return EncodeEntry(a, kEnglish) < EncodeEntry(b, kEnglish);
  });
  return texts;
}

// A text whose stored form is greater than that of any English word.
std::string TextAfterEverything() {
  // Finds the character that is stored as byte 255, the highest there is. Doubling it gives a
  // stored form of two such bytes, as the first seven characters are encoded alike wherever they
  // stand.
  for (int c = 1; c < 256; ++c) {
    std::string text(1, static_cast<char>(c));
    if (EncodeEntry(text, kEnglish) == "\xFF") return text + text;
  }
  return "\xFF\xFF";
}

// Three source texts a < b < c in index order, with one, two and three meanings.
class EntryBrowsingTest : public ::testing::Test {
 protected:
  // The rows go in mixed up, both by text and by rank, so a group that reads c1, c2, c3 got its
  // order from the index and not from the order of insertion.
  void SetUp() override {
    fixture_.AddRow(b_, "b2", 2);
    fixture_.AddRow(c_, "c2", 2);
    fixture_.AddRow(a_, "a1", 1);
    fixture_.AddRow(c_, "c1", 1);
    fixture_.AddRow(c_, "c3", 3);
    fixture_.AddRow(b_, "b1", 1);
  }

  bool Show(GroupMove move) {
    return ShowEntryGroup(DirectionOf(fixture_.state), cursor_, group_, move);
  }

  // Members are initialised in the order they are declared: the sorted list has to come before the
  // texts taken from it, and the fixture before the cursor that uses its database.
  const std::vector<std::string> order_ = InIndexOrder({"apple", "cat", "dog"});
  const std::string a_ = order_[0], b_ = order_[1], c_ = order_[2];
  DictionaryFixture fixture_{kGerman};
  TableCursor cursor_{fixture_.state.database};
  EntryGroup group_;
};

TEST_F(EntryBrowsingTest, FirstAndLastShowWholeGroupsAndStandOnEntryOne) {
  ASSERT_TRUE(Show(GroupMove::kLast));
  EXPECT_EQ(group_.source_text, c_);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"c1", "c2", "c3"}));
  // Reached from the end of the table, the cursor is still left on the row of rank 1 and not on
  // c3.
  EXPECT_EQ(cursor_.GetBookmark(), group_.entries[0].bookmark);
  ASSERT_TRUE(Show(GroupMove::kFirst));
  EXPECT_EQ(group_.source_text, a_);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"a1"}));
  EXPECT_EQ(cursor_.GetBookmark(), group_.entries[0].bookmark);
}

TEST_F(EntryBrowsingTest, NextAndPreviousShowNeighbouringGroupsInFull) {
  Show(GroupMove::kFirst);
  Show(GroupMove::kNext);
  EXPECT_EQ(group_.source_text, b_);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"b1", "b2"}));
  Show(GroupMove::kNext);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"c1", "c2", "c3"}));
  Show(GroupMove::kPrevious);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(EntryBrowsingTest, AtTheEndsTheMovesFallBackToOneRowGroups) {
  Show(GroupMove::kLast);
  Show(GroupMove::kNext);  // past the end: the last row alone
  EXPECT_EQ(group_.source_text, c_);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"c3"}));
  // The view holds c3 alone, so the step back starts at the row before it, c2. The group is
  // gathered from there and leaves c3 out.
  Show(GroupMove::kPrevious);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"c1", "c2"}));

  Show(GroupMove::kFirst);
  Show(GroupMove::kPrevious);  // before the start: the first row alone
  EXPECT_EQ(group_.source_text, a_);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"a1"}));
  Show(GroupMove::kNext);
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"b1", "b2"}));
}

TEST(EntryBrowsingLongTest, TextsWithMoreThanAHundredMeaningsSplitIntoGroups) {
  DictionaryFixture fixture(kGerman);
  const std::vector<std::string> order = InIndexOrder({"many", "aaa", "zzz"});
  for (int i = 150; i >= 1; --i) fixture.AddRow(order[1], Numbered(i), i);
  fixture.AddRow(order[0], "before", 1);
  fixture.AddRow(order[2], "after", 1);
  TableCursor cursor(fixture.state.database);
  EntryGroup group;
  auto show = [&](GroupMove move) {
    ShowEntryGroup(DirectionOf(fixture.state), cursor, group, move);
  };

  show(GroupMove::kFirst);
  show(GroupMove::kNext);
  EXPECT_EQ(group.source_text, order[1]);
  EXPECT_EQ(Meanings(group), NumberedRange(1, 100));
  show(GroupMove::kNext);
  EXPECT_EQ(Meanings(group), NumberedRange(101, 150));
  show(GroupMove::kNext);
  EXPECT_EQ(group.source_text, order[2]);
  show(GroupMove::kPrevious);
  // The split depends on the way of travel. Forward from m001 the parts are 1 to 100 and 101 to
  // 150; backward from the following text the nearest hundred rows come first, 51 to 150, which
  // leaves 1 to 50.
  EXPECT_EQ(Meanings(group), NumberedRange(51, 150));
  show(GroupMove::kPrevious);
  EXPECT_EQ(Meanings(group), NumberedRange(1, 50));
}

TEST_F(EntryBrowsingTest, LookUpShowsTheGroupAtOrAfterTheText) {
  struct Case {
    std::string text;
    std::string shown;  // empty: the view stays as it was
  };
  // The three words begin with different letters, so this prefix still sorts after a and the
  // search goes on to b.
  const std::string b_prefix = b_.substr(0, 2);  // stored form just before b's
  for (const Case& c :
       {Case{a_, a_}, Case{c_, c_}, Case{b_prefix, b_}, Case{TextAfterEverything(), ""}}) {
    Show(GroupMove::kLast);  // some other view first
    EntryGroup before = group_;
    bool shown = LookUpEntry(DirectionOf(fixture_.state), cursor_, group_, c.text);
    EXPECT_EQ(shown, !c.shown.empty()) << c.text;
    EXPECT_EQ(group_.source_text, c.shown.empty() ? before.source_text : c.shown) << c.text;
    if (c.shown.empty()) {
      EXPECT_EQ(Meanings(group_), Meanings(before));
    } else {
      EXPECT_EQ(cursor_.GetBookmark(), group_.entries[0].bookmark);
    }
  }
}

TEST_F(EntryBrowsingTest, DirectionButtonShowsTheSelectedMeaningAsSourceText) {
  fixture_.AddRow("doggy", "hund", 1);
  fixture_.AddRow("hound", "hund", 2);
  ASSERT_TRUE(LookUpEntry(DirectionOf(fixture_.state), cursor_, group_, "doggy"));
  ASSERT_EQ(group_.entries[0].meaning, "hund");
  ASSERT_TRUE(SwitchEntryDirection(fixture_.state, cursor_, group_, group_.entries[0].meaning));
  EXPECT_EQ(fixture_.state.source_language, kGerman);
  EXPECT_EQ(FieldsOf(fixture_.state).source_index, "trg-ind1");
  EXPECT_EQ(group_.source_text, "hund");
  // Both rows of "hund" have trg1 = 0, so they lie in the order they were stored.
  EXPECT_EQ(Meanings(group_), (std::vector<std::string>{"doggy", "hound"}));

  // A meaning that is no text of the other side leaves the view empty.
  EXPECT_FALSE(SwitchEntryDirection(fixture_.state, cursor_, group_, TextAfterEverything()));
  EXPECT_EQ(EntryGroupCount(group_), 0);
  // The direction has turned round a second time although nothing was found to show.
  EXPECT_EQ(fixture_.state.source_language, kEnglish);
}

TEST_F(EntryBrowsingTest, TranslationsOnTheSharedCursorDoNotMoveTheEditorsRows) {
  Show(GroupMove::kFirst);
  Show(GroupMove::kNext);
  EXPECT_TRUE(fixture_.state.table->MoveLast().ok());
  EXPECT_TRUE(fixture_.state.table->Seek("").ok());
  // The view's cursor was left on b. The two moves in between were made with the state's own table
  // cursor, so the next group is still counted from b and is c.
  Show(GroupMove::kNext);
  EXPECT_EQ(group_.source_text, c_);
}

TEST(EntryBrowsingEmptyTest, AnEmptyTableShowsAnEmptyViewForEveryMove) {
  DictionaryFixture fixture(kGerman);
  TableCursor cursor(fixture.state.database);
  EntryGroup group;
  // A leftover text, so that the empty string below shows that the move cleared the group.
  group.source_text = "stale";
  for (GroupMove move :
       {GroupMove::kFirst, GroupMove::kPrevious, GroupMove::kNext, GroupMove::kLast}) {
    EXPECT_FALSE(ShowEntryGroup(DirectionOf(fixture.state), cursor, group, move));
    EXPECT_EQ(EntryGroupCount(group), 0);
    EXPECT_EQ(group.source_text, "");
  }
  EXPECT_FALSE(LookUpEntry(DirectionOf(fixture.state), cursor, group, "a"));
  EXPECT_FALSE(SwitchEntryDirection(fixture.state, cursor, group, ""));
}

}  // namespace
}  // namespace corvane
