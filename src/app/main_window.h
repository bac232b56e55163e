// The main window TranslAuto: the source and target boxes, translation, paste back and
// the menus of every setting.
#ifndef CORVANE_APP_MAIN_WINDOW_H_
#define CORVANE_APP_MAIN_WINDOW_H_

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/interface_language.h"
#include "app/main_window_menus_ui.h"
#include "base/message_sink.h"
#include "app/program_state.h"
#include "app/window_layout_ui.h"
#include "app/dictionary_discovery.h"
#include "popup/desktop.h"
#include "translate/translation_state.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace corvane {

class FontDialog;
class HelpWindow;

inline constexpr char kQuitQuestion[] = "Do you want to quit Corvane Translator?";
inline constexpr char kEntryDialogOpenMessage[] =
    "Close the Add or Change dialog of the dictionary editor before you change the "
    "language pair or the direction.";

// What the main window works with; all of it is owned by the running program.
struct MainWindowContext {
  ProgramState& state;
  TranslationState& translation;
  DictionarySelection& selection;
  std::filesystem::path program_folder;  // where the dictionaries are
  MessageSink& messages;
  Desktop& desktop;
  SettingsSaver save_settings;  // SaveSettings with the windows' current positions
};

class TranslAuto : public QMainWindow {
  Q_OBJECT

 public:
  // Puts the text on the clipboard and into the window the text came from; true when the
  // main window may hide (done, or only copied), false to keep it open.
  using PasteBack = std::function<bool(const QString& text)>;

  explicit TranslAuto(MainWindowContext context, QWidget* parent = nullptr);
  ~TranslAuto() override;

  const WindowLayout& controls() const { return layout_; }

  // Replaces the paste-back operation (by default: the clipboard, then the window whose
  // title was recorded at the grab, then the paste keys).
  void SetPasteBack(PasteBack paste_back) { paste_back_ = std::move(paste_back); }
  // Tells whether the dictionary editor's add or change dialog is open; while it is, the
  // pair and the direction stay as they are.
  void SetEntryDialogOpenCheck(std::function<bool()> open) { entry_dialog_open_ = std::move(open); }
  // Another window whose captions and fonts follow the interface language and the pair
  // (the dictionary editor).
  void AddFollowingWindow(QWidget* window);
  // The windows captions and fonts are applied to, this one first.
  std::vector<QWidget*> FollowingWindows() const;

  // The source box's text, as the hotkey puts a grabbed text there.
  void SetSourceText(const QString& text);
  QString SourceText() const;
  QString TargetText() const;

  // The check marks of mK, CopM and the two options from the state.
  void SetMenuChecks();
  // The Langs menu (one item per dictionary found) and its check mark, and which of the
  // two translate buttons shows.
  void ShowDirection();
  // The captions of language `lang` (1..3) on this window and the following ones.
  void ApplyInterfaceLanguage(int16_t lang);
  // The pair's faces on this window and the following ones.
  void ApplyLanguageFonts();
  // Centred on the screen, then 200 twips up.
  void PlaceOnScreen();

  FontDialog& font_dialog() { return *font_dialog_; }
  HelpWindow& help_window() { return *help_window_; }

 public slots:
  void Translate();
  void PasteBackTarget();
  void CopyToClipboard();
  void AskToQuit();
  void OpenEditor();
  void ChangeDirection();
  void ChangeIcon();
  void ShowFontDialog();
  void ShowHelp();
  void ShowAbout();

 signals:
  // The pair or the direction changed: the bar redraws, the lists of old rows empty.
  void DirectionChanged();
  // The bar switched between text and picture caption.
  void CaptionStyleChanged();
  void HotkeyChanged(int hotkey_index);
  // The dictionary editor is to show the words the last translations did not find.
  void EditorRequested(const QStringList& untranslated_words);
  void MachineTranslationRequested();
  void AboutRequested();
  // The user confirmed Exit and the settings were saved: the program ends.
  void QuitConfirmed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void TranslateWithHourglass();
  void ChooseLanguage(int item);
  void ChooseHotkey(int index);
  void ChooseCopyPaste(int index);
  void ToggleIncludeSource();
  void ToggleAlternatives();
  void ChooseInterfaceLanguage(int lang);
  void ShowProgress(double value, double max);

 private:
  void ConnectControls();
  void ConnectMenus();
  void RebuildLangsMenu();
  void SetButtonsEnabled(bool enabled);
  bool RefuseWhileEntryDialogOpen();
  bool DefaultPasteBack(const QString& text);

  ProgramState& state_;
  TranslationState& translation_;
  DictionarySelection& selection_;
  std::filesystem::path program_folder_;
  MessageSink& messages_;
  Desktop& desktop_;
  SettingsSaver save_settings_;
  PasteBack paste_back_;
  std::function<bool()> entry_dialog_open_;
  std::vector<QPointer<QWidget>> following_;

  WindowLayout layout_;
  MainMenus menus_;
  QPlainTextEdit* source_box_ = nullptr;  // Text2
  QPlainTextEdit* target_box_ = nullptr;  // Text1
  QProgressBar* gauge_ = nullptr;         // Gauge1
  FontDialog* font_dialog_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  int shown_percent_ = -1;
  bool quitting_ = false;
};

}  // namespace corvane

#endif  // CORVANE_APP_MAIN_WINDOW_H_
