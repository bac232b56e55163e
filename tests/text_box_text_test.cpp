/*
 * Checks the way of a text between the box, which holds UTF-8, and the engine, which works in the
 * bytes of a language's code page.
 */
#include "app/text_box_text.h"

#include <gtest/gtest.h>

#include "languages/language_catalogue.h"

namespace corvane {
namespace {

TEST(TextBoxTextTest, LineEndsBetweenBoxAndEngine) {
  // The existing "\r\n" is kept and does not become "\r\r\n".
  EXPECT_EQ(WithBoxLineEnds("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(WithBoxLineEnds("\n\n"), "\r\n\r\n");
  // Just the pair "\r\n" shrinks; a lone "\r" stays.
  EXPECT_EQ(WithFileLineEnds("a\r\nb\r\r\nc\r"), "a\nb\r\nc\r");
}

TEST(TextBoxTextTest, TypedTextReachesTheEngineAsItsLanguagesCodes) {
  struct Case {
    TextLanguage language;
    std::string typed;
    std::string codes;
  };
  // The German bytes are split after \xDF because a hex escape would otherwise take in the
  // following "e".
  const std::vector<Case> cases = {
      {{kGerman, 0},
       "Straße\nÄpfel",
       "Stra\xDF"
       "e\r\n\xC4pfel"},
      {{kRussian, 204}, "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {{kGreek, 161}, "Γειά", "\xC3\xE5\xE9\xDC"},
      {{kHebrew, 0}, "שלום", "\xF9\xEC\xE5\xED"},
      {{kArabic, 0}, "سلام", "\xD3\xE1\xC7\xE3"},
      {{kJapanese, 0}, "日本", "\x93\xFA\x96\x7B"},
  };
  for (const Case& c : cases) {
    Utf8ToCodePage engine = BoxTextToEngine(c.typed, c.language);
    EXPECT_TRUE(engine.complete) << c.typed;
    EXPECT_EQ(engine.bytes, c.codes) << c.typed;
    EXPECT_EQ(EngineTextToBox(c.codes, c.language), c.typed);
  }
}

TEST(TextBoxTextTest, ACharacterTheCodePageLacksBecomesAQuestionMarkAndIsNamed) {
  Utf8ToCodePage engine = BoxTextToEngine("Haus Дом", TextLanguage{kGerman, 0});
  EXPECT_FALSE(engine.complete);
  EXPECT_EQ(engine.bytes, "Haus ???");
  // Three letters are replaced, but only the first is named.
  EXPECT_EQ(engine.unmappable, "Д");
}

}  // namespace
}  // namespace corvane
