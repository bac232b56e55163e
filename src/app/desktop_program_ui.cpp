#include "app/desktop_program_ui.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include "app/about_window.h"
#include "app/top_win_window.h"
#include "popup/bar_grab.h"

namespace corvane {

std::string NoDictionaryMessage(const std::filesystem::path& program_folder) {
  return std::string(kNoDictionaryMessage) + "\n\nNo dictionary (engger.dic, ...) is in " +
         program_folder.string() +
         ". To make one, run scripts/install-dictionaries ger from the source folder, or "
         "corvane-cli import --lang ger --freedict "
         "/usr/share/dictd/freedict-eng-deu.index (package dict-freedict-eng-deu).";
}

DesktopProgram::DesktopProgram(Desktop& desktop, MessageSink& messages, ProgramPaths paths,
                               std::string argument)
    : desktop_(desktop),
      messages_(messages),
      paths_(std::move(paths)),
      argument_(std::move(argument)) {}

DesktopProgram::~DesktopProgram() {
  if (splash_) delete splash_.data();
}

bool DesktopProgram::Start() {
  // InitState.
  state_.about_mode = 0;
  state_.bar_dragging = 0;
  state_.track_foreground = -1;
  state_.font_dialog_ready = 0;
  state_.language_fonts = DefaultLanguageFonts();

  splash_ = new AboutWindow();
  splash_->show();
  splash_->repaint();
  // Once, so that the splash is drawn while the rest of the start-up runs.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  bar_ = std::make_unique<TopWinWindow>(state_, desktop_);
  connect(bar_.get(), &TopWinWindow::singleClicked, this, &DesktopProgram::OnBarSingleClick);
  connect(bar_.get(), &TopWinWindow::doubleClicked, this, &DesktopProgram::OnBarDoubleClick);

  const LoadSettingsResult loaded =
      LoadSettings(paths_.settings_file, argument_, {}, MakeHooks(), state_, positions_);
  if (!loaded.read_error.empty()) messages_.ShowError(loaded.read_error);
  if (!loaded.completed) {
    splash_->hide();
    return false;
  }
  loaded_ = true;

  bar_->PlaceAt(state_.bar_left, state_.bar_top);
  bar_->ShowOnTop();
  splash_->hide();
  return true;
}

SettingsHooks DesktopProgram::MakeHooks() {
  SettingsHooks hooks;
  hooks.find_dictionaries = [this](ProgramState& state) {
    const DiscoveryOutcome found =
        FindDictionaries(paths_.program_folder, state, selection_, messages_);
    if (!found.found) messages_.ShowError(NoDictionaryMessage(paths_.program_folder));
    return found.found;
  };
  hooks.set_field_names = [](ProgramState& state) { SetFieldNames(state); };
  hooks.apply_interface_language = [this](ProgramState&, const WindowPositions&) { Save(); };
  hooks.show_direction = [this](ProgramState&) { ShowDirection(); };
  return hooks;
}

void DesktopProgram::ShowDirection() { bar_->ShowDirection(); }

WindowPositions DesktopProgram::CurrentPositions() const {
  WindowPositions positions = positions_;
  if (loaded_ && bar_) {
    positions.bar_left = bar_->LeftTwips();
    positions.bar_top = bar_->TopTwips();
  } else {
    // While loading, the bar is not placed yet: its edges are the ones read.
    positions.bar_left = state_.bar_left;
    positions.bar_top = state_.bar_top;
  }
  return positions;
}

FileStatus DesktopProgram::Save() {
  const FileStatus saved = SaveSettings(paths_.settings_file, state_, CurrentPositions());
  if (!saved.ok()) messages_.ShowError("The settings were not saved: " + saved.message);
  return saved;
}

void DesktopProgram::BringToFront() {
  if (!bar_) return;
  bar_->ShowOnTop();
}

void DesktopProgram::SaveAtSessionEnd() {
  if (loaded_) Save();
}

void DesktopProgram::ShowAbout() {
  state_.about_mode = 1;
  if (!splash_) splash_ = new AboutWindow();
  splash_->show();
  splash_->raise();
}

void DesktopProgram::OnBarSingleClick() {
  // Until the main window is there, the grab fills nothing.
  state_.track_foreground = 0;
  BarGrabSteps steps;
  steps.record_source = [this](const SourceWindow& window) {
    state_.source_window = window.id;
    state_.source_window_title = window.title;
  };
  steps.resume_tracking = [this] { state_.track_foreground = -1; };
  BarGrab(desktop_, state_.last_foreground, state_.copy_keys, state_.grab_delay, steps);
}

void DesktopProgram::OnBarDoubleClick() {
  SwapDirection(state_);
  ShowDirection();
}

}  // namespace corvane
