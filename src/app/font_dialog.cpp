/*
 * Shows the fonts table of the program state as two lists and a sample, and passes the user's
 * clicks to the model. The slots change the model first; ShowSelection then copies the model's
 * items and face back to the widgets, so the model decides what is shown. Choices reach the state
 * as they are made, before "&Ok": Confirm only has the windows take over the faces and hides the
 * dialog.
 */
#include "app/font_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language_fonts_ui.h"
#include "app/screen_twips_ui.h"
#include "script/code_page.h"

namespace corvane {
namespace {

constexpr uint32_t kWindowBackground = 0x00C0C0C0;
constexpr uint32_t kWhite = 0x00FFFFFF;

// clang-format off
constexpr ControlRow kRows[] = {
    {"Label1", ControlKind::kLabel, 120, 120, 1575, 255, "Language"},
    {"Combo1", ControlKind::kComboBox, 180, 360, 1995, 315, {}, "Language", kWhite},
    {"lblFList", ControlKind::kLabel, 2280, 120, 930, 195, "Font Name"},
    {"lblFontDemo", ControlKind::kLabel, 2280, 360, 1830, 330, "Sample", {}, kWhite, true},
    {"Label3", ControlKind::kLabel, 4200, 120, 945, 195, "Font Script"},
    {"Combo2", ControlKind::kComboBox, 4200, 360, 1695, 315, {}, "Font Script", kWhite},
    {"Command1", ControlKind::kButton, 3120, 840, 975, 375, "Change"},
    {"cmdOK", ControlKind::kButton, 4920, 840, 975, 375, "&Ok"},
};
// clang-format on
constexpr LayoutTable kLayout{6000, 1275, kRows};

QFont SansSerif(double points, bool bold) {
  QFont font("MS Sans Serif");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Only the family of the picked font is kept; its size and weight are dropped, as the caller
// stores a face name alone.
std::optional<QString> SystemFontDialog(QWidget& parent, const QFont& current) {
  bool confirmed = false;
  const QFont chosen = QFontDialog::getFont(&confirmed, current, &parent, "Font");
  if (!confirmed) return std::nullopt;
  return chosen.family();
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

// Builds the controls from kLayout, fills the lists, connects the signals and last loads the
// model. The window hints ask for a title bar without a close button.
FontDialog::FontDialog(ProgramState& state, std::function<void()> apply_fonts,
                       MessageSink& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      apply_fonts_(std::move(apply_fonts)),
      messages_(messages),
      model_(state),
      choose_face_(SystemFontDialog) {
  setObjectName("FontDialog");
  setWindowTitle("Select Font");
  setModal(false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(ColourName(kWindowBackground)));
  setPalette(palette);
  setFont(SansSerif(8.25, true));

  auto* client = new QWidget(this);
  layout_ = BuildLayout(*client, kLayout);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(client);
  // Holds the dialog at its size hint, so the user cannot resize it and the fixed positions of
  // kLayout keep fitting.
  box->setSizeConstraint(QLayout::SetFixedSize);

  // The names must match those in kRows.
  languages_ = layout_.Get<QComboBox>("Combo1");
  scripts_ = layout_.Get<QComboBox>("Combo2");
  sample_ = layout_.Get<QLabel>("lblFontDemo");
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFont(SansSerif(12, true));
  // A QLabel has no clicked signal, so eventFilter watches for the mouse.
  sample_->installEventFilter(this);
  for (const char* name : {"lblFList", "Label3"}) layout_.Find(name)->adjustSize();
  // The model takes list positions as choices, so both lists must be filled in table order: item 1
  // of the scripts is Cyrillic.
  for (std::string_view language : FontDialogLanguages()) languages_->addItem(Utf8(language));
  for (const FontScript& script : kFontScripts) scripts_->addItem(Utf8(script.caption));
  auto* ok = layout_.Get<QPushButton>("cmdOK");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  // An auto-default button takes over the Enter key while it has the focus; without it Enter stays
  // with cmdOK.
  layout_.Get<QPushButton>("Command1")->setAutoDefault(false);

  // `activated` comes from the user's choice and not from setCurrentIndex, so ShowSelection does
  // not set these slots off again.
  connect(languages_, &QComboBox::activated, this, &FontDialog::ChooseLanguage);
  connect(scripts_, &QComboBox::activated, this, &FontDialog::ChooseScript);
  connect(layout_.Get<QPushButton>("Command1"), &QPushButton::clicked, this,
          &FontDialog::ChangeFace);
  connect(ok, &QPushButton::clicked, this, &FontDialog::Confirm);

  model_.Load();
  ShowSelection();
}

void FontDialog::ShowDialog() {
  // Centred only when it was hidden: a dialog already on screen stays where the user moved it.
  if (!isVisible()) {
    adjustSize();
    CenterForm(*this);
  }
  show();
  raise();
  activateWindow();
}

void FontDialog::ShowSelection() {
  languages_->setCurrentIndex(model_.language_item());
  scripts_->setCurrentIndex(model_.script_item());
  const QString face = QString::fromStdString(model_.SampleFace());
  sample_->setText(face);
  sample_->setAccessibleName(face);
  // Starts from the label's own font, so that only the family changes and the 12 points and bold
  // stay.
  QFont font = sample_->font();
  font.setFamily(face);
  sample_->setFont(font);
}

void FontDialog::ChooseLanguage(int item) {
  model_.ChooseLanguage(item);
  ShowSelection();
}

void FontDialog::ChooseScript(int index) {
  model_.ChooseScript(index);
  ShowSelection();
}

// Opens the chooser at the current face in the dialog's own size and weight. The model refuses a
// name that the language's code page cannot hold; the fonts table then stays as it was and the
// message names the font, the language and the code page.
void FontDialog::ChangeFace() {
  QFont current = font();
  current.setFamily(QString::fromStdString(model_.SampleFace()));
  const std::optional<QString> chosen = choose_face_(*this, current);
  if (!chosen) return;
  if (!model_.ChangeFace(chosen->toStdString())) {
    const LanguageId language = model_.language();
    messages_.ShowError(
        "The font name \"" + chosen->toStdString() + "\" cannot be kept for " +
        std::string(LanguageName(language)) + ": " +
        std::string(CodePageName(TextLanguage{language, state_.language_fonts[language].charset})) +
        " cannot hold it.");
  }
  // Reads the face back from the model, so after a refusal the sample still shows the old one.
  ShowSelection();
}

void FontDialog::Confirm() {
  // Calling an empty std::function would throw, hence the test.
  if (apply_fonts_) apply_fonts_();
  hide();
}

// A left release on the sample does what Command1 does. True ends the handling of that event;
// other events go on to QDialog.
bool FontDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sample_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ChangeFace();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// An ignored close event leaves the window open, so a close request from the window manager has no
// effect.
void FontDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace corvane
