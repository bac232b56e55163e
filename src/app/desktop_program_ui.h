// The running desktop program: its state, its windows, the start-up that builds them and
// the ways it ends.
#ifndef CORVANE_APP_DESKTOP_PROGRAM_UI_H_
#define CORVANE_APP_DESKTOP_PROGRAM_UI_H_

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "app/about_window.h"
#include "app/dictionary_discovery.h"
#include "app/program_state.h"
#include "app/settings.h"
#include "base/message_sink.h"
#include "base/store_status.h"
#include "popup/desktop.h"
#include "translate/translation_state.h"

namespace corvane {

class AboutWindow;
class TopWinWindow;
class TranslAuto;

// Where the program's files are.
struct ProgramPaths {
  std::filesystem::path program_folder;  // the dictionaries
  std::filesystem::path settings_file;   // corvane.ini
};

// Added to the message of a program folder without a dictionary: how to get one.
std::string NoDictionaryMessage(const std::filesystem::path& program_folder);

class DesktopProgram : public QObject {
  Q_OBJECT

 public:
  // `argument`: the command line's one optional argument ("rus"), empty when none.
  DesktopProgram(Desktop& desktop, MessageSink& messages, ProgramPaths paths, std::string argument);
  ~DesktopProgram() override;

  // Start-up: shows the splash; builds the bar and the other windows (hidden); loads the
  // settings, which finds and opens the dictionary and saves the settings; places the bar
  // and shows it on top without taking the keyboard; hides the splash. False when the
  // program is to end: there is no dictionary, and the message has been shown.
  bool Start();

  ProgramState& state() { return state_; }
  const DictionarySelection& selection() const { return selection_; }
  TopWinWindow* bar() const { return bar_.get(); }
  TranslAuto* main_window() const { return main_.get(); }
  AboutWindow* splash() const { return splash_; }

  // SaveSettings with the windows' current edges; a failure says which file and why.
  StoreStatus SaveSettingsNow();
  // SaveSettingsNow, showing a failure.
  StoreStatus Save();

 signals:
  // The user confirmed Exit and the settings were saved: the process ends.
  void quitRequested();

 public slots:
  // A second start asked for this one: the bar, and the main window when shown, to the
  // front.
  void BringToFront();
  // The desktop session ends (log-out, shut-down): the settings are saved.
  void SaveAtSessionEnd();
  // The Help menu's About: the about box, made anew once it was closed.
  void ShowAbout();

 private slots:
  void OnBarSingleClick();
  void OnBarDoubleClick();
  // The pair, the direction or the bar's caption style changed in the main window.
  void OnDirectionChanged();

 private:
  SettingsHooks MakeHooks();
  WindowPositions CurrentPositions() const;
  void ShowDirection();
  void CreateMainWindow();
  void BringMainWindowToFront();
  // The main window's paste-back: true when the main window may hide.
  bool PasteBack(const QString& text);

  Desktop& desktop_;
  MessageSink& messages_;
  ProgramPaths paths_;
  std::string argument_;
  ProgramState state_;
  TranslationState translation_;
  DictionarySelection selection_;
  WindowPositions positions_;
  bool loaded_ = false;  // LoadSettings completed: from now on the bar's edges are saved
  std::unique_ptr<TopWinWindow> bar_;
  std::unique_ptr<TranslAuto> main_;
  QPointer<AboutWindow> splash_;
};

}  // namespace corvane

#endif  // CORVANE_APP_DESKTOP_PROGRAM_UI_H_
