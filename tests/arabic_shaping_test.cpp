#include "script/arabic_shaping.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/byte_text.h"

namespace corvane {
namespace {

using testing::Bytes;
using testing::Codes;
using testing::IsVowelMark;

constexpr int kHamza = 193;
constexpr int kAin = 218;
constexpr int kBeh = 200;
constexpr int kFatha = 243;
constexpr int kZeroWidthJoiner = 158;

bool IsLigatureBase(int16_t base) { return base == 79 || base == 77 || base == 74 || base == 75; }

// Every code a typed Arabic or Farsi text can hold that shaping keeps apart: the base codes
// of the table (the ligatures are made, not typed), the blank and the zero-width
// non-joiner and joiner.
std::vector<int> TypedAlphabet() {
  std::vector<int> codes = {32, 157, 158};
  for (const ShapeRow& row : ShapeTable()) {
    if (!IsLigatureBase(row.base)) codes.push_back(row.base);
  }
  return codes;
}

// The typed sequences that shaping cannot tell apart: an ain or a hamza followed by a vowel
// mark (both give code 207 there, and the mark hides what follows), and a hamza before a
// zero-width joiner, which reads as the ain that joiner can follow.
bool HasAinOrHamzaBeforeMark(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const int c = static_cast<uint8_t>(text[i]);
    const int next = static_cast<uint8_t>(text[i + 1]);
    if ((c == kHamza || c == kAin) && IsVowelMark(next)) return true;
    if (c == kHamza && next == kZeroWidthJoiner) return true;
  }
  return false;
}

TEST(ReverseText, ReversesEveryCode) {
  EXPECT_EQ(ReverseText("abc"), "cba");
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("x"), "x");
  EXPECT_EQ(ReverseText(Bytes({0, 255, 13, 10})), Bytes({10, 13, 255, 0}));
}

TEST(ShapeTable, HoldsTheRowsInSearchOrder) {
  const auto& table = ShapeTable();
  ASSERT_EQ(table.size(), 81u);
  EXPECT_EQ(table[0].base, 199);
  EXPECT_EQ(table[0].forms, (std::array<int16_t, 4>{65, 97, 97, 65}));
  EXPECT_EQ(table[29].base, 79);
  EXPECT_EQ(table[44].base, kHamza);
  EXPECT_EQ(table[80].base, 250);
  EXPECT_EQ(table[80].forms, (std::array<int16_t, 4>{190, 190, 190, 190}));
  std::set<int16_t> bases;
  for (const ShapeRow& row : table) {
    EXPECT_TRUE(bases.insert(row.base).second) << row.base;
    for (int16_t form : row.forms) {
      EXPECT_GE(form, 0);
      EXPECT_LE(form, 255);
    }
  }
}

TEST(ShapeTable, JoiningSets) {
  const std::string_view after = NonJoiningAfter();
  const std::string_view before = NonJoiningBefore();
  EXPECT_EQ(after.size(), 43u);
  EXPECT_EQ(std::set<char>(after.begin(), after.end()).size(), 42u);
  EXPECT_EQ(before.size(), 58u);
  for (char c : after) EXPECT_NE(before.find(c), std::string_view::npos) << int(c);
  for (int code : {255, 193, 34, 32, 95, 124, 42}) {
    EXPECT_NE(after.find(static_cast<char>(code)), std::string_view::npos) << code;
  }
  for (int code : {207, 199, 197, 194, 195, 77, 79, 74, 75, 196, 209, 236, 201, 230, 210}) {
    EXPECT_EQ(after.find(static_cast<char>(code)), std::string_view::npos) << code;
    EXPECT_NE(before.find(static_cast<char>(code)), std::string_view::npos) << code;
  }
  for (int code : {208, 142, 133, 135}) {
    EXPECT_EQ(before.find(static_cast<char>(code)), std::string_view::npos) << code;
  }
}

