/*
 * Checks the conversion of text between UTF-8 and the Windows code pages, in both directions, and
 * the choice of the code page from a language and a character set number. ToCodePage returns the
 * bytes together with a flag for a complete conversion and the first character that had no code;
 * FromCodePage goes the other way. Tables of real words give the expected bytes, ICU is the
 * measure for a set of single-byte pages, and round trips go code by code. The last test feeds in
 * arbitrary bytes and checks general rules instead of exact results.
 */
#include "script/code_page.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <string>
#include <vector>

#include "support/byte_text.h"

namespace corvane {
namespace {

constexpr LanguageId kPolish = 8;
constexpr LanguageId kUkrainian = 19;

TEST(CodePage, ChosenByLanguageThenByCharacterSet) {
  struct Case {
    TextLanguage language;
    std::string_view name;
  };
  // Some languages fix the code page and the character set is ignored: Korean with 204 still gets
  // windows-949. For others the character set decides, so German with 204 gets windows-1251, while
  // 0 and 77 lead to windows-1252.
  const std::vector<Case> cases = {
      {{kEnglish, 0}, "windows-1252"},      {{kGerman, 0}, "windows-1252"},
      {{kUkrainian, 0}, "windows-1252"},    {{kRussian, 204}, "windows-1251"},
      {{kPolish, 238}, "windows-1250"},     {{kGreek, 161}, "windows-1253"},
      {{kTurkish, 162}, "windows-1254"},    {{kGerman, 204}, "windows-1251"},
      {{kEnglish, 77}, "windows-1252"},     {{kKorean, 0}, "windows-949"},
      {{kKorean, 204}, "windows-949"},      {{kJapanese, 0}, "windows-932"},
      {{kJapanese, 161}, "windows-932"},    {{kChinese, 0}, "windows-950"},
      {{kThai, 0}, "windows-874"},          {{kHebrew, 0}, "windows-1255"},
      {{kHebrew, 238}, "windows-1255"},     {{kArabic, 0}, "windows-1256"},
      {{kFarsi, 0}, "windows-1256"},        {{kVietnamese, 0}, "windows-1258"},
      {{kVietnamese, 162}, "windows-1258"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageName(c.language), c.name)
        << "language " << c.language.language << " charset " << c.language.charset;
  }
}

TEST(CodePage, EveryNameOpensInIcu) {
  for (int i = 0; i < kCodePageCount; ++i) {
    const std::string name(CodePageName(static_cast<CodePage>(i)));
    // Reset for each name, because ICU functions do nothing when handed an error code that already
    // holds a failure.
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &error);
    EXPECT_TRUE(U_SUCCESS(error)) << name << ": " << u_errorName(error);
    if (converter != nullptr) ucnv_close(converter);
  }
}

TEST(CodePage, CharacterOfByte) {
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1252, 'A'), U'A');
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1252, 0xDF), U'ß');
  // The letters expected here and in the next line are Cyrillic and Greek; they look like a Latin
  // A but are U+0410 and U+0391.
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1251, 0xC0), U'А');
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1253, 0xC1), U'Α');
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1255, 0xE0), U'א');
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows1253, 0xD2), U'\uFFFD');  // unassigned
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows932, 0x93), U'\uFFFD');   // a lead byte alone
  EXPECT_EQ(CharacterOfByte(CodePage::kWindows932, 0xB1), U'ｱ');        // halfwidth katakana
}

struct RealWords {
  TextLanguage language;
  std::string utf8;
  std::string bytes;
};

