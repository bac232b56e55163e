// The matcher's reads of a real dictionary file: the probe of a key and a prefix, checked
// against the stored texts read one by one.
#include "dictionary/table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "support/table_walk.h"
#include "support/translation_fixture.h"
#include "translate/phrase_lookup.h"

namespace corvane {
namespace {

using ::corvane::testing::OpenDictionary;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

// Every stored source text, in index order (with repeats), and the rows' bookmarks.
std::vector<std::string> StoredSources(TableCursor& cursor, std::vector<int64_t>& bookmarks) {
  std::vector<std::string> texts;
  testing::ForEachRow(cursor, [&] {
    texts.emplace_back(cursor.Text("src"));
    bookmarks.push_back(cursor.GetBookmark());
  });
  return texts;
}

class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Eight letters and more: from the eighth code on the stored form of a blank is no
    // longer the lowest, so many texts lie between a key and the key with a blank.
    const std::vector<std::string> bases = {"abcdefgh", "zyxwvuts", "qwertyuiop", "mnbv", "x"};
    std::string tsv;
    for (const std::string& base : bases) {
      tsv += base + "\tbasis\n" + base + "\tzweite\n";
      for (char c = 'a'; c <= 'z'; ++c) tsv += base + c + "\twort\n";
      tsv += base + " next\tweiter\n";
    }
    tsv += "only longer words\tnur\n";
    for (int i = 0; i < 12; ++i) tsv.append("many\tviele").append(std::to_string(i)).append("\n");
    database_ = OpenDictionary(WriteDictionary(folder_.path(), kGerman, tsv));
    cursor_ = std::make_unique<TableCursor>(database_);
    sources_ = StoredSources(*cursor_, bookmarks_);
  }

  // The answers read from the texts one by one.
  KeyPresence Expected(const std::string& key, const std::string& prefix) const {
    KeyPresence presence;
    presence.equal = std::find(sources_.begin(), sources_.end(), key) != sources_.end();
    presence.begins = std::any_of(sources_.begin(), sources_.end(),
                                  [&](const std::string& s) { return s.starts_with(prefix); });
    for (size_t i = 0; i < sources_.size(); ++i) {
      if (sources_[i] == key) presence.rows.push_back(bookmarks_[i]);
    }
    return presence;
  }

  // How many stored texts are above `key` and below `prefix`.
  int Between(const std::string& key, const std::string& prefix) const {
    return static_cast<int>(std::count_if(sources_.begin(), sources_.end(),
                                          [&](const auto& s) { return s > key && s < prefix; }));
  }

  TempFolder folder_;
  std::shared_ptr<DictionaryDatabase> database_;
  std::unique_ptr<TableCursor> cursor_;
  std::vector<std::string> sources_;
  std::vector<int64_t> bookmarks_;
};

TEST_F(ProbeTest, AgreesWithTheStoredTextsForKeysAndTheirBlankPrefixes) {
  StoreStatus read_status;
  TableRows rows(*cursor_, read_status);
  const std::vector<std::string> keys = {"abcdefgh",
                                         "abcdefgh next",
                                         "abcdefghq",
                                         "zyxwvuts",
                                         "zyxwvut",
                                         "qwertyuiop",
                                         "qwertyuiopz",
                                         "mnbv",
                                         "mnb",
                                         "x",
                                         "xa",
                                         "only",
                                         "only longer",
                                         "only longer words",
                                         "",
                                         "zzzz",
                                         "a",
                                         "next"};
  int long_walks = 0;
  for (const std::string& key : keys) {
    const std::string stored_key = EncodeEntry(key, kEnglish);
    for (const std::string& prefix_text : {key + " ", key + "q", key}) {
      const std::string stored_prefix = EncodeEntry(prefix_text, kEnglish);
      const KeyPresence expected = Expected(stored_key, stored_prefix);
      const KeyPresence probed = rows.Probe(stored_key, stored_prefix, "src");
      EXPECT_EQ(probed.equal, expected.equal) << "key \"" << key << "\"";
      EXPECT_EQ(probed.begins, expected.begins)
          << "key \"" << key << "\", prefix \"" << prefix_text << "\"";
      // The rows that hold the key come in index order, all of them when so marked.
      ASSERT_LE(probed.rows.size(), expected.rows.size()) << "key \"" << key << "\"";
      EXPECT_TRUE(std::equal(probed.rows.begin(), probed.rows.end(), expected.rows.begin()))
          << "key \"" << key << "\"";
      if (probed.all_rows) {
        EXPECT_EQ(probed.rows, expected.rows) << "key \"" << key << "\"";
      }
      if (Between(stored_key, stored_prefix) > 8) ++long_walks;
    }
  }
  EXPECT_TRUE(read_status.ok()) << read_status.message();
  // The fixture puts many texts between some key and its prefix.
  EXPECT_GT(long_walks, 0);
}

