// What the font dialog shows and changes, without the widgets: the language chosen, its
// script, its face, and the character sets and faces of the fonts table.
#ifndef CORVANE_APP_FONT_DIALOG_MODEL_H_
#define CORVANE_APP_FONT_DIALOG_MODEL_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"

namespace corvane {

struct FontScript {
  std::string_view caption;
  int16_t charset;
};

// The scripts of the script list, in list order.
inline constexpr std::array<FontScript, 5> kFontScripts = {{
    {"Western", 0},
    {"Cyrillic", 204},
    {"East Europe", 238},
    {"Greek", 161},
    {"Turkish", 162},
}};

// The index in kFontScripts of a character set; -1 when it is none of them.
int ScriptIndexOfCharset(int16_t charset);

// "English" and the 35 language names; item i stands for language i + 1.
std::vector<std::string_view> FontDialogLanguages();

// The two lists and the sample of the font dialog over the state's fonts table.
// Selections made by the dialog itself count as clicks, as the user's do; until Load
// has finished they only move the sample and change no character set.
class FontDialogModel {
 public:
  explicit FontDialogModel(ProgramState& state) : state_(state) {}

  // Selects the first language and the first script, then marks the dialog ready.
  void Load();

  // A click on the language list: the sample shows the language's face; once ready the
  // script list follows the language's character set (unchanged for a set not listed).
  void ChooseLanguage(int item);

  // A click on the script list: once ready, the chosen language takes its character set.
  void ChooseScript(int index);

  // The face confirmed in the system font dialog, as UTF-8. False, and nothing changed,
  // when the language's code page cannot hold the name.
  bool ChangeFace(std::string_view utf8_face);

  int language_item() const { return language_item_; }
  int script_item() const { return script_item_; }
  LanguageId language() const { return static_cast<LanguageId>(language_item_ + 1); }

  // The face of the chosen language as UTF-8: the sample's caption and face.
  std::string SampleFace() const;

 private:
  bool ready() const { return state_.font_dialog_ready == -1; }

  ProgramState& state_;
  int language_item_ = 0;
  int script_item_ = 0;
};

}  // namespace corvane

#endif  // CORVANE_APP_FONT_DIALOG_MODEL_H_
