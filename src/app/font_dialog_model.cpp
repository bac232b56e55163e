/*
 * Keeps the two chosen list items and reads and writes the state's fonts table through them. Faces
 * lie in the table as bytes of the code page that a language and its character set give;
 * ChangeFace and SampleFace convert from and to UTF-8. While ready() is false, choices move the
 * items and leave the table alone.
 */
#include "app/font_dialog_model.h"

#include "script/code_page.h"

namespace corvane {
namespace {

TextLanguage FaceLanguage(const ProgramState& state, LanguageId language) {
  return TextLanguage{language, state.language_fonts[language].charset};
}

}  // namespace

int ScriptIndexOfCharset(int16_t charset) {
  for (size_t i = 0; i < kFontScripts.size(); ++i) {
    if (kFontScripts[i].charset == charset) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string_view> FontDialogLanguages() {
  std::vector<std::string_view> items;
  for (LanguageId id = kEnglish; id <= kLastLanguage; ++id) items.push_back(LanguageName(id));
  return items;
}

void FontDialogModel::Load() {
  ChooseLanguage(0);
  ChooseScript(0);
  state_.font_dialog_ready = -1;
}

void FontDialogModel::ChooseLanguage(int item) {
  // The last valid item is kLastLanguage - 1, as language() adds 1.
  if (item < 0 || item >= kLastLanguage) return;
  language_item_ = item;
  if (!ready()) return;
  // ChooseScript stores the same set it was found by: 204 gives item 1, which writes 204 back.
  const int script = ScriptIndexOfCharset(state_.language_fonts[language()].charset);
  if (script >= 0) ChooseScript(script);
}

void FontDialogModel::ChooseScript(int index) {
  if (index < 0 || index >= static_cast<int>(kFontScripts.size())) return;
  script_item_ = index;
  if (!ready()) return;
  state_.language_fonts[language()].charset = kFontScripts[index].charset;
}

bool FontDialogModel::ChangeFace(std::string_view utf8_face) {
  Utf8ToCodePage face = ToCodePage(utf8_face, FaceLanguage(state_, language()));
  // A name converted only in part is never stored.
  if (!face.complete) return false;
  state_.language_fonts[language()].font = std::move(face.bytes);
  return true;
}

std::string FontDialogModel::SampleFace() const {
  return FromCodePage(state_.language_fonts[language()].font, FaceLanguage(state_, language()));
}

}  // namespace corvane