TEST_F(ProbeTest, TextOfABookmarkIsTheRowsText) {
  StoreStatus read_status;
  TableRows rows(*cursor_, read_status);
  const KeyPresence probed =
      rows.Probe(EncodeEntry("abcdefgh", kEnglish), EncodeEntry("abcdefgh ", kEnglish), "src");
  ASSERT_TRUE(probed.all_rows);
  ASSERT_EQ(probed.rows.size(), 2u);
  EXPECT_EQ(DecodeEntry(rows.TextOf(probed.rows[0], "trg"), kGerman), "basis");
  EXPECT_EQ(DecodeEntry(rows.TextOf(probed.rows[1], "trg"), kGerman), "zweite");
  EXPECT_EQ(DecodeEntry(rows.TextOf(probed.rows[1], "src"), kEnglish), "abcdefgh");
  EXPECT_TRUE(read_status.ok());
  EXPECT_EQ(rows.TextOf(987654321, "trg"), "");
  EXPECT_FALSE(read_status.ok());
}

// The fast look-up reads meanings by the probe's bookmarks where they are all known,
// and seeks them where a key has more rows than the probe steps over.
TEST_F(ProbeTest, FastLookUpFindsTheSameMeaningsAsThePlainOne) {
  StoreStatus read_status;
  TableRows rows(*cursor_, read_status);
  for (const bool alternatives : {false, true}) {
    LookupSides sides;
    sides.collect_alternatives = alternatives;
    PhraseLookup plain(rows, sides, LookupMode::kPlain);
    PhraseLookup fast(rows, sides, LookupMode::kFast);
    for (const std::string key : {"many", "abcdefgh", "x", "xq", "mnbv next", "man"}) {
      const PhraseMeanings expected = plain.Find(key);
      EXPECT_EQ(fast.Answer(key).exists, expected.found) << key;
      const PhraseMeanings& found = fast.Find(key);
      EXPECT_EQ(found.found, expected.found) << key;
      EXPECT_EQ(found.meaning, expected.meaning) << key;
      EXPECT_EQ(found.alternatives, expected.alternatives) << key;
    }
  }
  EXPECT_TRUE(read_status.ok());
}

TEST_F(ProbeTest, AnEmptyTableHoldsNothing) {
  TempFolder empty_folder;
  auto empty = OpenDictionary(WriteDictionary(empty_folder.path(), kGerman, ""));
  TableCursor cursor(empty);
  StoreStatus read_status;
  TableRows rows(cursor, read_status);
  const KeyPresence probed =
      rows.Probe(EncodeEntry("a", kEnglish), EncodeEntry("a ", kEnglish), "src");
  EXPECT_FALSE(probed.equal);
  EXPECT_FALSE(probed.begins);
}

TEST_F(ProbeTest, TheOtherIndexIsProbedByItsOwnTexts) {
  ASSERT_TRUE(cursor_->SetIndex("trg-ind1"));
  StoreStatus read_status;
  TableRows rows(*cursor_, read_status);
  const KeyPresence weiter =
      rows.Probe(EncodeEntry("weiter", kGerman), EncodeEntry("weiter ", kGerman), "trg");
  EXPECT_TRUE(weiter.equal);
  EXPECT_FALSE(weiter.begins);
  const KeyPresence wei =
      rows.Probe(EncodeEntry("wei", kGerman), EncodeEntry("weit", kGerman), "trg");
  EXPECT_FALSE(wei.equal);
  EXPECT_TRUE(wei.begins);
  EXPECT_FALSE(
      rows.Probe(EncodeEntry("basis", kEnglish), EncodeEntry("basis ", kEnglish), "src").equal);
}

}  // namespace
}  // namespace corvane
