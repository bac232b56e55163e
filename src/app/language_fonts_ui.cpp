#include "app/language_fonts_ui.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

#include "app/pair_fonts.h"
#include "app/screen_twips_ui.h"

namespace corvane {
namespace {

// The dictionary editor's meaning list is given this height whenever the fonts change.
constexpr int32_t kMeaningListHeight = 950;  // twips

QWidget* FindControl(std::span<QWidget* const> windows, std::string_view window,
                     std::string_view control) {
  const QString window_name = QString::fromUtf8(window.data(), window.size());
  const QString control_name = QString::fromUtf8(control.data(), control.size());
  for (QWidget* root : windows) {
    if (root == nullptr || root->objectName() != window_name) continue;
    if (QWidget* found = root->findChild<QWidget*>(control_name)) return found;
  }
  return nullptr;
}

}  // namespace

QString FaceFamily(const std::string& face, const TextLanguage& language) {
  return QString::fromStdString(FromCodePage(face, language));
}

std::string InstalledFontOr(const std::string& face, const TextLanguage& language,
                            MessageSink& messages) {
  const QStringList families = QFontDatabase::families();
  if (families.isEmpty()) {
    messages.ShowError(kNoScreenFontsMessage);
    return face;
  }
  const QString family = FaceFamily(face, language);
  if (families.contains(family, Qt::CaseSensitive)) return face;
  // What Qt draws for a missing family is fontconfig's substitute for it.
  const QString drawn = QFontInfo(QFont(family)).family();
  Utf8ToCodePage bytes = ToCodePage(drawn.toStdString(), language);
  return bytes.complete && !bytes.bytes.empty() ? bytes.bytes : face;
}

void SetTextDirection(QWidget& control, LanguageId language) {
  const bool right_to_left = language == kHebrew || language == kArabic || language == kFarsi;
  if (auto* box = qobject_cast<QPlainTextEdit*>(&control)) {
    // Each line takes the direction of its first letter, so a box that holds both
    // languages (the source lines among the translation) shows both as written; a
    // right-to-left line stands at the right.
    QTextOption option = box->document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setAlignment(right_to_left ? Qt::AlignRight : Qt::AlignLeft);
    box->document()->setDefaultTextOption(option);
    return;
  }
  control.setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
}

void ApplyLanguageFonts(ProgramState& state, std::span<QWidget* const> windows) {
  SetPairFonts(state);
  for (const FontTarget& target : PairFontTargets()) {
    QWidget* control = FindControl(windows, target.window, target.control);
    if (control == nullptr) continue;
    const TextLanguage language = SideText(state, target.side);
    const std::string& face = target.side == 1 ? state.source_font_name : state.target_font_name;
    QFont font = control->font();
    font.setFamily(FaceFamily(face, language));
    control->setFont(font);
    SetTextDirection(*control, language.language);
  }
  if (QWidget* meanings = FindControl(windows, "Dictionary", "List2")) {
    meanings->resize(meanings->width(), ToPixels(kMeaningListHeight));
  }
}

}  // namespace corvane
