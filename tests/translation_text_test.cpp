// A translation's bytes back to UTF-8, each run with its own code page, and the
// characters a source's code page cannot hold kept aside and given back.
#include "script/translation_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/code_page.h"

namespace corvane {
namespace {

const TextLanguage kEnglishText{kEnglish, 0};
const TextLanguage kRussianText{kRussian, 204};
const TextLanguage kGermanText{kGerman, 0};
const TextLanguage kJapaneseText{kJapanese, 128};

std::string Bytes(std::string_view utf8, const TextLanguage& language) {
  const Utf8ToCodePage converted = ToCodePage(utf8, language);
  EXPECT_TRUE(converted.complete) << utf8;
  return converted.bytes;
}

TEST(TranslationToUtf8, EachRangeWithTheSourcesCodePageTheRestWithTheTargets) {
  // Russian source, English meanings: «Кошка» copied, «sleeps» a meaning.
  const std::string cat = Bytes("Кошка", kRussianText);
  const std::string bytes = cat + " sleeps.";
  const std::vector<SourceRange> ranges = {{0, cat.size(), 0}};
  EXPECT_EQ(TranslationToUtf8(bytes, ranges, kRussianText, kEnglishText), "Кошка sleeps.");
  // Without the range the copied word is read in the target's code page.
  EXPECT_EQ(TranslationToUtf8(bytes, {}, kRussianText, kEnglishText), "Êîøêà sleeps.");
}

TEST(TranslationToUtf8, ARangeInTheMiddleAndAtTheEnd) {
  // English source into Russian: «big» translated, «café» copied twice.
  const std::string big = Bytes("большое", kRussianText);
  const std::string cafe = Bytes("café", kEnglishText);
  const std::string bytes = big + " " + cafe + ", " + cafe;
  const std::vector<SourceRange> ranges = {{big.size() + 1, 4, 4}, {big.size() + 7, 4, 4}};
  EXPECT_EQ(TranslationToUtf8(bytes, ranges, kEnglishText, kRussianText), "большое café, café");
}

TEST(TranslationToUtf8, DoubleByteSourceKeepsItsCharactersWhole) {
  // «、» is 0x81 0x41 and «ソ» 0x83 0x5C in Shift_JIS: second bytes in the ASCII range.
  const std::string source = Bytes("、ソ", kJapaneseText);
  ASSERT_EQ(source.size(), 4u);
  const std::string bytes = "I " + source + " see";
  EXPECT_EQ(
      TranslationToUtf8(bytes, std::vector<SourceRange>{{2, 4, 7}}, kJapaneseText, kEnglishText),
      "I 、ソ see");
}

TEST(TranslationToUtf8, HeldCharactersComeBackWhereTheyStoodInTheSource) {
  std::vector<HeldCharacter> held;
  const Utf8ToCodePage source = ToCodePage("Hello 日本 ☃ world", kEnglishText, &held);
  EXPECT_FALSE(source.complete);
  EXPECT_EQ(source.unmappable, "日");
  EXPECT_EQ(source.bytes, "Hello \x1A\x1A \x1A world");
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].offset, 6u);
  EXPECT_EQ(held[1].offset, 7u);
  EXPECT_EQ(held[2].utf8, "☃");

  // «Hallo» and «welt» meanings; «日本 ☃ » copied from offset 6, and once more the snowman
  // alone (as an Include Source Text line repeats the source).
  const std::string bytes = "Hallo \x1A\x1A \x1A welt \x1A";
  const std::vector<SourceRange> ranges = {{6, 5, 6}, {16, 1, 9}};
  EXPECT_EQ(TranslationToUtf8(bytes, ranges, kEnglishText, kGermanText, held),
            "Hallo 日本 ☃ welt ☃");
}

TEST(TranslationToUtf8, AHeldByteOutsideTheRangesOrWithoutAHeldCharacterStaysAsItIs) {
  const std::vector<HeldCharacter> held = {{0, "☃"}};
  // The byte at output 0 is a meaning's; the one at 2 is copied from offset 1, where
  // nothing was held.
  EXPECT_EQ(TranslationToUtf8("\x1A \x1A", std::vector<SourceRange>{{2, 1, 1}}, kEnglishText,
                              kGermanText, held),
            "\x1A \x1A");
}

TEST(TranslationToUtf8, RangesOutOfOrderOrBeyondTheTextAreNotTrusted) {
  const std::string cat = Bytes("кот", kRussianText);
  const std::string bytes = cat + cat;
  // The second range overlaps the first, the third lies beyond the text, the first
  // runs past its end and is cut there.
  const std::vector<SourceRange> ranges = {{3, 10, 0}, {2, 2, 0}, {40, 3, 0}};
  EXPECT_EQ(TranslationToUtf8(bytes, ranges, kRussianText, kEnglishText),
            FromCodePage(cat, kEnglishText) + "кот");
  EXPECT_EQ(TranslationToUtf8("", ranges, kRussianText, kEnglishText), "");
}

TEST(ToCodePageHeld, WithoutHeldAnUnmappableCharacterIsStillAQuestionMark) {
  EXPECT_EQ(ToCodePage("a☃b", kEnglishText).bytes, "a?b");
  std::vector<HeldCharacter> held;
  // A Russian text keeps a Japanese character; a character of the page is no held one.
  const Utf8ToCodePage russian = ToCodePage("да日", kRussianText, &held);
  EXPECT_EQ(russian.bytes, Bytes("да", kRussianText) + "\x1A");
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].offset, 2u);
  EXPECT_EQ(held[0].utf8, "日");
}

}  // namespace
}  // namespace corvane
