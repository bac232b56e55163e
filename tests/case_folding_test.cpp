/*
 * Folds words to small letters, records in a CasePattern where the capitals stood, and puts that
 * case onto other words, checking each step in the code page of a TextLanguage. FoldCase fills the
 * pattern that ApplyCase later reads, so a source word is folded first and its translation takes
 * its case afterwards. Texts written as UTF-8 go through ToCodePage and FromCodePage around the
 * call, since folding works on single bytes. Tables of examples fix the case classes and the
 * flags, a sweep over the 256 codes compares the result with ICU's case mapping, and the last
 * tests try long words, reused patterns and arbitrary bytes.
 */
#include "script/case_folding.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <string>
#include <vector>

#include "support/byte_text.h"

namespace corvane {
namespace {

const TextLanguage kEnglishText{kEnglish, 0};

CasePattern PatternOf(std::string_view word, const TextLanguage& language = kEnglishText) {
  CasePattern pattern;
  FoldCase(word, pattern, language);
  return pattern;
}

// Folds UTF-8 text in the language's code page and gives the result as UTF-8.
std::string FoldUtf8(std::string_view utf8, const TextLanguage& language) {
  // Conversion comes first because FoldCase sees code page bytes; an incomplete conversion is
  // reported here, so that a character the page lacks is not mistaken for a folding error.
  Utf8ToCodePage bytes = ToCodePage(utf8, language);
  EXPECT_TRUE(bytes.complete) << utf8;
  CasePattern pattern;
  return FromCodePage(FoldCase(bytes.bytes, pattern, language), language);
}

// Gives UTF-8 text all capitals in the language's code page.
std::string CapitaliseUtf8(std::string_view utf8, const TextLanguage& language) {
  Utf8ToCodePage bytes = ToCodePage(utf8, language);
  EXPECT_TRUE(bytes.complete) << utf8;
  // Setting the class is enough: class 1 raises each letter that has a capital, whatever the flags
  // and the length say.
  CasePattern all_capitals;
  all_capitals.case_class = 1;
  return FromCodePage(ApplyCase(bytes.bytes, all_capitals, language), language);
}

// Class 2 is a word without capitals, the empty word and «123» included. Class 1 needs capitals
// throughout and more than one character, so «NATO» is 1 but «A» is 3, a class «hELLO» shares. The
// digits keep «R2D2» out of class 1, and it falls into the mixed class 4 with «Hello».
TEST(CaseFolding, ClassOfTheWord) {
  struct Case {
    std::string word;
    std::string folded;
    int16_t case_class;
  };
  const std::vector<Case> cases = {
      {"hello", "hello", 2}, {"123", "123", 2},     {"HELLO", "hello", 1}, {"A", "a", 3},
      {"hELLO", "hello", 3}, {"Hello", "hello", 4}, {"HeLLo", "hello", 4}, {"", "", 2},
      {"I", "i", 3},         {"NATO", "nato", 1},   {"R2D2", "r2d2", 4},   {"don't", "don't", 2},
  };
  for (const Case& c : cases) {
    CasePattern pattern;
    EXPECT_EQ(FoldCase(c.word, pattern, kEnglishText), c.folded) << c.word;
    EXPECT_EQ(pattern.case_class, c.case_class) << c.word;
    EXPECT_EQ(pattern.length, static_cast<int16_t>(c.word.size())) << c.word;
  }
}

TEST(CaseFolding, PatternOfParis) {
  CasePattern pattern = PatternOf("Paris");
  EXPECT_EQ(pattern.case_class, 4);
  EXPECT_EQ(pattern.length, 5);
  // The flags count from 1: the first character's flag is at index 1, which is why the slice skips
  // index 0.
  const std::vector<int16_t> flags(pattern.upper_flags.begin() + 1,
                                   pattern.upper_flags.begin() + 6);
  EXPECT_EQ(flags, (std::vector<int16_t>{1, 0, 0, 0, 0}));
}

// Class 1 raises the whole translation, class 2 leaves it as it is, class 3 raises the first
// character only, and class 4 goes flag by flag. «HeLLo» has the flags 1 0 1 1 0, so «bonjour»
// becomes «BoNJour», the letters past the fifth staying small. With «A», «1abc» is unchanged: the
// first character has no capital, and the search does not move on to the «a».
TEST(CaseFolding, TranslationTakesTheCaseOfTheSourceWord) {
  struct Case {
    std::string source;
    std::string translation;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Paris", "parigi", "Parigi"},
      {"NATO", "otan", "OTAN"},
      {"I", "je", "Je"},
      {"Hello", "bonjour", "Bonjour"},
      {"HeLLo", "bonjour", "BoNJour"},
      {"hello", "Bonjour", "Bonjour"},
      {"A", "123", "123"},
      {"A", "1abc", "1abc"},
      {"NATO", "o.t.a.n.", "O.T.A.N."},
      {"Hello", "", ""},
      {"A", "", ""},
      {"Paris", "le monde", "Le monde"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyCase(c.translation, PatternOf(c.source), kEnglishText), c.expected)
        << c.source << " -> " << c.translation;
  }
}

TEST(CaseFolding, CyrillicFoldsTheWholeUpperRange) {
  const TextLanguage russian{kRussian, 204};
  std::string capitals;
  std::string smalls;
  // In this page the 32 capitals 192 to 223 lie exactly 32 below their small letters, with no gap.
  for (int c = 192; c <= 223; ++c) {
    capitals.push_back(static_cast<char>(c));
    smalls.push_back(static_cast<char>(c + 32));
  }
  CasePattern pattern;
  EXPECT_EQ(FoldCase(capitals, pattern, russian), smalls);
  EXPECT_EQ(pattern.case_class, 1);
  CasePattern all_capitals;
  all_capitals.case_class = 1;
  EXPECT_EQ(ApplyCase(smalls, all_capitals, russian), capitals);
  // 255 - 32 = 223 is a true pair here, while in the Western page the same two codes are ÿ and ß
  // and must stay apart.
  EXPECT_EQ(ApplyCase("\xFF", all_capitals, russian), "\xDF");
  EXPECT_EQ(FoldUtf8("Москва ЯЗЫК", russian), "москва язык");
}

TEST(CaseFolding, OnlyRealLetterPairsFold) {
  const TextLanguage german{kGerman, 0};
  const TextLanguage greek{kGreek, 161};
  const TextLanguage turkish{kTurkish, 162};
  const TextLanguage vietnamese{kVietnamese, 0};
  const TextLanguage hebrew{kHebrew, 0};
  const TextLanguage farsi{kFarsi, 0};
  const TextLanguage polish{8, 238};

  // × is 215 and ÷ is 247, ß is 223 and ÿ is 255: both lie 32 apart inside the folded ranges
  // without being a pair, so adding or subtracting 32 blindly would turn one into the other.
  EXPECT_EQ(FoldUtf8("STRAßE 3×4 ÄÖÜÉ", german), "straße 3×4 äöüé");
  EXPECT_EQ(CapitaliseUtf8("straße 3÷4 ÿ äöüé", german), "STRAßE 3÷4 ÿ ÄÖÜÉ");
  EXPECT_EQ(FoldUtf8("ÓĆĘŃ", polish), "óćęń");
  EXPECT_EQ(FoldUtf8("ŁÓDŹ", polish), "ŁódŹ");  // capitals outside 192..223 have no pair
  EXPECT_EQ(FoldUtf8("ΚΑΛΗΜΈΡΑ ΐ ά Ϊ", greek), "καλημΈρα ΐ ά ϊ");  // Έ lies outside the pairs
  // ΰ is code 224 and 32 below it stands ΐ, also a small letter; ό is 252 and 32 below it stands
  // ά. Neither may move.
  EXPECT_EQ(CapitaliseUtf8("καλό ΰ ό", greek), "ΚΑΛό ΰ ό");
  EXPECT_EQ(FoldUtf8("İSTANBUL ĞŞ", turkish), "İstanbul ğş");
  EXPECT_EQ(CapitaliseUtf8("ılık ğş", turkish), "ıLıK ĞŞ");
  EXPECT_EQ(FoldUtf8("ĐÀ NẴNG Ư", vietnamese), "đà nẵng ư");
  EXPECT_EQ(CapitaliseUtf8("đà nẵng ừ", vietnamese), "ĐÀ NẴNG Ừ");
  // The vowel points lie among the codes that are capitals elsewhere: qamats is 200 in
  // Windows-1255, and 200 + 32 is the letter tet. Only the Latin letters may change.
  EXPECT_EQ(FoldUtf8("שָׁלוֹם Shalom", hebrew), "שָׁלוֹם shalom");
  EXPECT_EQ(CapitaliseUtf8("שָׁלוֹם shalom", hebrew), "שָׁלוֹם SHALOM");
  EXPECT_EQ(FoldUtf8("سلام دنیا IRAN", farsi), "سلام دنیا iran");
  // à has no capital in Windows-1256; the code 32 below it is an Arabic letter.
  EXPECT_EQ(CapitaliseUtf8("سلام دنیا à iran", farsi), "سلام دنیا à IRAN");
}

// Representative languages of every code page, with the case folding they get.
std::vector<TextLanguage> OneLanguagePerCodePage() {
  return {{kGerman, 0},    {kRussian, 204}, {8, 238},       {kGreek, 161},
          {kTurkish, 162}, {kKorean, 0},    {kJapanese, 0}, {kChinese, 0},
          {kThai, 0},      {kHebrew, 0},    {kFarsi, 0},    {kVietnamese, 0}};
}

TEST(CaseFolding, NoCodeBecomesAnotherLetter) {
  const auto languages = OneLanguagePerCodePage();
  // A code page added without a language in the list above fails here instead of going untested.
  ASSERT_EQ(static_cast<int>(languages.size()), kCodePageCount);
  CasePattern all_capitals;
  all_capitals.case_class = 1;
  for (const TextLanguage& language : languages) {
    const CodePage code_page = CodePageOf(language);
    SCOPED_TRACE(std::string(CodePageName(code_page)));
    int pairs = 0;
    for (int byte = 0; byte < 256; ++byte) {
      const std::string code(1, static_cast<char>(byte));
      const UChar32 character = static_cast<UChar32>(CharacterOfByte(code_page, byte));
      CasePattern pattern;
      const std::string folded = FoldCase(code, pattern, language);
      const std::string capital = ApplyCase(code, all_capitals, language);
      ASSERT_EQ(folded.size(), 1u);
      ASSERT_EQ(capital.size(), 1u);
      const unsigned char folded_byte = static_cast<unsigned char>(folded[0]);
      const unsigned char capital_byte = static_cast<unsigned char>(capital[0]);
      if (folded_byte != byte) {
        ++pairs;
        // ICU is the judge: a code that changes must become the character's own small letter in
        // Unicode, not just another code of the page.
        EXPECT_EQ(u_tolower(character),
                  static_cast<UChar32>(CharacterOfByte(code_page, folded_byte)))
            << "byte " << byte;
        // A lone capital is class 3, never 1, so the class also tells whether the single code was
        // folded.
        EXPECT_EQ(pattern.case_class, 3);
      } else {
        EXPECT_EQ(pattern.case_class, 2) << "byte " << byte;
      }
      if (capital_byte != byte) {
        EXPECT_EQ(u_toupper(character),
                  static_cast<UChar32>(CharacterOfByte(code_page, capital_byte)))
            << "byte " << byte;
      }
      // Every real pair of the folded ranges folds, unless the language has no case.
      const bool in_range = (byte >= 'A' && byte <= 'Z') || (byte >= 192 && byte <= 223);
      // Outside the two ranges byte + 32 can pass 255, so the partner is looked up only inside
      // them; -1 is no character.
      const UChar32 partner =
          in_range ? static_cast<UChar32>(CharacterOfByte(code_page, byte + 32)) : -1;
      // The check in the other direction: a pair that Unicode knows and the page holds 32 apart
      // must fold. 0xFFFD marks a code without a character.
      if (in_range && !IsNoCaseLanguage(language.language) && character != 0xFFFD &&
          partner != 0xFFFD && u_tolower(character) == partner && character != partner) {
        EXPECT_EQ(folded_byte, byte + 32) << "byte " << byte;
      }
    }
    if (IsNoCaseLanguage(language.language)) {
      EXPECT_EQ(pairs, 0);
    } else if (code_page == CodePage::kWindows1251) {
      // 26 Latin letters and the 32 Cyrillic ones from 192 to 223.
      EXPECT_EQ(pairs, 58);
    } else if (code_page == CodePage::kWindows1255 || code_page == CodePage::kWindows1256) {
      EXPECT_EQ(pairs, 26);
    } else if (code_page == CodePage::kWindows1252) {
      EXPECT_EQ(pairs, 26 + 30);  // neither × nor ß
    }
  }
}

TEST(CaseFolding, LanguagesWithoutCaseAreLeftAlone) {
  CasePattern all_capitals;
  all_capitals.case_class = 1;
  for (LanguageId language : {kKorean, kThai, kJapanese, kArabic, kChinese}) {
    EXPECT_TRUE(IsNoCaseLanguage(language));
    const TextLanguage text{language, 0};
    // The pattern starts out filled by an English word, so that flags left standing would show
    // below.
    CasePattern pattern = PatternOf("HELLO", kEnglishText);
    // Even the plain Latin letters stay as they are in these languages, and the text counts as
    // having no capitals.
    EXPECT_EQ(FoldCase("ABC\xC0\xE0", pattern, text), "ABC\xC0\xE0");
    EXPECT_EQ(pattern.case_class, 2);
    // The pattern is fresh: no flag of the earlier word is left.
    for (int16_t flag : pattern.upper_flags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(ApplyCase("abc", all_capitals, text), "abc");
  }
  // Hebrew and Farsi are not among the languages without case, because Latin letters inside their
  // texts do fold.
  for (LanguageId language : {kEnglish, kHebrew, kFarsi, kGreek, kVietnamese}) {
    EXPECT_FALSE(IsNoCaseLanguage(language));
  }
}

TEST(CaseFolding, EachFoldStartsAfresh) {
  CasePattern pattern;
  // Ten flags are set here and the next word has two characters, so flags 3 to 10 are zero only if
  // the fold clears the whole array.
  FoldCase("HELLOWORLD", pattern, kEnglishText);
  FoldCase("ab", pattern, kEnglishText);
  EXPECT_EQ(pattern.case_class, 2);
  EXPECT_EQ(pattern.length, 2);
  for (int16_t flag : pattern.upper_flags) EXPECT_EQ(flag, 0);
}

TEST(CaseFolding, WordsLongerThanTheFlags) {
  // All 100 characters fold and count for the class; only the first 80 have flags.
  CasePattern pattern;
  EXPECT_EQ(FoldCase(std::string(100, 'Q'), pattern, kEnglishText), std::string(100, 'q'));
  EXPECT_EQ(pattern.case_class, 1);
  EXPECT_EQ(pattern.length, 100);
  for (int i = 1; i <= kCaseFlagCount; ++i) EXPECT_EQ(pattern.upper_flags[i], 1);
  // Class 1 does not consult the flags, so the 20 characters beyond them are raised too.
  EXPECT_EQ(ApplyCase(std::string(100, 'x'), pattern, kEnglishText), std::string(100, 'X'));

  std::string alternating;
  for (int i = 0; i < 50; ++i) alternating += "Ab";
  pattern = PatternOf(alternating);
  EXPECT_EQ(pattern.case_class, 4);
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += "Xx";
  // Class 4 has no flag for characters 81 to 100, and without one a character is left small.
  expected += std::string(20, 'x');
  EXPECT_EQ(ApplyCase(std::string(100, 'x'), pattern, kEnglishText), expected);

  // A capital after the 80th character alone still makes the word one of mixed case.
  pattern = PatternOf(std::string(85, 'a') + "Z");
  EXPECT_EQ(pattern.case_class, 4);
  for (int16_t flag : pattern.upper_flags) EXPECT_EQ(flag, 0);

  // The length is held in 16 bits and stops at the largest value; 40000 cast plainly would come
  // out as -25536.
  EXPECT_EQ(PatternOf(std::string(40000, 'a')).length, 32767);
}

TEST(CaseFolding, AnyCodesAndAnyPatternAreHandled) {
  const std::string all_codes = testing::AllCodes();
  const std::string noise = testing::Noise(100000, 99);
  std::vector<TextLanguage> every_language;
  for (LanguageId language = 1; language <= kLastLanguage; ++language) {
    for (int16_t charset : {0, 161, 162, 204, 238, 255})
      every_language.push_back({language, charset});
  }
  for (const std::string& text : {std::string(), all_codes, noise}) {
    // The conditional makes a temporary vector in either case, which the const reference keeps
    // alive through the loop. The long noise runs through one language per code page, the shorter
    // texts through each pairing of language and charset.
    const auto& languages = text.size() > 256 ? OneLanguagePerCodePage() : every_language;
    for (const TextLanguage& text_language : languages) {
      {
        CasePattern pattern;
        const std::string folded = FoldCase(text, pattern, text_language);
        ASSERT_EQ(folded.size(), text.size());
        // -1, 0 and 5 are classes that no example above yields; the text must still keep its
        // length with them.
        for (int16_t case_class : {-1, 0, 1, 2, 3, 4, 5}) {
          CasePattern applied = pattern;
          applied.case_class = case_class;
          ASSERT_EQ(ApplyCase(folded, applied, text_language).size(), text.size());
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane
