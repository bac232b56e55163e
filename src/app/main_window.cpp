/*
 * Runs the main window: it builds the controls from a fixed table, connects them to handlers, and
 * translates the text of the source box into the target box. Translate converts the source text to
 * the language's code page, has the dictionary engine fill translation_, and decodes that result
 * for display. The handlers share state_: they change it first, then bring menus, buttons and
 * fonts into line, and emit a signal last, so that listeners find the new values. Closing the
 * window only hides it until AskToQuit has been confirmed.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/button_pictures_ui.h"
#include "app/font_dialog.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/interface_language_ui.h"
#include "app/langs_menu.h"
#include "app/language_fonts_ui.h"
#include "app/screen_twips_ui.h"
#include "app/text_box_text.h"
#include "translate/document_translation.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"

namespace corvane {
namespace {

// The three colour bytes are equal, so this grey comes out the same whichever end red is read
// from. Another colour would depend on the byte order ColourName expects.
constexpr uint32_t kWindowBackground = 0x00C0C0C0;
constexpr int32_t kRaisedAboveCentre = 200;  // twips

// clang-format off
constexpr ControlRow kRows[] = {
    {"Label2", ControlKind::kLabel, 240, 250, 1215, 255, "Source Input:"},
    {"Image1", ControlKind::kPicture, 2040, 0, 480, 480, {}, "Corvane Translation picture"},
    {"Command4", ControlKind::kButton, 2640, 120, 2055, 345, "&Corvane Translation"},
    {"Image2", ControlKind::kPicture, 5280, 0, 480, 480, {}, "Machine Translation picture"},
    {"Command5", ControlKind::kButton, 5880, 120, 2055, 345, "&Machine Translation"},
    {"Text2", ControlKind::kTextBox, 120, 580, 7815, 2175, {}, "Source Input"},
    {"Label1", ControlKind::kLabel, 240, 2768, 1455, 255, "Target Output:"},
    {"Text1", ControlKind::kTextBox, 120, 3000, 7815, 2175, {}, "Target Output"},
    {"Label3", ControlKind::kLabel, 240, 5280, 255, 255, "0%"},
    {"Gauge1", ControlKind::kProgressBar, 600, 5280, 3615, 255, {}, "Translation progress"},
    {"Label4", ControlKind::kLabel, 4320, 5280, 615, 255, "100 %"},
    {"Command2", ControlKind::kButton, 5400, 5280, 855, 345, "C&hoose"},
    {"Command3", ControlKind::kButton, 6360, 5280, 735, 345, "Clo&se"},
    {"Command1", ControlKind::kButton, 7200, 5280, 735, 345, "&Exit"},
};
// clang-format on
constexpr LayoutTable kLayout{8010, 5640, kRows};

// The size needs setPointSizeF because setPointSize takes whole points. 8.25 points are 11 pixels
// at 96 dpi.
QFont SansSerif(bool bold) {
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

}  // namespace

// The order of the body matters: the layout and the menus must exist before their controls are
// looked up, and everything a handler uses is set before ConnectControls and ConnectMenus run at
// the end.
TranslAuto::TranslAuto(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent),
      state_(context.state),
      translation_(context.translation),
      selection_(context.selection),
      program_folder_(std::move(context.program_folder)),
      messages_(context.messages),
      desktop_(context.desktop),
      save_settings_(std::move(context.save_settings)) {
  // The caption table and the font lookup find this window by its object name, so changing it
  // would leave the window without translated captions and faces.
  setObjectName("TranslAuto");
  setWindowTitle("Translator");
  // A fixed dialog border: no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(ColourName(kWindowBackground)));
  setPalette(palette);

  auto* client = new QWidget(this);
  client->setObjectName("TranslAutoClient");
  client->setFont(SansSerif(true));
  layout_ = BuildLayout(*client, kLayout);
  setCentralWidget(client);
  menus_ = BuildMainMenus(*this);

  source_box_ = layout_.Get<QPlainTextEdit>("Text2");
  target_box_ = layout_.Get<QPlainTextEdit>("Text1");
  gauge_ = layout_.Get<QProgressBar>("Gauge1");
  for (const char* name : {"Text2", "Text1"}) {
    QFont font("Arial");
    font.setPointSize(12);
    font.setBold(false);
    layout_.Find(name)->setFont(font);
  }
  for (const char* name : {"Command4", "Command5", "Command2", "Command3", "Command1"}) {
    layout_.Find(name)->setFont(SansSerif(false));
  }
  layout_.Get<QLabel>("Image1")->setPixmap(WordTranslationPicture());
  layout_.Get<QLabel>("Image2")->setPixmap(MachineTranslationPicture());
  // The window starts with the Command4 pair showing. ShowDirection later decides which pair is
  // visible from the target language.
  layout_.Find("Command5")->hide();
  layout_.Find("Image2")->hide();
  layout_.Get<QPushButton>("Command4")->setDefault(false);
  // The window is as large as its client and menu bar, and keeps that size.
  QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The callback goes through the member function, so that a face changed in the dialog reaches
  // the following windows too, not just this one.
  font_dialog_ = new FontDialog(
      state_, [this] { ApplyLanguageFonts(); }, messages_, this);
  help_window_ = new HelpWindow(this);
  // PasteBackTarget calls whatever paste_back_ holds, so it needs a value before a button or menu
  // item can trigger it.
  paste_back_ = [this](const QString& text) { return DefaultPasteBack(text); };
  ConnectControls();
  ConnectMenus();
}

TranslAuto::~TranslAuto() = default;

// Command4 goes through TranslateWithHourglass, while the menu item mf[0] calls Translate directly
// and so leaves the buttons and the cursor alone.
void TranslAuto::ConnectControls() {
  connect(layout_.Get<QPushButton>("Command4"), &QPushButton::clicked, this,
          &TranslAuto::TranslateWithHourglass);
  connect(layout_.Get<QPushButton>("Command5"), &QPushButton::clicked, this,
          &TranslAuto::MachineTranslationRequested);
  connect(layout_.Get<QPushButton>("Command2"), &QPushButton::clicked, this,
          &TranslAuto::PasteBackTarget);
  connect(layout_.Get<QPushButton>("Command3"), &QPushButton::clicked, this, &TranslAuto::hide);
  connect(layout_.Get<QPushButton>("Command1"), &QPushButton::clicked, this,
          &TranslAuto::AskToQuit);
}

// The interface language items count from 1, unlike the hotkey and copy/paste items, because the
// index is passed on as the language number itself (kInterfaceEnglish is 1). The Langs items are
// not connected here, since RebuildLangsMenu creates them and connects each one as it does so.
void TranslAuto::ConnectMenus() {
  connect(menus_.mf[0], &QAction::triggered, this, &TranslAuto::Translate);
  connect(menus_.mf[1], &QAction::triggered, this, &TranslAuto::PasteBackTarget);
  connect(menus_.mf[2], &QAction::triggered, this, &TranslAuto::CopyToClipboard);
  connect(menus_.mf[4], &QAction::triggered, this, &TranslAuto::hide);
  connect(menus_.mf[6], &QAction::triggered, this, &TranslAuto::AskToQuit);
  connect(menus_.mo[0], &QAction::triggered, this, &TranslAuto::OpenEditor);
  connect(menus_.mo[3], &QAction::triggered, this, &TranslAuto::ChangeDirection);
  connect(menus_.mo[4], &QAction::triggered, this, &TranslAuto::ChangeIcon);
  connect(menus_.mo[5], &QAction::triggered, this, &TranslAuto::ShowFontDialog);
  connect(menus_.mo[11], &QAction::triggered, this, &TranslAuto::ToggleIncludeSource);
  connect(menus_.mo[12], &QAction::triggered, this, &TranslAuto::ToggleAlternatives);
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value, because the loop variable no longer exists when the item is
    // clicked.
    connect(menus_.mK[i], &QAction::triggered, this, [this, i] { ChooseHotkey(i); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(menus_.CopM[i], &QAction::triggered, this, [this, i] { ChooseCopyPaste(i); });
  }
  for (int i = 1; i <= 4; ++i) {
    connect(menus_.intlang[i], &QAction::triggered, this,
            [this, i] { ChooseInterfaceLanguage(i); });
  }
  connect(menus_.mH[0], &QAction::triggered, this, &TranslAuto::ShowHelp);
  connect(menus_.mH[2], &QAction::triggered, this, &TranslAuto::ShowAbout);
}

// The window is held through a QPointer, which becomes null when the window is deleted. Ownership
// stays with the caller, and nobody has to take a window off the list.
void TranslAuto::AddFollowingWindow(QWidget* window) { following_.emplace_back(window); }

// Lists this window first, then the added ones that still exist; the font lookup takes the first
// match in this order. The const_cast is needed because the method is const but its callers change
// the widgets.
std::vector<QWidget*> TranslAuto::FollowingWindows() const {
  std::vector<QWidget*> windows{const_cast<TranslAuto*>(this)};
  for (const QPointer<QWidget>& window : following_) {
    if (window) windows.push_back(window.data());
  }
  return windows;
}

void TranslAuto::SetSourceText(const QString& text) { source_box_->setPlainText(text); }
QString TranslAuto::SourceText() const { return source_box_->toPlainText(); }
QString TranslAuto::TargetText() const { return target_box_->toPlainText(); }

// Sets the check marks from the state alone, so it also undoes the toggle a click made on a
// checkable item. The two options are on at 2 and off at any other value, and any copy/paste style
// but 2 counts as the first. A hotkey index outside 0 to 3 leaves all four items unchecked.
void TranslAuto::SetMenuChecks() {
  for (int i = 0; i < 4; ++i) menus_.mK[i]->setChecked(i == state_.hotkey_index);
  menus_.CopM[0]->setChecked(state_.copy_paste_style != 2);
  menus_.CopM[1]->setChecked(state_.copy_paste_style == 2);
  menus_.mo[11]->setChecked(state_.include_source_text == 2);
  menus_.mo[12]->setChecked(state_.alternative_meaning == 2);
}

// Creates the items anew only when their number differs from the number of dictionaries; otherwise
// it just sets the check marks again. ChooseLanguage calls this while an item's own triggered
// signal is being handled, and clear() deletes the menu's actions, so the items should not be
// recreated without need.
void TranslAuto::RebuildLangsMenu() {
  const QList<QAction*> items = menus_.langs->actions();
  if (items.size() != DictionaryCount(selection_)) {
    menus_.langs->clear();
    for (int item = 0; item < DictionaryCount(selection_); ++item) {
      const std::string_view name = MenuCaption(selection_, item);
      QAction* action = menus_.langs->addAction(QString::fromUtf8(name.data(), name.size()));
      action->setObjectName(QString("Langs_%1").arg(item));
      action->setCheckable(true);
      connect(action, &QAction::triggered, this, [this, item] { ChooseLanguage(item); });
    }
  }
  const QList<QAction*> shown = menus_.langs->actions();
  for (int item = 0; item < shown.size(); ++item) {
    shown[item]->setChecked(item == selection_.checked_item);
  }
}

// Shows the Command5 pair when the target is Japanese or Chinese, and the Command4 pair otherwise.
// The pair shown takes over the other's horizontal place: Command5 goes from 5880 to 2640 in the
// units of kRows and keeps its own height on the window. Command4 and Image1 are never moved here,
// so repeated calls give the same positions.
void TranslAuto::ShowDirection() {
  RebuildLangsMenu();
  const bool machine = state_.target_language == kJapanese || state_.target_language == kChinese;
  QWidget* command4 = layout_.Find("Command4");
  QWidget* image1 = layout_.Find("Image1");
  QWidget* command5 = layout_.Find("Command5");
  QWidget* image2 = layout_.Find("Image2");
  command4->setVisible(!machine);
  image1->setVisible(!machine);
  command5->setVisible(machine);
  image2->setVisible(machine);
  if (machine) {
    image2->move(image1->x(), image2->y());
    command5->move(command4->x(), command5->y());
  }
}

void TranslAuto::ApplyInterfaceLanguage(int16_t lang) {
  const std::vector<QWidget*> windows = FollowingWindows();
  const StoreStatus saved = ApplyInterfaceLanguageTo(lang, state_, save_settings_, windows);
  if (!saved.ok()) messages_.ShowError(saved.message());
}

void TranslAuto::ApplyLanguageFonts() {
  const std::vector<QWidget*> windows = FollowingWindows();
  // The namespace is needed: inside the class the plain name finds the member function, which
  // takes no arguments and hides the free one.
  corvane::ApplyLanguageFonts(state_, windows);
}

// The raise is measured from where CenterForm puts the window, so it has to come second. 200 twips
// are 200/1440 inch, about 13 pixels at 96 dpi.
void TranslAuto::PlaceOnScreen() {
  CenterForm(*this);
  move(x(), y() - ToPixels(kRaisedAboveCentre));
}

// Command1 and Command5 are not in the list and keep their state during a translation.
void TranslAuto::SetButtonsEnabled(bool enabled) {
  for (const char* name : {"Command2", "Command3", "Command4"}) {
    layout_.Find(name)->setEnabled(enabled);
  }
}

// Translate returns only when the run has ended, so the cursor and the buttons cover all of it. Qt
// stacks override cursors, so each one set needs exactly one restore.
void TranslAuto::TranslateWithHourglass() {
  SetButtonsEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Translate();
  QApplication::restoreOverrideCursor();
  SetButtonsEnabled(true);
}

// `held` links the two conversions: BoxTextToEngine fills it on the way in, and OutputToUtf8 uses
// it on the way out for the characters the source code page cannot hold. Without a database the
// engine is not run, the status stays Ok, and the target box is written from what translation_
// already holds.
void TranslAuto::Translate() {
  const TextLanguage source_language = SideText(state_, 1);
  std::vector<HeldCharacter> held;
  const Utf8ToCodePage source =
      BoxTextToEngine(source_box_->toPlainText().toStdString(), source_language, &held);
  // No real percentage is -1, so the first report of a run is drawn even if the last run ended on
  // the same figure.
  shown_percent_ = -1;
  TranslationProgress progress([this](double value, double max) { ShowProgress(value, max); });
  StoreStatus status = StoreStatus::Ok();
  if (state_.database) {
    status =
        TranslateWithDictionary(source.bytes, state_.database, translation_, DirectionOf(state_),
                                TranslationOptionsOf(state_), progress, messages_);
    // The run stopped at the output limit: the message over the bar as the run left it.
    if (translation_.rest_position != 0) {
      messages_.ShowError(kOutputLimitMessage);
      progress.SetValue(0);
    }
  }
  // Meanings in the target's letters, what stayed as it was in the source's.
  const std::string output = OutputToUtf8(translation_, source_language, SideText(state_, 2), held);
  // The box is filled before the messages below, so the user already sees the result while reading
  // them.
  target_box_->setPlainText(QString::fromStdString(WithFileLineEnds(output)));
  if (!source.complete) {
    messages_.ShowError("\"" + source.unmappable + "\" and any other character that " +
                        std::string(CodePageName(source_language)) +
                        " cannot hold are left as they are, untranslated.");
  }
  if (!status.ok()) messages_.ShowError(status.message());
}

// Works in whole percents and skips a report that would not change the figure, which keeps the
// costly repaint to about a hundred per run. 1 of 3 gives 33, since the cast cuts off the
// fraction. A maximum of zero counts as 0 percent and avoids the division, and a value beyond the
// maximum is held at 100 on the bar.
void TranslAuto::ShowProgress(double value, double max) {
  const int percent = max > 0 ? static_cast<int>(100.0 * value / max) : 0;
  if (percent == shown_percent_) return;
  shown_percent_ = percent;
  gauge_->setValue(std::clamp(percent, 0, 100));
  // The translation does not return to the event loop, so the bar is drawn at once.
  gauge_->repaint();
}

// The clipboard is filled first, so the translation is there whichever way the method ends. With
// no window title stored, that alone counts as success. The keys are sent only after the window
// has been activated, because keystrokes go to the active window. A false result means that the
// window was not found or could not be activated.
bool TranslAuto::DefaultPasteBack(const QString& text) {
  desktop_.SetClipboardText(text.toStdString());
  if (state_.source_window_title.empty()) return true;
  const WindowId window = desktop_.FindWindowByTitle(state_.source_window_title);
  if (window == 0 || !desktop_.ActivateWindow(window)) {
    messages_.ShowError("The window \"" + state_.source_window_title +
                        "\" is gone; the translation is on the clipboard.");
    return false;
  }
  desktop_.SendKeys(state_.paste_keys);
  return true;
}

// The window hides only on success; after a failure it stays open with the translation in view.
void TranslAuto::PasteBackTarget() {
  if (paste_back_(target_box_->toPlainText())) hide();
}

void TranslAuto::CopyToClipboard() { desktop_.SetClipboardText(TargetText().toStdString()); }

// A failed save is reported but does not stop the exit. quitting_ must be set before the signal,
// because a listener may close this window at once, and closeEvent would otherwise only hide it.
void TranslAuto::AskToQuit() {
  if (!messages_.AskYesNo(kQuitQuestion)) return;
  if (save_settings_) {
    const StoreStatus saved = save_settings_();
    if (!saved.ok()) messages_.ShowError(saved.message());
  }
  quitting_ = true;
  emit QuitConfirmed();
}

void TranslAuto::closeEvent(QCloseEvent* event) {
  if (quitting_) {
    event->accept();
    return;
  }
  // Closing only hides: the bar and the hotkey go on working.
  event->ignore();
  hide();
}

// The untranslated words are counted from 1 up to and including untranslated_count, so element 0
// is not read. They are in the source language's code page and are decoded before they go to the
// editor. With no such words the signal is still sent, with an empty list.
void TranslAuto::OpenEditor() {
  QStringList words;
  const TextLanguage source_language = SideText(state_, 1);
  for (int i = 1; i <= translation_.untranslated_count; ++i) {
    words << QString::fromStdString(
        EngineTextToBox(translation_.untranslated_words[i], source_language));
  }
  emit EditorRequested(words);
}

// Returns true when the caller must give up its change, and has then already told the user why. If
// no entry_dialog_open_ check has been set, no dialog counts as open.
bool TranslAuto::RefuseWhileEntryDialogOpen() {
  if (!entry_dialog_open_ || !entry_dialog_open_()) return false;
  messages_.ShowError(kEntryDialogOpenMessage);
  return true;
}

// Clicking the language already in use changes nothing and, as that test comes first, brings up no
// refusal message either.
void TranslAuto::ChooseLanguage(int item) {
  if (item != selection_.checked_item && !RefuseWhileEntryDialogOpen()) {
    const StoreStatus status = SelectLanguage(program_folder_, item, state_, selection_);
    if (status.ok()) {
      ShowDirection();
      ApplyLanguageFonts();
      emit DirectionChanged();
    } else {
      messages_.ShowError(status.message() + "\nThe dictionary " + state_.dictionary_file +
                          " stays in use.");
    }
  }
  // Needed on every path: the click has already toggled the item's check mark, so after a refusal,
  // a failure or a click on the current language the mark must go back to checked_item.
  RebuildLangsMenu();
}

// Swapping the sides can change which translation button applies: from English to Chinese the
// window shows Command5, and after the swap Command4. The faces belong to the languages, so the
// boxes need them set again as well.
void TranslAuto::ChangeDirection() {
  if (RefuseWhileEntryDialogOpen()) return;
  SwapDirection(state_);
  ShowDirection();
  ApplyLanguageFonts();
  emit DirectionChanged();
}

void TranslAuto::ChangeIcon() {
  // Any value other than 1 becomes 1, so an unexpected stored value falls back to the first style.
  state_.caption_style = state_.caption_style == 1 ? 2 : 1;
  ShowDirection();
  emit CaptionStyleChanged();
}

void TranslAuto::ShowFontDialog() { font_dialog_->ShowDialog(); }

void TranslAuto::ChooseHotkey(int index) {
  state_.hotkey_index = static_cast<int16_t>(index);
  SetMenuChecks();
  emit HotkeyChanged(index);
}

// Index 1 is style 2, Ctrl+Insert and Shift+Insert; index 0 is style 1, Ctrl+C and Ctrl+V. In the
// key strings ^ stands for Ctrl and + for Shift. Choosing the current style returns before the
// strings are written, so keys already in the state are kept. DefaultPasteBack sends paste_keys.
void TranslAuto::ChooseCopyPaste(int index) {
  const int16_t style = index == 1 ? 2 : 1;
  if (state_.copy_paste_style == style) {
    SetMenuChecks();  // the item clicked stays checked
    return;
  }
  state_.copy_paste_style = style;
  state_.copy_keys = style == 2 ? "^{INSERT}" : "^{c}";
  state_.paste_keys = style == 2 ? "+{INSERT}" : "^{v}";
  SetMenuChecks();
}

// Qt toggles a checkable action before it emits triggered, so isChecked already gives the new
// setting. It is stored as 2 for on and 1 for off, the values SetMenuChecks reads back.
void TranslAuto::ToggleIncludeSource() {
  state_.include_source_text = menus_.mo[11]->isChecked() ? 2 : 1;
}

void TranslAuto::ToggleAlternatives() {
  state_.alternative_meaning = menus_.mo[12]->isChecked() ? 2 : 1;
}

void TranslAuto::ChooseInterfaceLanguage(int lang) {
  ApplyInterfaceLanguage(static_cast<int16_t>(lang));
}

void TranslAuto::ShowHelp() { help_window_->ShowContext(kMainWindowHelpContext); }

void TranslAuto::ShowAbout() {
  // Set before the signal, so that whoever answers it can read the mode.
  state_.about_mode = 1;
  emit AboutRequested();
}

}  // namespace corvane
