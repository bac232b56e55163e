// corvane-cli passes text of printable ASCII, tabs and line ends between UTF-8 and the
// 8-bit code pages unconverted; that holds only while every code page keeps those codes.
#include <gtest/gtest.h>

#include <string>

#include "script/code_page.h"

namespace corvane {
namespace {

// One language of each code page.
constexpr TextLanguage kOneOfEach[] = {
    {kEnglish, 0},   {kRussian, 204}, {kEnglish, 238}, {kGreek, 161},
    {kTurkish, 162}, {kKorean, 0},    {kJapanese, 0},  {kChinese, 0},
    {kThai, 0},      {kHebrew, 0},    {kArabic, 0},    {kVietnamese, 0},
};

TEST(PlainAscii, EveryCodePageKeepsPrintableAsciiTabsAndLineEnds) {
  std::string plain = "\t\n\r";
  for (int c = 32; c < 127; ++c) plain += static_cast<char>(c);
  bool seen[kCodePageCount] = {};
  for (const TextLanguage& language : kOneOfEach) {
    seen[static_cast<int>(CodePageOf(language))] = true;
    const Utf8ToCodePage bytes = ToCodePage(plain, language);
    EXPECT_TRUE(bytes.complete) << CodePageName(language);
    EXPECT_EQ(bytes.bytes, plain) << CodePageName(language);
    EXPECT_EQ(FromCodePage(plain, language), plain) << CodePageName(language);
  }
  for (int i = 0; i < kCodePageCount; ++i) EXPECT_TRUE(seen[i]) << "code page " << i;
}

}  // namespace
}  // namespace corvane
