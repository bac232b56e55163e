/*
 * A font dialog model is driven without a window: the tests choose list items by number and look
 * at the program state it works on. Languages, scripts and character sets are tied together, so
 * choosing a language moves the script selection, and choosing a script writes a character set
 * back. Load comes before choices that are meant to change fonts. The last test leaves the dialog
 * and follows the chosen faces into the source and target sides of a language pair.
 */
#include "app/font_dialog_model.h"

#include <gtest/gtest.h>

#include "app/pair_fonts.h"
#include "languages/language_catalogue.h"

namespace corvane {
namespace {

class FontDialogModelTest : public ::testing::Test {
 protected:
  // Both members are built before this body runs, so the model is constructed over a state whose
  // fonts are filled in afterwards.
  FontDialogModelTest() { state_.language_fonts = DefaultLanguageFonts(); }

  // Declared before the model, which is initialised from it; members are built in this order.
  ProgramState state_;
  FontDialogModel model_{state_};
};

TEST_F(FontDialogModelTest, TheLanguageListIsEnglishThenThePairsInRowOrder) {
  const std::vector<std::string_view> items = FontDialogLanguages();
  ASSERT_EQ(items.size(), 36u);
  EXPECT_EQ(items[0], "English");
  // English takes item 0, so the pair of row n is item n with no offset.
  for (int row = 1; row <= kPairCount; ++row) EXPECT_EQ(items[row], PairRow(row).language_name);
}

TEST_F(FontDialogModelTest, LoadingSelectsTheFirstItemsAndChangesNoFont) {
  const LanguageFonts before = state_.language_fonts;
  state_.language_fonts[kEnglish].charset = 204;  // a set the first script does not have
  // Load selects script 0, but must not write that script's character set over the 204 set above.
  model_.Load();
  EXPECT_EQ(state_.font_dialog_ready, -1);
  EXPECT_EQ(model_.language_item(), 0);
  EXPECT_EQ(model_.script_item(), 0);
  EXPECT_EQ(state_.language_fonts[kEnglish].charset, 204);
  for (LanguageId id = 2; id <= kLastLanguage; ++id) {
    EXPECT_EQ(state_.language_fonts[id].font, before[id].font);
    EXPECT_EQ(state_.language_fonts[id].charset, before[id].charset);
  }
}

TEST_F(FontDialogModelTest, ChoosingALanguageSelectsItsScript) {
  model_.Load();
  struct Case {
    LanguageId language;
    int script;
  };
  // A list item is the language number less one. Korean comes straight after Turkish, so its 0
  // shows that the selection moved back from 4 and was not merely kept.
  for (const Case& c : {Case{kRussian, 1}, Case{8, 2}, Case{kGreek, 3}, Case{kTurkish, 4},
                        Case{kKorean, 0}, Case{kArabic, 0}, Case{kHebrew, 0}}) {
    model_.ChooseLanguage(c.language - 1);
    EXPECT_EQ(model_.script_item(), c.script) << LanguageName(c.language);
    EXPECT_EQ(model_.language(), c.language);
  }
}

TEST_F(FontDialogModelTest, ACharacterSetNotListedKeepsTheScriptUntilOneIsChosen) {
  model_.Load();
  model_.ChooseLanguage(kRussian - 1);
  // No script stands for 77, so the selection stays at 1 from Russian and the 77 is not
  // overwritten.
  state_.language_fonts[kGerman].charset = 77;
  model_.ChooseLanguage(kGerman - 1);
  EXPECT_EQ(model_.script_item(), 1);  // still Cyrillic
  EXPECT_EQ(state_.language_fonts[kGerman].charset, 77);
  model_.ChooseScript(4);
  EXPECT_EQ(state_.language_fonts[kGerman].charset, 162);
}

TEST_F(FontDialogModelTest, ChoosingAScriptSetsTheChosenLanguagesCharacterSetOnlyWhenReady) {
  model_.ChooseLanguage(kGreek - 1);
  model_.ChooseScript(1);
  EXPECT_EQ(state_.language_fonts[kGreek].charset, 161);  // not loaded yet
  model_.Load();
  model_.ChooseLanguage(kGreek - 1);
  model_.ChooseScript(1);
  EXPECT_EQ(state_.language_fonts[kGreek].charset, 204);
  model_.ChooseScript(3);
  EXPECT_EQ(state_.language_fonts[kGreek].charset, 161);
  // A number outside the list is ignored, so the 161 written by script 3 remains.
  model_.ChooseScript(9);  // no such script
  EXPECT_EQ(state_.language_fonts[kGreek].charset, 161);
}

TEST_F(FontDialogModelTest, TheSampleAndANewFaceGoThroughTheLanguagesCodePage) {
  model_.Load();
  model_.ChooseLanguage(kJapanese - 1);
  EXPECT_EQ(model_.SampleFace(), "日本語 UWJDEF");
  EXPECT_TRUE(model_.ChangeFace("Noto Sans CJK JP"));
  EXPECT_EQ(state_.language_fonts[kJapanese].font, "Noto Sans CJK JP");

  model_.ChooseLanguage(kRussian - 1);
  EXPECT_TRUE(model_.ChangeFace("Шрифт"));
  // The state holds one byte per letter in the Cyrillic code page, five for this name, with \xD8
  // for «Ш»; SampleFace turns them back into UTF-8.
  EXPECT_EQ(state_.language_fonts[kRussian].font, "\xD8\xF0\xE8\xF4\xF2");
  EXPECT_EQ(model_.SampleFace(), "Шрифт");
  // A name the language's code page cannot hold is refused; the face stays.
  EXPECT_FALSE(model_.ChangeFace("日本"));
  EXPECT_EQ(state_.language_fonts[kRussian].font, "\xD8\xF0\xE8\xF4\xF2");
}

TEST(PairFontsTest, TheSidesTakeTheirLanguagesFacesAndChangePlacesOnASwap) {
  ProgramState state;
  state.language_fonts = DefaultLanguageFonts();
  state.language_fonts[kGerman].font = "German Face";
  state.language_fonts[kGerman].charset = 238;
  SetPairDirection(state, kGerman, /*into_english=*/true);
  SetPairFonts(state);
  EXPECT_EQ(state.source_font_name, "German Face");
  EXPECT_EQ(state.source_charset, 238);
  EXPECT_EQ(state.target_font_name, "Arial");
  EXPECT_EQ(state.target_charset, 0);
  SetPairDirection(state, kGerman, /*into_english=*/false);
  // The fonts are taken again after the direction changes, which moves the German face from source
  // to target.
  SetPairFonts(state);
  EXPECT_EQ(state.target_font_name, "German Face");
  EXPECT_EQ(state.source_font_name, "Arial");
  EXPECT_EQ(PairFontTargets().size(), 7u);
}

}  // namespace
}  // namespace corvane
