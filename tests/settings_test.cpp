/*
 * Checks how the program's settings survive the trip between an INI file and memory. LoadSettings
 * fills a ProgramState and a WindowPositions from the file, correcting bad values and calling the
 * given hooks on the way, and SaveSettings writes both back into the same file. The fixture keeps
 * that file in a temporary folder, and its loading helper also leaves the window positions in a
 * member that many tests hand on to the save. The later tests make reading or writing fail,
 * through real permissions or through a FileSystem built on a fault plan, and require that the old
 * file stays as it was.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/profile_file.h"
#include "languages/language_catalogue.h"
#include "support/byte_text.h"
#include "support/fault_plan.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using testing::CountingFaults;
using testing::TempFolder;

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Numbers are written with a blank before a non-negative value and none before a minus sign: 2
// becomes " 2" and -3 becomes "-3". Expected file texts must follow this, as they are compared
// byte for byte.
std::string Number(int value) {
  return value >= 0 ? testing::Numbered(" ", value) : std::to_string(value);
}

// The file that a first run writes: every key in its order, every value at its default.
std::string DefaultFileText() {
  // There is no Delay key under [Hotkey], because a save never adds one.
  std::string text =
      "[Position]\nLeftPos= 7000\nTopPos= 10\nLeftPosM= 3000\nTopPosM= 2500\n"
      "[Hotkey]\nValue= 2\n"
      "[Fonts]\n";
  // Language ids start at 1 and include kLastLanguage. All the lang keys come before the first
  // charset key, hence two loops instead of one.
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    text += testing::Numbered("lang", id) + "=" + std::string(DefaultFont(id)) + "\n";
  }
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    text += testing::Numbered("charset", id) + "=" + Number(DefaultCharset(id)) + "\n";
  }
  // OK belongs to [Fonts], so it has to follow the charset keys directly. A file holding OK=1 is
  // loaded without checking its font names.
  text +=
      "OK= 1\n"
      "[Language]\nInterface= 1\nSrc= 1\nTrg= 2\nIcon= 2\n"
      "[Auto]\nUnder= 1\nMeaning= 1\nSendKey= 2\n";
  return text;
}

// Gives each test its own folder and settings path. The config subfolder does not exist at first;
// LoadFrom creates it, and a test that saves without loading relies on SaveSettings to do so.
class SettingsTest : public ::testing::Test {
 protected:
  fs::path Path() const { return folder_.path() / "config" / "corvane.ini"; }

  // Writes `text` as the settings file and loads it without hooks or font check.
  ProgramState LoadFrom(const std::string& text, std::string_view argument = "") {
    fs::create_directories(Path().parent_path());
    WriteFileBytes(Path(), text);
    ProgramState state;
    // Without hooks nothing can stop the load, so it must report completion whatever the text
    // holds. Besides the returned state, this call fills positions_, which a following save needs
    // to write the same positions back.
    EXPECT_TRUE(LoadSettings(Path(), argument, {}, {}, state, positions_).completed);
    return state;
  }

  TempFolder folder_;
  WindowPositions positions_;
};

// Loads with no file present and saves from inside a hook, then compares both the values in memory
// and the bytes of the file with the defaults.
TEST_F(SettingsTest, AFirstRunUsesTheDefaultsAndWritesTheWholeFile) {
  ProgramState state;
  // The ones differ from each default position, so a position that the load failed to set would
  // show.
  WindowPositions positions{1, 1, 1, 1};
  SettingsHooks hooks;
  // Starts as an error so that the assertion on it fails if the hook never runs.
  StoreStatus saved = StoreStatus::Error("not saved");
  // Saves while the load is still running: by the time this hook is called, the state must already
  // hold everything that goes into the file.
  hooks.apply_interface_language = [&](ProgramState& s, const WindowPositions& p) {
    saved = SaveSettings(Path(), s, p);
  };
  LoadSettingsResult result = LoadSettings(Path(), "", {}, hooks, state, positions);
  EXPECT_TRUE(result.completed);
  // A missing file is a normal first run, not a read error.
  EXPECT_TRUE(result.read_status.ok()) << result.read_status.message();

  EXPECT_EQ(state.bar_left, 7000);
  EXPECT_EQ(state.bar_top, 10);
  EXPECT_EQ(positions.bar_left, 7000);
  EXPECT_EQ(positions.bar_top, 10);
  EXPECT_EQ(positions.editor_left, 3000);
  EXPECT_EQ(positions.editor_top, 2500);
  EXPECT_EQ(state.source_language, kEnglish);
  EXPECT_EQ(state.target_language, kGerman);
  EXPECT_EQ(state.interface_language, 1);
  EXPECT_EQ(state.caption_style, 2);
  EXPECT_EQ(state.include_source_text, 1);
  EXPECT_EQ(state.alternative_meaning, 1);
  EXPECT_EQ(state.copy_paste_style, 2);
  EXPECT_EQ(state.hotkey_index, 2);
  EXPECT_EQ(state.grab_delay, 2);
  // The key strings are not in the file but follow from copy_paste_style: style 2 gives the INSERT
  // pair, style 1 gives ^{c} and ^{v}.
  EXPECT_EQ(state.copy_keys, "^{INSERT}");
  EXPECT_EQ(state.paste_keys, "+{INSERT}");
  // The English side uses the src fields. With English as the source they map straight; for a pair
  // into English the source is read from trg instead.
  EXPECT_EQ(FieldsOf(state).source, "src");
  EXPECT_EQ(FieldsOf(state).target, "trg");
  EXPECT_EQ(FieldsOf(state).source_index, "src-ind1");
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    EXPECT_EQ(state.language_fonts[id].font, DefaultFont(id)) << id;
    EXPECT_EQ(state.language_fonts[id].charset, DefaultCharset(id)) << id;
  }

  ASSERT_TRUE(saved.ok()) << saved.message();  // the folder was created as well
  EXPECT_EQ(ReadFileBytes(Path()), DefaultFileText());
}

// Round trip with values that mostly differ from the defaults, so a key that is not written or not
// read shows up as a default.
TEST_F(SettingsTest, SavedValuesLoadBack) {
  ProgramState state;
  state.hotkey_index = 0;
  state.caption_style = 1;
  state.source_language = kRussian;
  state.target_language = kEnglish;
  state.interface_language = 3;
  state.copy_paste_style = 1;
  state.include_source_text = 2;
  state.alternative_meaning = 2;
  state.language_fonts = DefaultLanguageFonts();
  state.language_fonts[kRussian] = {"Times New Roman", 204};
  // A negative charset checks the sign both ways; it is also the case written without a blank
  // after the equals sign.
  state.language_fonts[kGreek] = {"DejaVu Sans", -3};
  // The order is bar left, bar top, editor left, editor top. The save takes the bar's edges from
  // here and not from the state, whose bar fields this test never sets.
  const WindowPositions positions{-120, 0, 40000, 15};
  ASSERT_TRUE(SaveSettings(Path(), state, positions).ok());

  // Fresh objects, so that whatever matches below can only have come from the file.
  ProgramState loaded;
  WindowPositions read;
  LoadSettings(Path(), "", {}, {}, loaded, read);
  EXPECT_EQ(loaded.bar_left, -120);
  EXPECT_EQ(loaded.bar_top, 0);
  EXPECT_EQ(read.editor_left, 40000);  // the Editor's edges are not 16-bit fields
  EXPECT_EQ(read.editor_top, 15);
  EXPECT_EQ(loaded.hotkey_index, 0);
  EXPECT_EQ(loaded.caption_style, 1);
  EXPECT_EQ(loaded.source_language, kRussian);
  EXPECT_EQ(loaded.target_language, kEnglish);
  EXPECT_EQ(loaded.interface_language, 3);
  EXPECT_EQ(loaded.copy_paste_style, 1);
  // The saved state never had its key strings set; the load derives them from style 1.
  EXPECT_EQ(loaded.copy_keys, "^{c}");
  EXPECT_EQ(loaded.paste_keys, "^{v}");
  EXPECT_EQ(loaded.include_source_text, 2);
  EXPECT_EQ(loaded.alternative_meaning, 2);
  // Russian into English: English is now the target, so the source text is in the trg field and
  // its index is trg-ind1.
  EXPECT_EQ(FieldsOf(loaded).source, "trg");
  EXPECT_EQ(FieldsOf(loaded).source_index, "trg-ind1");
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    EXPECT_EQ(loaded.language_fonts[id].font, state.language_fonts[id].font) << id;
    EXPECT_EQ(loaded.language_fonts[id].charset, state.language_fonts[id].charset) << id;
  }
  const std::string text = ReadFileBytes(Path());
  // The line breaks in the search text make it match a whole line, so that LeftPos is not confused
  // with a longer key or value.
  EXPECT_NE(text.find("\nLeftPos=-120\n"), std::string::npos);
  EXPECT_NE(text.find("\ncharset16=-3\n"), std::string::npos);
  EXPECT_NE(text.find("\nOK= 1\n"), std::string::npos);
}

// The hotkey index runs from 0 to 3 and falls back to 2; the interface language runs from 1 to 3
// and falls back to 1.
TEST_F(SettingsTest, OutOfRangeInterfaceAndHotkeyAreCorrectedAndWrittenBack) {
  struct Case {
    std::string value;
    int16_t interface_language;
    int16_t hotkey_index;
  };
  // One value goes into both keys, which shows where the ranges differ: 0 is a valid hotkey but no
  // interface language, giving 1 and 0, while 4 is neither, giving 1 and 2.
  const Case cases[] = {
      {"7", 1, 2}, {"-1", 1, 2}, {"0", 1, 0}, {"1", 1, 1},
      {"3", 3, 3}, {"4", 1, 2},  {"2", 2, 2}, {"99999", 1, 2},
  };
  for (const Case& c : cases) {
    ProgramState state =
        LoadFrom("[Hotkey]\nValue=" + c.value + "\n[Language]\nInterface=" + c.value + "\n");
    EXPECT_EQ(state.hotkey_index, c.hotkey_index) << c.value;
    EXPECT_EQ(state.interface_language, c.interface_language) << c.value;
  }
  ProgramState state = LoadFrom("[Hotkey]\nValue=7\n");
  ASSERT_TRUE(SaveSettings(Path(), state, positions_).ok());
  // The corrected value replaces 7 in its own line. [Hotkey] stays the first section because the
  // file had it first, and the missing sections are added behind it.
  EXPECT_TRUE(ReadFileBytes(Path()).starts_with("[Hotkey]\nValue= 2\n[Position]\n"));
}

// A known code that is not yet in the pair makes the pair English into that language. A pair
// already containing it keeps its direction, and an unknown code changes nothing.
TEST_F(SettingsTest, TheArgumentSelectsAPairByItsExactFileCode) {
  struct Case {
    int src, trg;
    std::string argument;
    LanguageId want_src, want_trg;
  };
  // With "fre", 7/1 and 1/7 stay as they are, but 4/1 becomes 1/7: the old direction into English
  // is not carried over to the new language.
  const Case cases[] = {
      {7, 1, "fre", kFrench, kEnglish},  // already French into English
      {1, 2, "fre", kEnglish, kFrench},  {1, 7, "fre", kEnglish, kFrench},
      {4, 1, "fre", kEnglish, kFrench},  {1, 2, "FRE", kEnglish, kGerman},  // letter case counts
      {1, 2, "fre ", kEnglish, kGerman},                                    // nothing is trimmed
      {1, 2, "xyz", kEnglish, kGerman},  {1, 2, "", kEnglish, kGerman},
      {1, 2, "pt", kEnglish, 10},        {1, 2, "usr", kEnglish, 36},
  };
  for (const Case& c : cases) {
    ProgramState state = LoadFrom(
        "[Language]\nSrc=" + std::to_string(c.src) + "\nTrg=" + std::to_string(c.trg) + "\n",
        c.argument);
    EXPECT_EQ(state.source_language, c.want_src) << c.src << "/" << c.trg << " " << c.argument;
    EXPECT_EQ(state.target_language, c.want_trg) << c.src << "/" << c.trg << " " << c.argument;
  }
}

// Exactly one side must be English (1) and the other a language up to 36. If one side is English,
// it stays and the other becomes German (2), so 40/1 gives 2/1; if neither is, as in 7/4, the pair
// becomes 1/2.
TEST_F(SettingsTest, APairWithoutExactlyOneEnglishSideIsCorrected) {
  struct Case {
    std::string src, trg;
    LanguageId want_src, want_trg;
  };
  // "abc" does not count as missing: with the default 1 it would make 1/1 and end as 1/2, yet 2/1
  // is expected. 70000 does give the default, so 70000/3 is read as 1/3, which is valid and stays.
  const Case cases[] = {
      {"1", "36", 1, 36}, {"36", "1", 36, 1}, {"1", "1", 1, 2},     {"7", "4", 1, 2},
      {"1", "37", 1, 2},  {"40", "1", 2, 1},  {"0", "0", 1, 2},     {"-4", "1", 2, 1},
      {"1", "0", 1, 2},   {"abc", "1", 2, 1}, {"70000", "3", 1, 3},  // Src beyond 16 bits: its
                                                                     // default
  };
  for (const Case& c : cases) {
    ProgramState state = LoadFrom("[Language]\nSrc=" + c.src + "\nTrg=" + c.trg + "\n");
    EXPECT_EQ(state.source_language, c.want_src) << c.src << "/" << c.trg;
    EXPECT_EQ(state.target_language, c.want_trg) << c.src << "/" << c.trg;
  }
  // The argument applies to the corrected pair.
  ProgramState state = LoadFrom("[Language]\nSrc=1\nTrg=1\n", "rus");
  // 1/1 is first corrected to 1/2, and only then does "rus" replace German.
  EXPECT_EQ(state.source_language, kEnglish);
  EXPECT_EQ(state.target_language, kRussian);
}

// Values are rejected, not cut to their low bits: 99999 would otherwise turn into -31073 and
// -32769 into 32767. Each charset falls back to the default of its own language.
TEST_F(SettingsTest, NumbersBeyondSixteenBitsGiveTheDefault) {
  ProgramState state = LoadFrom(
      "[Position]\nLeftPos=40000\nTopPos=-32768\n"
      "[Fonts]\ncharset4=99999\ncharset8=-32769\n"
      "[Hotkey]\nDelay=65536\n");
  // The bar's edges are 32-bit: a bar on a second screen lies beyond 32767 twips.
  EXPECT_EQ(state.bar_left, 40000);
  EXPECT_EQ(state.bar_top, -32768);
  EXPECT_EQ(state.language_fonts[kRussian].charset, 204);
  EXPECT_EQ(state.language_fonts[8].charset, 238);
  EXPECT_EQ(state.grab_delay, 2);
}

TEST_F(SettingsTest, BarEdgesBeyondSixteenBitsLoadBack) {
  ProgramState state;
  state.language_fonts = DefaultLanguageFonts();
  // 52000 would still fit an unsigned 16-bit field, 70000 would not, so together they catch either
  // kind of narrowing on the way out or in.
  ASSERT_TRUE(SaveSettings(Path(), state, WindowPositions{52000, 70000, 3000, 2500}).ok());
  ProgramState loaded = LoadFrom(ReadFileBytes(Path()));
  EXPECT_EQ(loaded.bar_left, 52000);
  EXPECT_EQ(loaded.bar_top, 70000);
  // The load reports the bar's edges in the state and in the positions; both must hold the full
  // value.
  EXPECT_EQ(positions_.bar_left, 52000);
  EXPECT_EQ(positions_.bar_top, 70000);
}

// Delay is valid from 1 to 10 with default 2, Under and Meaning from 1 to 2 with default 1. A
// value outside gives the default and not the nearest end, so 11 becomes 2 and not 10.
TEST_F(SettingsTest, ValuesOutsideTheirRangeGiveTheDefault) {
  struct Case {
    std::string text;
    int16_t delay, under, meaning;
  };
  const Case cases[] = {
      {"[Hotkey]\nDelay=0\n", 2, 1, 1},  // would never read the clipboard
      {"[Hotkey]\nDelay=-3\n", 2, 1, 1},
      {"[Hotkey]\nDelay=30000\n", 2, 1, 1},  // would hold the hotkey for hours
      {"[Hotkey]\nDelay=11\n", 2, 1, 1},
      {"[Hotkey]\nDelay=1\n", 1, 1, 1},  // the range's ends are kept
      {"[Hotkey]\nDelay=10\n", 10, 1, 1},
      {"[Auto]\nUnder=2\nMeaning=2\n", 2, 2, 2},
      {"[Auto]\nUnder=0\nMeaning=3\n", 2, 1, 1},
      {"[Auto]\nUnder=-1\nMeaning=7\n", 2, 1, 1},
  };
  for (const Case& c : cases) {
    ProgramState state = LoadFrom(c.text);
    EXPECT_EQ(state.grab_delay, c.delay) << c.text;
    EXPECT_EQ(state.include_source_text, c.under) << c.text;
    EXPECT_EQ(state.alternative_meaning, c.meaning) << c.text;
  }
}

// Delay can be set only by editing the file. The save leaves such a line alone, even when the
// value in memory has changed.
TEST_F(SettingsTest, DelayIsReadButNeverWritten) {
  ProgramState state = LoadFrom("[Hotkey]\nDelay=5\nValue=1\n");
  EXPECT_EQ(state.grab_delay, 5);
  state.grab_delay = 9;
  ASSERT_TRUE(SaveSettings(Path(), state, positions_).ok());
  // The 26 characters are exactly these three lines. Delay=5 survives although the state holds 9,
  // while Value is rewritten in the form with a blank.
  EXPECT_EQ(ReadFileBytes(Path()).substr(0, 26), "[Hotkey]\nDelay=5\nValue= 1\n");
  EXPECT_EQ(LoadFrom(ReadFileBytes(Path())).grab_delay, 5);

  // With the old file gone nothing is there to be kept, so the new one has no Delay line at all.
  fs::remove(Path());
  ASSERT_TRUE(SaveSettings(Path(), state, positions_).ok());
  EXPECT_EQ(ReadFileBytes(Path()).find("Delay"), std::string::npos);
}

// A save merges into the file: comments, unknown keys, unknown sections and the CR LF line ends
// have to survive.
TEST_F(SettingsTest, SaveKeepsTheRestOfAnExistingFile) {
  const std::string before =
      "; my notes\r\n"
      "[Position]\r\n"
      "LeftPos= 1\r\n"
      "Remember=this\r\n"
      "\r\n"
      "[Plugins]\r\n"
      "x=y\r\n";
  ProgramState state = LoadFrom(before);
  ASSERT_TRUE(SaveSettings(Path(), state, positions_).ok());
  const std::string after = ReadFileBytes(Path());
  EXPECT_TRUE(after.starts_with("; my notes\r\n[Position]\r\nLeftPos= 1\r\nRemember=this\r\n"));
  // Keys missing from [Position] go after its last line but before the blank line that ends it,
  // and missing sections go to the end of the file, here after [Plugins].
  EXPECT_NE(after.find("\r\nTopPosM= 2500\r\n\r\n[Plugins]\r\nx=y\r\n[Hotkey]\r\n"),
            std::string::npos);
  EXPECT_EQ(after.find("\n\n"), std::string::npos);  // every new line ends in CR LF
  // Saving again changes nothing.
  ASSERT_TRUE(SaveSettings(Path(), LoadFrom(after), positions_).ok());
  // A second save must find the keys and sections that the first one added; otherwise they would
  // pile up with every run.
  EXPECT_EQ(ReadFileBytes(Path()), after);
}

// Records which names the load passes to the font check, and shows that the answer of the check is
// what ends up in the state.
TEST_F(SettingsTest, FontNamesAreCheckedUnlessTheFileSaysThemOk) {
  std::vector<std::string> checked;
  // Stands in for the system's fonts: two names count as installed, and any other is answered with
  // a replacement.
  InstalledFontCheck check = [&checked](const std::string& face, const TextLanguage&) {
    checked.push_back(face);
    return face == "Arial" || face == "Installed" ? face : std::string("First Installed");
  };
  // Longer than the 39 characters that the load keeps of a font name; the check already receives
  // the shortened one.
  const std::string long_name(45, 'L');
  const std::string fonts =
      "lang1=Arial\nlang2=Installed\nlang3=Missing Face\nlang4=" + long_name + "\n";

  ProgramState state;
  fs::create_directories(Path().parent_path());
  WriteFileBytes(Path(), "[Fonts]\n" + fonts);
  LoadSettings(Path(), "", check, {}, state, positions_);
  // English always, and every name other than its language's built-in face.
  EXPECT_EQ(checked,
            (std::vector<std::string>{"Arial", "Installed", "Missing Face", std::string(39, 'L')}));
  EXPECT_EQ(state.language_fonts[1].font, "Arial");
  EXPECT_EQ(state.language_fonts[2].font, "Installed");
  EXPECT_EQ(state.language_fonts[3].font, "First Installed");
  EXPECT_EQ(state.language_fonts[4].font, "First Installed");
  EXPECT_EQ(state.language_fonts[11].font, DefaultFont(11));  // built-in face, used as read

  // The same names again, now with OK=1: no check runs and even the missing face is taken as read.
  // The cut to 39 characters still applies.
  checked.clear();
  WriteFileBytes(Path(), "[Fonts]\nOK=1\n" + fonts);
  LoadSettings(Path(), "", check, {}, state, positions_);
  EXPECT_TRUE(checked.empty());
  EXPECT_EQ(state.language_fonts[3].font, "Missing Face");
  EXPECT_EQ(state.language_fonts[4].font, std::string(39, 'L'));
}

// Every hook logs its name with a value that an earlier step must have set, so the expected list
// checks both the order and what is ready at each step.
TEST_F(SettingsTest, HooksRunInTheirOrderWithTheStateOfTheirStep) {
  fs::create_directories(Path().parent_path());
  WriteFileBytes(Path(),
                 "[Position]\nLeftPos=500\nTopPos=600\nLeftPosM=700\nTopPosM=800\n"
                 "[Auto]\nSendKey=1\n[Fonts]\nOK=1\nlang2=Sans\n[Language]\nSrc=4\nTrg=1\n");
  std::vector<std::string> calls;
  SettingsHooks hooks;
  // Receives LeftPosM and TopPosM, the editor's position, before any other hook is called.
  hooks.move_editor = [&](int32_t left, int32_t top) {
    calls.push_back("move_editor " + std::to_string(left) + " " + std::to_string(top));
  };
  // SendKey=1 must have been turned into key strings by now.
  hooks.set_menu_checks = [&](const ProgramState& s) {
    calls.push_back("set_menu_checks " + s.copy_keys + " " + s.paste_keys);
  };
  // May change the state: Src=4 becomes 7 here, and show_direction must later see 7. The fonts are
  // already loaded at this point.
  hooks.find_dictionaries = [&](ProgramState& s) {
    calls.push_back("find_dictionaries " + s.language_fonts[2].font);
    s.source_language = 7;  // the pair settled by the dictionaries found
    return true;
  };
  hooks.open_table = [&](ProgramState&) { calls.push_back("open_table"); };
  hooks.apply_language_fonts = [&](ProgramState& s) {
    calls.push_back("apply_language_fonts " + std::string(FieldsOf(s).source));
  };
  hooks.set_current_index = [&](ProgramState& s) {
    calls.push_back("set_current_index " + std::string(FieldsOf(s).source_index));
  };
  // Gets the positions as well, which is what lets the first-run test save from this hook.
  hooks.apply_interface_language = [&](ProgramState&, const WindowPositions& p) {
    calls.push_back("apply_interface_language " + std::to_string(p.bar_left) + " " +
                    std::to_string(p.editor_top));
  };
  hooks.show_direction = [&](ProgramState& s) {
    calls.push_back("show_direction " + std::to_string(s.source_language));
  };
  ProgramState state;
  WindowPositions positions;
  EXPECT_TRUE(LoadSettings(Path(), "", {}, hooks, state, positions).completed);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "move_editor 700 800",
                       "set_menu_checks ^{c} ^{v}",
                       "find_dictionaries Sans",
                       "open_table",
                       "apply_language_fonts trg",
                       "set_current_index trg-ind1",
                       "apply_interface_language 500 800",
                       "show_direction 7",
                   }));

  // No dictionary: loading stops after the search.
  calls.clear();
  // A false result ends the load at once: the hooks after it are not called and completed is
  // false, though the two before it have already run.
  hooks.find_dictionaries = [&](ProgramState&) {
    calls.push_back("find_dictionaries");
    return false;
  };
  EXPECT_FALSE(LoadSettings(Path(), "", {}, hooks, state, positions).completed);
  EXPECT_EQ(calls, (std::vector<std::string>{"move_editor 700 800", "set_menu_checks ^{c} ^{v}",
                                             "find_dictionaries"}));
}

TEST_F(SettingsTest, AGarbageFileGivesDefaultsAndIsKept) {
  // The literal is split after \x7f because a hex escape takes in all hex digits that follow, and
  // E is one. The text has an unclosed section header, an empty key and a LeftPos followed by a
  // zero byte, none of which may be read as a setting.
  const char kGarbage[] =
      "\x7f"
      "ELF\x02\x01\x00\x00[Position\n=\n\xff\xfe[\x00]\nLeftPos\x00=1\n";
  // The length is given explicitly because the text contains zero bytes, at the first of which a
  // plain conversion would stop; the 1 leaves out the literal's own terminator.
  const std::string garbage(kGarbage, sizeof kGarbage - 1);
  ProgramState state = LoadFrom(garbage);
  EXPECT_EQ(state.bar_left, 7000);
  EXPECT_EQ(state.hotkey_index, 2);
  EXPECT_EQ(state.language_fonts[1].font, "Arial");
  ASSERT_TRUE(SaveSettings(Path(), state, positions_).ok());
  const std::string after = ReadFileBytes(Path());
  // Nothing in the garbage counts as an existing section, so the save keeps it byte for byte and
  // appends a complete default file.
  EXPECT_EQ(after.substr(0, garbage.size()), garbage);
  EXPECT_EQ(after.substr(garbage.size()), DefaultFileText());
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileGivesDefaultsAndIsNotReplaced) {
  // A folder in place of the file cannot be read by root either.
  fs::create_directories(Path());
  ProgramState state;
  LoadSettingsResult result = LoadSettings(Path(), "", {}, {}, state, positions_);
  // A read error does not stop the load; it goes on with defaults and reports the reason in
  // read_status.
  EXPECT_TRUE(result.completed);
  EXPECT_NE(result.read_status.message().find(Path().string()), std::string::npos)
      << result.read_status.message();
  EXPECT_EQ(state.bar_left, 7000);
  EXPECT_EQ(state.target_language, kGerman);
  StoreStatus status = SaveSettings(Path(), state, positions_);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(Path().string()), std::string::npos) << status.message();
  EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(SettingsTest, AFileThatCannotBeReadGivesDefaultsAndIsNotReplaced) {
  fs::create_directories(Path().parent_path());
  const std::string before = "[Hotkey]\nValue= 0\n";
  WriteFileBytes(Path(), before);
  // Whoever runs the test: opening the file fails as without read permission.
  CountingFaults faults;
  // Opening any path that contains the settings file's name fails. Because the fault is sticky it
  // meets the save as well as the load.
  faults.kinds = {FileCall::kOpen};
  faults.path_part = Path().filename().string();
  faults.fail_at = 1;
  faults.sticky = true;
  faults.error = EACCES;
  FileSystem files(faults);
  ProgramState state;
  LoadSettingsResult result = LoadSettings(Path(), "", {}, {}, state, positions_, files);
  EXPECT_EQ(result.read_status.message(), "Cannot read " + Path().string() + ": Permission denied");
  EXPECT_EQ(state.hotkey_index, 2);
  // The state now holds defaults only because the file could not be read. Writing them would
  // destroy the user's Value= 0, so the save must fail instead.
  StoreStatus saved = SaveSettings(Path(), state, positions_, files);
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.message().find(Path().string()), std::string::npos) << saved.message();
  EXPECT_EQ(ReadFileBytes(Path()), before);
}

TEST_F(SettingsTest, AFileWithoutReadPermissionIsReadOnlyByWhoMayReadIt) {
  fs::create_directories(Path().parent_path());
  const std::string before = "[Hotkey]\nValue= 0\n";
  WriteFileBytes(Path(), before);
  fs::permissions(Path(), fs::perms::none);
  // Root reads and writes it all the same; anyone else gets the defaults.
  const bool readable = ::access(Path().c_str(), R_OK) == 0;
  ProgramState state;
  LoadSettingsResult result = LoadSettings(Path(), "", {}, {}, state, positions_);
  // All three results follow from readable: with access the load finds 0 and the save works,
  // without it the load gives the default 2 and the save refuses.
  EXPECT_EQ(result.read_status.ok(), readable) << result.read_status.message();
  EXPECT_EQ(state.hotkey_index, readable ? 0 : 2);
  EXPECT_EQ(SaveSettings(Path(), state, positions_).ok(), readable);
  // Read permission has to come back before the test can look at the file itself.
  fs::permissions(Path(), fs::perms::owner_read);
  if (!readable) {
    EXPECT_EQ(ReadFileBytes(Path()), before);
  }
}

// The path leads through a regular file, so the folders for the settings cannot be created.
TEST_F(SettingsTest, AFileInPlaceOfTheFolderGivesAnError) {
  WriteFileBytes(folder_.path() / "plain", "x");
  const fs::path path = folder_.path() / "plain" / "corvane" / "corvane.ini";
  // Only supplies a state; it writes to the fixture's usual path, not to the blocked one.
  ProgramState state = LoadFrom("");
  StoreStatus status = SaveSettings(path, state, positions_);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find((folder_.path() / "plain").string()), std::string::npos)
      << status.message();
  EXPECT_EQ(ReadFileBytes(folder_.path() / "plain"), "x");
}

TEST_F(SettingsTest, AFolderNoFileCanBeWrittenInGivesAnErrorAndKeepsTheFile) {
  ProgramState state = LoadFrom("");
  const std::string before = ReadFileBytes(Path());
  // Each step of the save failing in turn: creating, writing, syncing, renaming.
  for (FileCall call : {FileCall::kOpen, FileCall::kWrite, FileCall::kSync, FileCall::kRename}) {
    CountingFaults faults;
    faults.kinds = {call};
    // The save writes a temporary file and then renames it over the settings file. Limiting the
    // faults to the temporary name leaves reading the old file undisturbed.
    faults.path_part = ".tmp-";
    // Only one call fails, as the fault is not sticky; removing the temporary file afterwards can
    // still succeed.
    faults.fail_at = 1;
    faults.error = call == FileCall::kOpen ? EACCES : ENOSPC;
    FileSystem files(faults);
    state.hotkey_index = 3;
    StoreStatus saved = SaveSettings(Path(), state, positions_, files);
    // Confirms that the save really reached this step and failed there, not for some other reason.
    EXPECT_TRUE(faults.struck()) << static_cast<int>(call);
    EXPECT_FALSE(saved.ok()) << static_cast<int>(call);
    EXPECT_NE(saved.message().find(Path().string()), std::string::npos) << saved.message();
    EXPECT_EQ(ReadFileBytes(Path()), before);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path().parent_path()), fs::directory_iterator()),
              1);
  }
}

// The settings file itself stays writable here; the save still fails because it has to create a
// new file in the folder.
TEST_F(SettingsTest, AReadOnlyFolderStopsWhoMayNotWriteIt) {
  ProgramState state = LoadFrom("");
  fs::create_directories(Path().parent_path());
  fs::permissions(Path().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes into it all the same.
  const bool writable = ::access(Path().parent_path().c_str(), W_OK) == 0;
  EXPECT_EQ(SaveSettings(Path(), state, positions_).ok(), writable);
  if (!writable) {
    EXPECT_EQ(ReadFileBytes(Path()), "");
  }
  // Restores write permission, without which the file inside could not be removed.
  fs::permissions(Path().parent_path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace corvane