// Real words of each script with the codes their code page gives them.
std::vector<RealWords> RealWordCases() {
  // Some literals are split because a hex escape takes in as many hex digits as follow: \xDF
  // directly before e would be read as \xDFe. The parts are joined after the escapes are read.
  return {
      {{kGerman, 0},
       "Grüße, Äpfel und Öl",
       "Gr\xFC\xDF"
       "e, \xC4pfel und \xD6l"},
      {{kFrench, 0}, "Œuvre déjà vue €", "\x8Cuvre d\xE9j\xE0 vue \x80"},
      {{kRussian, 204}, "Привет, мир", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},
      {{kGreek, 161}, "Καλημέρα κόσμε", "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \xEA\xFC\xF3\xEC\xE5"},
      {{kPolish, 238}, "Zażółć gęślą jaźń", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"},
      {{kTurkish, 162}, "İstanbul ığşçöü", "\xDDstanbul \xFD\xF0\xFE\xE7\xF6\xFC"},
      {{kHebrew, 0}, "שלום עולם", "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED"},
      {{kArabic, 0}, "مرحبا بالعالم", "\xE3\xD1\xCD\xC8\xC7 \xC8\xC7\xE1\xDA\xC7\xE1\xE3"},
      {{kFarsi, 0}, "سلام دنیا", "\xD3\xE1\xC7\xE3 \xCF\xE4\xED\xC7"},
      {{kJapanese, 0}, "日本語 UWJDEF", "\x93\xFA\x96\x7B\x8C\xEA UWJDEF"},
      {{kKorean, 0}, "바탕체 UWKDEF", "\xB9\xD9\xC5\xC1\xC3\xBC UWKDEF"},
      {{kChinese, 0}, "Β５中 UWCDEF", "\xA3\x45\xA2\xB4\xA4\xA4 UWCDEF"},
      {{kThai, 0}, "สวัสดี", "\xCA\xC7\xD1\xCA\xB4\xD5"},
      // Vietnamese tone marks are combining marks after the base letter.
      {{kVietnamese, 0}, "Tiếng Việt", "Ti\xEA\xECng Vi\xEA\xF2t"},
      {{kVietnamese, 0}, "Đà Nẵng", "\xD0\xE0 N\xE3\xDEng"},
  };
}

// Text of a code page with one character to a byte reads as ICU reads the whole text,
// also for the codes the code page leaves unassigned.
TEST(CodePage, ByteCodePagesReadAsIcuReadsTheWholeText) {
  // Farsi is not among these: FromCodePage shows its 0xED as ی, where windows-1256 in ICU has the
  // Arabic ي.
  const std::vector<TextLanguage> languages = {
      {kEnglish, 0},   {kRussian, 204}, {kPolish, 238}, {kGreek, 161},
      {kTurkish, 162}, {kThai, 0},      {kHebrew, 0},   {kArabic, 0},
  };
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  bytes += "Ab\xC4\xE9 z\x80\x81\xFF";
  for (const TextLanguage& language : languages) {
    const std::string name(CodePageName(language));
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &error);
    ASSERT_TRUE(U_SUCCESS(error)) << name;
    std::u16string units(bytes.size() * 2, u'\0');
    // The lengths are passed because the bytes start with a zero, which would end a
    // null-terminated text at once.
    const int32_t length =
        ucnv_toUChars(converter, units.data(), static_cast<int32_t>(units.size()), bytes.data(),
                      static_cast<int32_t>(bytes.size()), &error);
    // Closed before the check, since a failing ASSERT returns from the test and would leave the
    // converter open.
    ucnv_close(converter);
    ASSERT_TRUE(U_SUCCESS(error)) << name;
    units.resize(static_cast<size_t>(length));
    std::string expected;
    // U16_NEXT moves i itself, by two units for a surrogate pair, which is why the loop has no
    // step. U8_APPEND then writes one to four bytes, so the expected text is built without the
    // code under test.
    for (size_t i = 0; i < units.size();) {
      UChar32 c = 0;
      U16_NEXT(units.data(), i, units.size(), c);
      char buffer[4];
      int32_t written = 0;
      UBool failed = false;
      U8_APPEND(buffer, written, 4, c, failed);
      ASSERT_FALSE(failed) << name;
      expected.append(buffer, static_cast<size_t>(written));
    }
    EXPECT_EQ(FromCodePage(bytes, language), expected) << name;
  }
}

TEST(CodePage, RealWordsConvertBothWays) {
  for (const RealWords& c : RealWordCases()) {
    SCOPED_TRACE(c.utf8);
    Utf8ToCodePage converted = ToCodePage(c.utf8, c.language);
    EXPECT_TRUE(converted.complete);
    EXPECT_EQ(converted.unmappable, "");
    EXPECT_EQ(converted.bytes, c.bytes);
    EXPECT_EQ(FromCodePage(c.bytes, c.language), c.utf8);
  }
}

