// The record of settings and shared run-time state of one running program.
#ifndef CORVANE_APP_PROGRAM_STATE_H_
#define CORVANE_APP_PROGRAM_STATE_H_

#include <cstdint>
#include <memory>
#include <string>

#include "dictionary/dictionary_database.h"
#include "dictionary/direction_fields.h"
#include "dictionary/table_cursor.h"
#include "languages/language_catalogue.h"
#include "script/code_page.h"
#include "script/language_direction.h"
#include "translate/translation_options.h"

namespace corvane {

// Flags hold -1 for true and 0 for false; the two translation options hold 1 for
// off and 2 for on. Owned by the running application and passed by reference.
struct ProgramState {
  // Twips, in 32 bits: a bar on the right of a wide or second screen lies beyond 32767.
  int32_t bar_left = 0;
  int32_t bar_top = 0;
  int16_t hotkey_index = 0;   // 0..3: F9..F12
  int16_t caption_style = 0;  // 1 = text caption, other = picture
  LanguageId source_language = 0;
  LanguageId target_language = 0;
  int16_t interface_language = 0;   // 1 English, 2 Chinese, 3 Japanese
  int16_t copy_paste_style = 0;     // 2 = Ctrl-INS / Shift-INS, other = Ctrl-C / Ctrl-V
  int16_t include_source_text = 0;  // 1 off, 2 on
  int16_t alternative_meaning = 0;  // 1 off, 2 on
  int16_t grab_delay = 0;           // seconds
  std::string source_font_name;
  std::string target_font_name;
  int16_t source_charset = 0;
  int16_t target_charset = 0;
  std::string dictionary_file;  // file name without folder, e.g. "engger.dic"
  // The open dictionary, and the cursor of translations on it, kept on the index of the
  // direction (FieldsOf(source_language).source_index).
  // Windows that list rows (the editor, the pop-up) hold cursors of their own over the
  // same database, so a translation never moves the rows behind their lists.
  std::shared_ptr<DictionaryDatabase> database;
  std::shared_ptr<TableCursor> table;
  std::string copy_keys;   // "^{c}" or "^{INSERT}"
  std::string paste_keys;  // "^{v}" or "+{INSERT}"
  std::string source_window_title;
  // The X window id of the window whose selection the bar's click grab copied (0: none);
  // paste-back goes to it, and to the window titled source_window_title when it is gone.
  uint64_t source_window = 0;
  int16_t editor_mode = 0;  // 1 phrase mode, 2 word mode
  int16_t about_mode = 0;
  int16_t bar_dragging = 0;
  int16_t track_foreground = -1;
  uint64_t last_foreground = 0;  // X window id of the last other window in front; 0 none
  int16_t font_dialog_ready = 0;

  // Fonts and character sets in use, by language.
  LanguageFonts language_fonts;
};

// Side 1 is the text of the source language, side 2 of the target language.
inline LanguageId SideLanguage(const ProgramState& state, int side) {
  return side == 1 ? state.source_language : state.target_language;
}

// The language of the pair that is not English (English for an English-English state).
inline LanguageId OtherLanguage(const ProgramState& state) {
  return state.source_language == kEnglish ? state.target_language : state.source_language;
}

// The language of a side together with that language's character set in use.
inline TextLanguage SideText(const ProgramState& state, int side) {
  LanguageId language = SideLanguage(state, side);
  int16_t charset = IsLanguageId(language) ? state.language_fonts[language].charset : 0;
  return TextLanguage{language, charset};
}

// The two sides of the direction, each with its language's character set in use.
inline LanguageDirection DirectionOf(const ProgramState& state) {
  return LanguageDirection{SideText(state, 1), SideText(state, 2)};
}

// The stored fields and the index of the direction.
inline DirectionFields FieldsOf(const ProgramState& state) {
  return FieldsOf(state.source_language);
}

// The translation options as the engine takes them.
inline TranslationOptions TranslationOptionsOf(const ProgramState& state) {
  return TranslationOptions{state.include_source_text == 2, state.alternative_meaning == 2};
}

// English paired with `other`, translated into `other`, or into English when
// `into_english`.
inline void SetPairDirection(ProgramState& state, LanguageId other, bool into_english) {
  state.source_language = into_english ? other : kEnglish;
  state.target_language = into_english ? kEnglish : other;
}

}  // namespace corvane

#endif  // CORVANE_APP_PROGRAM_STATE_H_
