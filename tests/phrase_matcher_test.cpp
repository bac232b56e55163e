// The exact-match scan around the seek position, over rows in an order that is not
// the byte order of their stored forms (as another database engine may keep them).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/entry_codec.h"
#include "translate/dictionary_rows.h"
#include "translate/phrase_lookup.h"

namespace corvane {
namespace {

// Rows in a fixed order; a seek stands where the test says.
class ScriptedRows : public DictionaryRows {
 public:
  // `rows`: plain English source and German target texts, in index order.
  explicit ScriptedRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [src, trg] : rows) {
      src_.push_back(EncodeEntry(src, kEnglish));
      trg_.push_back(EncodeEntry(trg, kGerman));
    }
  }
  // The seek with the stored form of `plain_key` stands on row `row` (0-based), or
  // finds nothing when `row` is -1.
  void SeekTo(const std::string& plain_key, int row) {
    seek_rows_[EncodeEntry(plain_key, kEnglish)] = row;
  }
  int seeks() const { return seeks_; }

  void Seek(std::string_view stored_key) override {
    ++seeks_;
    auto it = seek_rows_.find(std::string(stored_key));
    const int row = it == seek_rows_.end() ? -1 : it->second;
    no_match_ = row < 0;
    Stand(no_match_ ? Size() : row);
  }
  bool NoMatch() const override { return no_match_; }
  void MoveNext() override { Stand(position_ + 1); }
  void MovePrevious() override { Stand(position_ - 1); }
  void MoveLast() override { Stand(Size() - 1); }
  bool Eof() const override { return position_ >= Size(); }
  bool Bof() const override { return position_ < 0; }
  bool HasRow() const override { return !Eof() && !Bof(); }
  int64_t Bookmark() const override { return position_; }
  void SetBookmark(int64_t bookmark) override { Stand(static_cast<int>(bookmark)); }
  std::string_view Text(std::string_view field) const override {
    if (!HasRow()) return {};
    return field == "src" ? src_[position_] : trg_[position_];
  }

 private:
  int Size() const { return static_cast<int>(src_.size()); }
  void Stand(int position) { position_ = std::max(-1, std::min(position, Size())); }

  std::vector<std::string> src_;
  std::vector<std::string> trg_;
  std::map<std::string, int> seek_rows_;
  int position_ = -1;
  bool no_match_ = false;
  int seeks_ = 0;
};

// Rows "filler 0".."filler <n-1>" with the key's row put at index `key_row`.
std::vector<std::pair<std::string, std::string>> RowsWithKeyAt(int n, int key_row) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < n; ++i) {
    if (i == key_row) {
      rows.emplace_back("key", "schluessel");
    } else {
      rows.emplace_back("filler " + std::to_string(i), "fueller");
    }
  }
  return rows;
}

LookupSides EnglishToGerman(bool alternatives) {
  LookupSides sides;
  sides.source_language = kEnglish;
  sides.target_language = kGerman;
  sides.collect_alternatives = alternatives;
  return sides;
}

struct ScanCase {
  const char* name;
  int rows;
  int key_row;   // -1: no row holds the key
  int seek_row;  // -1: the seek finds nothing
  bool found;
};

class ExactMatchScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ExactMatchScanTest, FindsTheKeyOnlyWithinTheScannedRows) {
  const ScanCase& c = GetParam();
  ScriptedRows rows(RowsWithKeyAt(c.rows, c.key_row));
  rows.SeekTo("key", c.seek_row);
  PhraseLookup lookup(rows, EnglishToGerman(false), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("key");
  EXPECT_EQ(meanings.found, c.found);
  if (c.found) {
    EXPECT_EQ(meanings.meaning, "schluessel");
  }
}

INSTANTIATE_TEST_SUITE_P(
    SeekAndScan, ExactMatchScanTest,
    ::testing::Values(ScanCase{"AtTheSeekRow", 40, 20, 20, true},
                      ScanCase{"TenAfter", 40, 30, 20, true},
                      ScanCase{"ElevenAfter", 40, 31, 20, false},
                      ScanCase{"TenBefore", 40, 10, 20, true},
                      ScanCase{"ElevenBefore", 40, 9, 20, false},
                      // The forward scan runs past the last row: no backward scan.
                      ScanCase{"BeforeWhenForwardRunsOffTheEnd", 25, 18, 20, false},
                      ScanCase{"BeforeWhenForwardStopsAtTheLastRow", 31, 18, 20, true},
                      // Without a seek row only the last row is compared.
                      ScanCase{"NoSeekRowLastRowHoldsKey", 30, 29, -1, true},
                      ScanCase{"NoSeekRowKeyBeforeLast", 30, 28, -1, false},
                      ScanCase{"EmptyTable", 0, -1, -1, false}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(PhraseLookupTest, AlternativesAreTheFollowingRowsWithTheSameSource) {
  ScriptedRows rows({{"bank", "ufer"},
                     {"bank", "bank"},
                     {"bank", "rand"},
                     {"banker", "bankier"},
                     {"bank", "not reached"}});
  rows.SeekTo("bank", 0);
  PhraseLookup lookup(rows, EnglishToGerman(true), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("bank");
  ASSERT_TRUE(meanings.found);
  EXPECT_EQ(meanings.meaning, "ufer");
  EXPECT_EQ(meanings.alternatives, (std::vector<std::string>{"bank", "rand"}));
}

TEST(PhraseLookupTest, AlternativesRunToTheEndOfTheTable) {
  ScriptedRows rows({{"a", "x"}, {"zebra", "zebra"}, {"zebra", "streifen"}});
  rows.SeekTo("zebra", 1);
  PhraseLookup lookup(rows, EnglishToGerman(true), LookupMode::kPlain);
  const PhraseMeanings& meanings = lookup.Find("zebra");
  ASSERT_TRUE(meanings.found);
  EXPECT_EQ(meanings.alternatives, (std::vector<std::string>{"streifen"}));
}

TEST(PhraseLookupTest, FastModeSeeksEachKeyOnce) {
  ScriptedRows rows(RowsWithKeyAt(1, 0));
  rows.SeekTo("key", 0);
  rows.SeekTo("nothing", -1);
  PhraseLookup plain(rows, EnglishToGerman(false), LookupMode::kPlain);
  plain.Find("key");
  plain.Find("key");
  EXPECT_EQ(rows.seeks(), 2);
  PhraseLookup fast(rows, EnglishToGerman(false), LookupMode::kFast);
  EXPECT_TRUE(fast.Find("key").found);
  EXPECT_TRUE(fast.Find("key").found);
  EXPECT_FALSE(fast.Find("nothing").found);
  EXPECT_FALSE(fast.Find("nothing").found);
  EXPECT_EQ(rows.seeks(), 4);
}

}  // namespace
}  // namespace corvane