TEST(CodePage, EquivalentSpellingsGiveTheSameCodes) {
  const TextLanguage vietnamese{kVietnamese, 0};
  // windows-1258 has a code for ê and one for the dot below, but none for ệ, so the three
  // spellings meet in \xEA\xF2. In the second, the dot stands between e and its circumflex, and
  // the two still have to be joined across it.
  const std::string expected = "Vi\xEA\xF2t";
  EXPECT_EQ(ToCodePage("Việt", vietnamese).bytes, expected);              // composed
  EXPECT_EQ(ToCodePage("Vie\u0323\u0302t", vietnamese).bytes, expected);  // decomposed
  EXPECT_EQ(ToCodePage("Vi\u00EA\u0323t", vietnamese).bytes, expected);   // half composed
  EXPECT_EQ(ToCodePage("a\u0300", vietnamese).bytes, "\xE0");             // held as one code

  const TextLanguage western{kFrench, 0};
  // windows-1252 has no combining acute, so the letter and the mark must be composed to é before a
  // code, 0xE9, can be found.
  EXPECT_EQ(ToCodePage("Cafe\u0301", western).bytes, "Caf\xE9");
  EXPECT_TRUE(ToCodePage("Cafe\u0301", western).complete);
}

TEST(CodePage, ArabicScriptVariantsTakeTheCodeOfTheirLetter) {
  const TextLanguage farsi{kFarsi, 0};
  Utf8ToCodePage digits = ToCodePage("۱۲۳ ٤", farsi);  // Persian and Arabic-Indic digits
  EXPECT_TRUE(digits.complete);
  EXPECT_EQ(digits.bytes, "123 4");
  // The Farsi yeh is written with the code of the yeh and shown as the Farsi letter again;
  // Arabic text shows the Arabic letter.
  EXPECT_EQ(ToCodePage("ی", farsi).bytes, "\xED");
  EXPECT_EQ(ToCodePage("ي", farsi).bytes, "\xED");
  EXPECT_EQ(FromCodePage("\xED", farsi), "ی");
  EXPECT_EQ(FromCodePage("\xED", TextLanguage{kArabic, 0}), "ي");
}

TEST(CodePage, UnmappableCharacterIsReportedAndMarked) {
  struct Case {
    TextLanguage language;
    std::string utf8;
    std::string bytes;
    std::string unmappable;
  };
  const std::vector<Case> cases = {
      {{kGerman, 0},
       "Grüße 中文",
       "Gr\xFC\xDF"
       "e ??",
       "中"},
      {{kGerman, 0}, "Привет", "??????", "П"},
      {{kRussian, 204}, "Straße", "Stra?e", "ß"},
      {{kFrench, 0}, "Việt", "Vi?t", "ệ"},  // no code for the tone mark
      {{kEnglish, 0}, "a😀b", "a?b", "😀"},
      {{kJapanese, 0}, "日本 한국", "\x93\xFA\x96\x7B ??", "한"},
      {{kEnglish, 0},
       "ok\xFF"
       "fine",
       "ok?fine",
       "\uFFFD"},  // malformed UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    Utf8ToCodePage converted = ToCodePage(c.utf8, c.language);
    EXPECT_FALSE(converted.complete);
    EXPECT_EQ(converted.bytes, c.bytes);
    EXPECT_EQ(converted.unmappable, c.unmappable);
  }
}

TEST(CodePage, LongTextsConvertWhole) {
  const TextLanguage russian{kRussian, 204};
  std::string utf8;
  std::string bytes;
  // Both texts grow in step, by 21 bytes of UTF-8 and 12 of windows-1251, until the second has
  // 100,008. As 21 is odd, the two-byte letters fall on even and odd offsets in turn, so a letter
  // cut between two blocks would show.
  while (bytes.size() < 100000) {
    utf8 += "Привет мир. ";
    bytes += "\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0. ";
  }
  Utf8ToCodePage converted = ToCodePage(utf8, russian);
  EXPECT_TRUE(converted.complete);
  EXPECT_EQ(converted.bytes, bytes);
  EXPECT_EQ(FromCodePage(bytes, russian), utf8);

  // An unmappable character far into the text is marked in its place and nothing is lost.
  const std::string text = std::string(50000, 'a') + "中" + std::string(50000, 'b');
  Utf8ToCodePage marked = ToCodePage(text, TextLanguage{kEnglish, 0});
  EXPECT_FALSE(marked.complete);
  EXPECT_EQ(marked.unmappable, "中");
  EXPECT_EQ(marked.bytes, std::string(50000, 'a') + "?" + std::string(50000, 'b'));
}