TEST(FormOf, ChoosesTheColumnByBothNeighbours) {
  EXPECT_EQ(FormOf(255, kBeh, kBeh), 194);  // initial
  EXPECT_EQ(FormOf(kBeh, kBeh, kBeh), 98);  // medial
  EXPECT_EQ(FormOf(kBeh, kBeh, 255), 226);  // final
  EXPECT_EQ(FormOf(255, kBeh, 255), 66);    // isolated
  EXPECT_EQ(FormOf(199, kBeh, 32), 66);     // after alef and before a blank
  EXPECT_EQ(FormOf(208, kBeh, 33), 226);    // thal joins the next letter
  EXPECT_EQ(FormOf(255, 'a', 255), 32);     // no row
  EXPECT_EQ(FormOf(255, 13, 255), 32);
  EXPECT_EQ(FormOf(255, 220, 255), 32);  // tatweel
  // Codes outside 0..255 have no row and count as joining neighbours.
  EXPECT_EQ(FormOf(255, -1, 255), 32);
  EXPECT_EQ(FormOf(255, 300, 255), 32);
  EXPECT_EQ(FormOf(-5, kBeh, 300), 98);
}

struct ShapeCase {
  const char* name;
  std::string typed;
  std::string shaped;
};

std::vector<ShapeCase> ShapeCases() {
  return {
      {"beh alone", Bytes({200}), Bytes({66})},
      {"beh beh", Bytes({200, 200}), Bytes({194, 226})},
      {"three behs", Bytes({200, 200, 200}), Bytes({194, 98, 226})},
      {"beh alef", Bytes({200, 199}), Bytes({194, 97})},
      {"alef beh", Bytes({199, 200}), Bytes({65, 66})},
      {"lam alef", Bytes({225, 199}), Bytes({220})},
      {"lam alef beh", Bytes({225, 199, 200}), Bytes({220, 66})},
      {"lam madda", Bytes({225, 194}), Bytes({175})},
      {"lam hamza above", Bytes({225, 195}), Bytes({221})},
      {"lam hamza below", Bytes({225, 197}), Bytes({223})},
      {"lam lam alef", Bytes({225, 225, 199}), Bytes({204, 252})},
      {"lam last", Bytes({225}), Bytes({76})},
      {"thal beh", Bytes({208, 200}), Bytes({69, 226})},
      {"digits and punctuation", "0123456789!()\"',.:;<>?\\=-", "0123456789!()\"',.:;<>?\\=-"},
      {"blank", " ", " "},
      {"latin letter", "a", " "},
      {"ain word start", Bytes({32, 218, 225}), Bytes({32, 207, 236})},
      {"hamza", Bytes({kHamza}), Bytes({207})},
      {"vowel mark lets joining through", Bytes({kBeh, kFatha, kBeh}), Bytes({194, 176, 226})},
      // The Persian keyboard: its kaf takes the kaf's forms; the zero-width non-joiner stays
      // and ends the joining on both sides, the joiner stays and lets it through.
      {"farsi kaf alone", Bytes({152}), Bytes({75})},
      {"farsi kaf between behs", Bytes({200, 152, 200}), Bytes({194, 107, 226})},
      {"non-joiner between behs", Bytes({200, 157, 200}), Bytes({66, 157, 66})},
      {"non-joiner after lam alef", Bytes({225, 199, 157, 200}), Bytes({220, 157, 66})},
      {"joiner between behs", Bytes({200, 158, 200}), Bytes({194, 158, 226})},
      {"empty", "", ""},
  };
}

TEST(ShapeArabic, Examples) {
  for (const ShapeCase& c : ShapeCases()) {
    EXPECT_EQ(Codes(ShapeArabic(c.typed)), Codes(c.shaped)) << c.name;
  }
}

TEST(UnshapeArabic, UndoesTheExamples) {
  for (const ShapeCase& c : ShapeCases()) {
    if (c.typed.find('a') != std::string::npos) continue;     // Latin letters become blanks
    if (c.typed.find('\x98') != std::string::npos) continue;  // the Farsi kaf reads as kaf
    EXPECT_EQ(Codes(UnshapeArabic(c.shaped)), Codes(c.typed)) << c.name;
  }
}

