// The faces of the languages on the controls that show their text, and the check of a
// stored face against the fonts this system has.
#ifndef CORVANE_APP_LANGUAGE_FONTS_UI_H_
#define CORVANE_APP_LANGUAGE_FONTS_UI_H_

#include <QString>
#include <span>
#include <string>

#include "base/message_sink.h"
#include "app/program_state.h"
#include "script/code_page.h"

class QWidget;

namespace corvane {

inline constexpr char kNoScreenFontsMessage[] = "No Screen Fonts.";

// The face (8-bit, in the language's code page) when it is an installed font family,
// else the family that fontconfig draws in its place, in the same code page. With no
// font installed at all: kNoScreenFontsMessage through `messages`, and the face as it is.
std::string InstalledFontOr(const std::string& face, const TextLanguage& language,
                            MessageSink& messages);

// The 8-bit face of a language as a Qt family name.
QString FaceFamily(const std::string& face, const TextLanguage& language);

// Copies the pair's faces into the state, then gives each control that shows a side's
// text (in those of `windows` that have it, found by object names) the face of that
// side's language and its writing direction. A control that is missing is skipped.
void ApplyLanguageFonts(ProgramState& state, std::span<QWidget* const> windows);

// Right to left for Hebrew, Arabic and Farsi text, left to right for the others.
void SetTextDirection(QWidget& control, LanguageId language);

}  // namespace corvane

#endif  // CORVANE_APP_LANGUAGE_FONTS_UI_H_