TEST(CodePage, EveryCodeRoundTrips) {
  const std::vector<TextLanguage> languages = {
      {kEnglish, 0}, {kRussian, 204}, {kPolish, 238}, {kGreek, 161}, {kTurkish, 162},
      {kThai, 0},    {kHebrew, 0},    {kArabic, 0},   {kFarsi, 0},   {kVietnamese, 0},
      {kKorean, 0},  {kJapanese, 0},  {kChinese, 0},
  };
  for (const TextLanguage& language : languages) {
    const CodePage code_page = CodePageOf(language);
    for (int byte = 0; byte < 256; ++byte) {
      // In the other code pages a byte from 0x80 up can be the first half of a character, so just
      // the ASCII codes are tried alone.
      if (!IsSingleByteCodePage(code_page) && byte >= 0x80) continue;
      // An unassigned code reads as U+FFFD, which has no code to go back to.
      if (CharacterOfByte(code_page, static_cast<unsigned char>(byte)) == U'\uFFFD') continue;
      const std::string code(1, static_cast<char>(byte));
      // The trip starts from the code and not the character, since several characters may share
      // one: for Farsi 0xED reads as ی and comes back as 0xED.
      Utf8ToCodePage back = ToCodePage(FromCodePage(code, language), language);
      EXPECT_TRUE(back.complete) << CodePageName(code_page) << " byte " << byte;
      EXPECT_EQ(back.bytes, code) << CodePageName(code_page) << " byte " << byte;
    }
  }
}

TEST(CodePage, AnyBytesAndAnyInputAreHandled) {
  const std::string all_codes = testing::AllCodes();
  const std::string noise = testing::Noise(100000, 12345);
  for (const std::string& input : {std::string(), all_codes, noise}) {
    for (int i = 0; i < kCodePageCount; ++i) {
      const TextLanguage language = [i] {
        switch (static_cast<CodePage>(i)) {
          case CodePage::kWindows1251:
            return TextLanguage{kRussian, 204};
          case CodePage::kWindows1250:
            return TextLanguage{kPolish, 238};
          case CodePage::kWindows1253:
            return TextLanguage{kGreek, 161};
          case CodePage::kWindows1254:
            return TextLanguage{kTurkish, 162};
          case CodePage::kWindows949:
            return TextLanguage{kKorean, 0};
          case CodePage::kWindows932:
            return TextLanguage{kJapanese, 0};
          case CodePage::kWindows950:
            return TextLanguage{kChinese, 0};
          case CodePage::kWindows874:
            return TextLanguage{kThai, 0};
          case CodePage::kWindows1255:
            return TextLanguage{kHebrew, 0};
          case CodePage::kWindows1256:
            return TextLanguage{kFarsi, 0};
          case CodePage::kWindows1258:
            return TextLanguage{kVietnamese, 0};
          default:
            return TextLanguage{kEnglish, 0};
        }
      }();
      // A code page without a case above would get the English default and be caught here, before
      // its results are checked under the wrong name.
      ASSERT_EQ(static_cast<int>(CodePageOf(language)), i);
      const std::string utf8 = FromCodePage(input, language);
      EXPECT_EQ(utf8.empty(), input.empty());
      // What comes out is well-formed UTF-8 and converts back without loss of length
      // for the single-byte code pages.
      Utf8ToCodePage back = ToCodePage(utf8, language);
      // An unassigned code comes back as one question mark, so the length holds. windows-1258 is
      // left out because a letter and a following tone mark may come back as one code, as a with a
      // grave does above.
      if (IsSingleByteCodePage(static_cast<CodePage>(i)) &&
          static_cast<CodePage>(i) != CodePage::kWindows1258) {
        EXPECT_EQ(back.bytes.size(), input.size()) << CodePageName(language);
      }
      EXPECT_EQ(back.unmappable.empty(), back.complete);
      // The same bytes are now passed as if they were UTF-8, much of it malformed, and the two
      // result fields still have to agree.
      Utf8ToCodePage direct = ToCodePage(input, language);
      EXPECT_EQ(direct.unmappable.empty(), direct.complete);
    }
  }
}

}  // namespace
}  // namespace corvane
