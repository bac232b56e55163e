#include "translate/look_up_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(LookUpTextTest, TrimsBlanksAndTakesTheSeparatorsOffOneWord) {
  struct Case {
    std::string text;
    std::string sought;
  };
  const Case cases[] = {
      {"house", "house"},
      {" house", "house"},
      {"house ", "house"},
      {"\thouse\r\n", "house"},
      {"(house).", "house"},
      {"  \"House!\"  ", "House"},  // the case stays for the folding
      {"house's", "house's"},       // an apostrophe belongs to the word
      {"new york", "new york"},     // a phrase stays whole, separators and all
      {" (new york). ", "(new york)."},
      {"((", "(("},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LookUpText(c.text, kGerman), c.sought) << c.text;
}

// A second byte of a two-byte character may have the code of a separator: «表» is
// 0x95 0x5C in Shift_JIS, and «\» separates words.
TEST(LookUpTextTest, TwoByteTextIsOnlyTrimmed) {
  EXPECT_EQ(LookUpText(" \x95\x5C ", kJapanese), "\x95\x5C");
  EXPECT_EQ(LookUpText("(\x95\x5C)", kJapanese), "(\x95\x5C)");
}

}  // namespace
}  // namespace corvane