TEST(UnshapeArabic, SharedCodeIsAinOnlyWhereAnInitialAinCanStand) {
  struct Case {
    const char* name;
    std::string typed;
  };
  const std::vector<Case> cases = {
      {"ain starts a word", Bytes({kAin, kBeh})},
      {"ain after a blank", Bytes({32, kAin, 225, 237, 223})},
      {"ain after alef", Bytes({199, kAin, kBeh})},
      {"ain with a vowel mark", Bytes({kAin, kFatha, kBeh})},
      {"hamza alone", Bytes({kHamza})},
      {"hamza at the end", Bytes({227, 199, kHamza})},
      {"hamza before a letter", Bytes({kHamza, kBeh})},
      {"hamza after a joining letter", Bytes({kBeh, kHamza, kBeh})},
      {"hamza with a vowel mark at the end", Bytes({199, kHamza, kFatha})},
      {"hamza after a vowel mark", Bytes({kBeh, kFatha, kHamza, kFatha, kBeh})},
      {"hamza hamza", Bytes({kHamza, kHamza, kBeh})},
  };
  for (const Case& c : cases) {
    const std::string shaped = ShapeArabic(c.typed);
    EXPECT_EQ(Codes(UnshapeArabic(shaped)), Codes(c.typed)) << c.name;
  }
  // With a vowel mark after it, code 207 is read as ain when a joining letter follows the
  // marks and as hamza otherwise, whichever was typed.
  for (const auto& [typed, read] : std::vector<std::pair<std::string, std::string>>{
           {Bytes({kHamza, kFatha, kBeh}), Bytes({kAin, kFatha, kBeh})},
           {Bytes({kAin, kFatha, 32}), Bytes({kHamza, kFatha, 32})},
           {Bytes({kAin, kFatha}), Bytes({kHamza, kFatha})}}) {
    ASSERT_EQ(ShapeArabic(typed), ShapeArabic(read));
    EXPECT_EQ(Codes(UnshapeArabic(ShapeArabic(typed))), Codes(read));
  }
}

TEST(UnshapeArabic, RoundTripsEveryTypedTextUpToThreeCharacters) {
  const std::vector<int> alphabet = TypedAlphabet();
  ASSERT_EQ(alphabet.size(), 80u);
  std::string text;
  int failures = 0;
  auto check = [&] {
    if (HasAinOrHamzaBeforeMark(text)) return;
    const std::string back = UnshapeArabic(ShapeArabic(text));
    if (back != text && ++failures <= 5) ADD_FAILURE() << ::testing::PrintToString(Codes(text));
  };
  for (int a : alphabet) {
    text = Bytes({a});
    check();
    for (int b : alphabet) {
      text = Bytes({a, b});
      check();
      for (int c : alphabet) {
        text = Bytes({a, b, c});
        check();
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(UnshapeArabic, RoundTripsLongTypedTexts) {
  const std::vector<int> alphabet = TypedAlphabet();
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    const size_t length = 4 + n % 40;
    while (text.size() < length) {
      text.push_back(static_cast<char>(alphabet[pick(random)]));
      if (HasAinOrHamzaBeforeMark(text)) text.pop_back();
    }
    ASSERT_EQ(Codes(UnshapeArabic(ShapeArabic(text))), Codes(text));
  }
}

TEST(UnshapeArabic, LeavesCodesThatAreNoFormCode) {
  std::set<int> forms;
  for (const ShapeRow& row : ShapeTable()) forms.insert(row.forms.begin(), row.forms.end());
  for (int c = 0; c < 256; ++c) {
    if (forms.count(c) == 0) {
      EXPECT_EQ(Codes(UnshapeArabic(Bytes({c}))), Codes(Bytes({c}))) << c;
    }
  }
}

TEST(Shaping, ArbitraryBytesNeverFail) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(ShapeArabic(all).size(), all.size());  // no lam in front of an alef here
  EXPECT_FALSE(UnshapeArabic(all).empty());
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string big(100000, '\0');
  for (char& c : big) c = static_cast<char>(byte(random));
  const std::string shaped = ShapeArabic(big);
  EXPECT_LE(shaped.size(), big.size());
  EXPECT_GE(UnshapeArabic(big).size(), big.size());
  EXPECT_EQ(ReverseText(ReverseText(big)), big);
  // A long run of lam-alef pairs halves; the unshaped text has them back.
  std::string pairs;
  for (int i = 0; i < 50000; ++i) pairs += Bytes({225, 199});
  EXPECT_EQ(ShapeArabic(pairs).size(), 50000u);
  EXPECT_EQ(UnshapeArabic(ShapeArabic(pairs)), pairs);
}

}  // namespace
}  // namespace corvane
