// Reading WordNet's tagged sense counts (cntlist.rev) into uses per part of speech,
// from files written in a temporary folder.
#include "dictionary/english_word_uses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using Uses = EnglishWordUses::Uses;

using testing::TempFolder;
using testing::WriteFileBytes;

// `text` written as cntlist.rev in `folder`, and read.
StoreResult<EnglishWordUses> ReadText(const TempFolder& folder, const std::string& text) {
  const fs::path file = folder / "cntlist.rev";
  WriteFileBytes(file, text);
  return EnglishWordUses::Read(file.string());
}

// The uses of `word`, or {} with a failure when it has none.
Uses UsesOf(const EnglishWordUses& uses, const std::string& word) {
  const Uses* found = uses.UsesOf(word);
  EXPECT_NE(found, nullptr) << word;
  return found == nullptr ? Uses{} : *found;
}

TEST(EnglishWordUsesTest, SumsEachPartOverTheLemmasSenses) {
  TempFolder folder;
  StoreResult<EnglishWordUses> read = ReadText(folder,
                                               "fast%3:00:01:: 1 18\n"
                                               "fast%4:02:00:: 1 17\n"
                                               "fast%5:00:00:quick:01 2 3\n"
                                               "fast%1:04:00:: 1 1\n"
                                               "fast%2:34:00:: 1 0\n"
                                               "feel%2:39:00:: 1 30\n"
                                               "fast%4:02:01:: 2 2\n"
                                               "feel%1:09:00:: 1 4\n"
                                               "feel%2:31:00:: 2 12\n");
  ASSERT_TRUE(read.status.ok()) << read.status.message();
  const EnglishWordUses& uses = read.value;
  // A satellite adjective counts as an adjective.
  EXPECT_EQ(UsesOf(uses, "fast"), (Uses{1, 0, 21, 19}));
  EXPECT_EQ(UsesOf(uses, "feel"), (Uses{4, 42, 0, 0}));
  EXPECT_EQ(uses.words(), 2u);
  EXPECT_EQ(uses.UsesOf("slow"), nullptr);
}

// WordNet joins a lemma's words with underscores and writes names with capitals; the
// uses are asked for as the dictionaries' texts are kept, apart by blanks, small.
TEST(EnglishWordUsesTest, GivesLemmasApartByBlanksInSmallLetters) {
  TempFolder folder;
  StoreResult<EnglishWordUses> read = ReadText(folder,
                                               "New_York%1:15:00:: 1 20\n"
                                               "look_up%2:32:00:: 1 4\n"
                                               "US%1:14:00:: 1 3\n"
                                               "us%1:18:00:: 1 2\n");
  ASSERT_TRUE(read.status.ok()) << read.status.message();
  const EnglishWordUses& uses = read.value;
  EXPECT_EQ(UsesOf(uses, "new york"), (Uses{20, 0, 0, 0}));
  EXPECT_EQ(UsesOf(uses, "look up"), (Uses{0, 4, 0, 0}));
  EXPECT_EQ(UsesOf(uses, "us"), (Uses{5, 0, 0, 0}));  // «US» and «us» are one text
  for (const char* written : {"New_York", "new_york", "New York", "US"}) {
    EXPECT_EQ(uses.UsesOf(written), nullptr) << written;
  }
}

TEST(EnglishWordUsesTest, SkipsMalformedLinesAndKeepsTheOthers) {
  const std::vector<std::string> malformed = {
      "",
      "fast 1 5",            // no sense key
      "%3:00:01:: 1 5",      // no lemma
      "fast% 1 5",           // no type
      "fast%9:00:01:: 1 5",  // no such type
      "fast%3:00:01:: 5",    // no sense number
      "fast%3:00:01::",      // nothing but the key
      // Counts that are no numbers, or too large.
      "fast%3:00:01:: 1 x5", "fast%3:00:01:: 1 5x", "fast%3:00:01:: 1 -5",
      "fast%3:00:01:: 1 99999999999",
      "fast 1%3:00:01:: 5",  // the percent sign after the key
  };
  std::string text = "slow%3:00:01:: 1 7\n";
  for (const std::string& line : malformed) text += line + "\n";
  text += "slow%4:02:00:: 1 2";  // the last line needs no line end
  TempFolder folder;
  StoreResult<EnglishWordUses> read = ReadText(folder, text);
  ASSERT_TRUE(read.status.ok()) << read.status.message();
  EXPECT_EQ(UsesOf(read.value, "slow"), (Uses{0, 0, 7, 2}));
  EXPECT_EQ(read.value.UsesOf("fast"), nullptr);
  EXPECT_EQ(read.value.words(), 1u);
}

TEST(EnglishWordUsesTest, ReadsLinesEndingInCrLf) {
  TempFolder folder;
  StoreResult<EnglishWordUses> read =
      ReadText(folder, "slow%3:00:01:: 1 7\r\nslow%1:07:00:: 1 3\r\n");
  ASSERT_TRUE(read.status.ok()) << read.status.message();
  EXPECT_EQ(UsesOf(read.value, "slow"), (Uses{3, 0, 7, 0}));
}

// Named as the user gave it, relative to the working folder, the file is refused by its
// full path.
TEST(EnglishWordUsesTest, RefusesAMissingFileOrOneWithoutCountsNamingIt) {
  struct Case {
    std::string name;
    bool written;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"no usable line", true, "fast 1 18\nslow%3:00:01:: 1\nthe sense counts\n"},
      {"another file", true, "<html>\n<body>not found</body>\n"},
  };
  const fs::path working = fs::current_path();
  for (const Case& c : cases) {
    TempFolder folder;
    if (c.written) WriteFileBytes(folder / "cntlist.rev", c.text);
    fs::current_path(folder.path());
    const std::string full = (fs::current_path() / "cntlist.rev").string();
    StoreResult<EnglishWordUses> read = EnglishWordUses::Read("cntlist.rev");
    fs::current_path(working);
    EXPECT_FALSE(read.status.ok()) << c.name;
    EXPECT_NE(read.status.message().find(full), std::string::npos)
        << c.name << ": " << read.status.message();
  }
}

}  // namespace
}  // namespace corvane
