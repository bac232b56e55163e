/*
 * Builds the floating bar and the main window around one shared program state and runs the program
 * from its start-up to the last saving of its settings. Start creates both windows before it loads
 * the settings, because the hooks made by MakeHooks call into them during the loading. After that,
 * signals drive the program: a click on the bar grabs text or brings the main window up, a double
 * click turns the direction round, and changes in the main window are passed back to the bar.
 * Whether a save takes the bar's edges from the bar or from the values read depends on loaded_.
 */
#include "app/desktop_program_ui.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include "app/about_window.h"
#include "app/language_fonts_ui.h"
#include "app/main_window.h"
#include "app/top_win_window.h"
#include "popup/bar_grab.h"
#include "popup/paste_back.h"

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

// The splash has no parent, so it is deleted here. The QPointer is null when the window is already
// gone, which rules out a second delete. The main window and then the bar are destroyed after this
// body, both before state_, which is declared ahead of them.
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

  CreateMainWindow();

  const InstalledFontCheck installed_font_or = [this](const std::string& face,
                                                      const TextLanguage& language) {
    return InstalledFontOr(face, language, messages_);
  };
  // Runs the hooks while it loads, so find_dictionaries may already have shown messages when it
  // returns. A bad read status is shown but does not end the start by itself; completed decides
  // that.
  const LoadSettingsResult loaded = LoadSettings(paths_.settings_file, argument_, installed_font_or,
                                                 MakeHooks(), state_, positions_);
  if (!loaded.read_status) messages_.ShowError(loaded.read_status.message());
  if (!loaded.completed) {
    splash_->hide();
    return false;
  }
  // Set before the bar is placed, so nothing between here and PlaceAt may save: CurrentPositions
  // would then take the edges of a bar that has not been moved yet.
  loaded_ = true;

  bar_->PlaceAt(state_.bar_left, state_.bar_top);
  bar_->ShowOnTop();
  splash_->hide();
  return true;
}

void DesktopProgram::CreateMainWindow() {
  main_ = std::make_unique<TranslAuto>(MainWindowContext{state_, translation_, selection_,
                                                         paths_.program_folder, messages_, desktop_,
                                                         [this] { return SaveSettingsNow(); }});
  main_->PlaceOnScreen();
  main_->SetPasteBack([this](const QString& text) { return PasteBack(text); });
  connect(main_.get(), &TranslAuto::DirectionChanged, this, &DesktopProgram::OnDirectionChanged);
  // A new caption style needs the same redraw of the bar as a new direction, so both signals share
  // one slot.
  connect(main_.get(), &TranslAuto::CaptionStyleChanged, this, &DesktopProgram::OnDirectionChanged);
  connect(main_.get(), &TranslAuto::AboutRequested, this, &DesktopProgram::ShowAbout);
  connect(main_.get(), &TranslAuto::QuitConfirmed, this, &DesktopProgram::quitRequested);
}

SettingsHooks DesktopProgram::MakeHooks() {
  SettingsHooks hooks;
  hooks.set_menu_checks = [this](const ProgramState&) { main_->SetMenuChecks(); };
  // Shows the skipped files first and the missing dictionary last, so the user reads the reasons
  // before the result. The returned flag tells the loading whether a dictionary is open.
  hooks.find_dictionaries = [this](ProgramState& state) {
    const DiscoveryOutcome found = FindDictionaries(paths_.program_folder, state, selection_);
    for (const StoreStatus& problem : found.problems) messages_.ShowError(problem.message());
    if (!found.found) messages_.ShowError(NoDictionaryMessage(paths_.program_folder));
    return found.found;
  };
  hooks.set_field_names = [](ProgramState& state) { SetFieldNames(state); };
  hooks.apply_language_fonts = [this](ProgramState&) { main_->ApplyLanguageFonts(); };
  // Saves the settings too, with the edges read (the bar is not placed yet).
  hooks.apply_interface_language = [this](ProgramState& state, const WindowPositions&) {
    main_->ApplyInterfaceLanguage(state.interface_language);
  };
  hooks.show_direction = [this](ProgramState&) { ShowDirection(); };
  return hooks;
}

void DesktopProgram::ShowDirection() {
  bar_->ShowDirection();
  main_->ShowDirection();
}

// The change comes from the main window, so the bar alone is redrawn here; ShowDirection serves
// the loading, where both windows must follow.
void DesktopProgram::OnDirectionChanged() { bar_->ShowDirection(); }

// Starts from the positions that the loading filled in and replaces the bar's two edges; the other
// values are passed on as they were read.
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

// Returns a failure without showing it, so that a caller such as the main window can decide what
// to do with it. Save is the variant that shows it.
StoreStatus DesktopProgram::SaveSettingsNow() {
  const StoreStatus saved = SaveSettings(paths_.settings_file, state_, CurrentPositions());
  if (saved.ok()) return saved;
  return StoreStatus::Error("The settings were not saved: " + saved.message());
}

StoreStatus DesktopProgram::Save() {
  const StoreStatus saved = SaveSettingsNow();
  if (!saved.ok()) messages_.ShowError(saved.message());
  return saved;
}

// Does nothing before Start has made the bar. A hidden main window stays hidden, so a second start
// of the program does not open it.
void DesktopProgram::BringToFront() {
  if (!bar_) return;
  bar_->ShowOnTop();
  if (main_ && main_->isVisible()) BringMainWindowToFront();
}

void DesktopProgram::BringMainWindowToFront() {
  main_->showNormal();
  main_->raise();
  main_->activateWindow();
  // Asks the desktop as well, because a window manager may ignore the activation that Qt requests.
  desktop_.ActivateWindow(static_cast<WindowId>(main_->winId()));
}

// Text that was merely copied counts as success too, so the main window may hide in both cases.
// With the source window gone the result is false and the main window stays, with the text still
// in it. The last return is reached only by a value outside the listed outcomes.
bool DesktopProgram::PasteBack(const QString& text) {
  const SourceWindow source{state_.source_window, state_.source_window_title};
  switch (PasteBackToSourceWindow(desktop_, source, state_.paste_keys, text.toStdString())) {
    case PasteOutcome::kPasted:
    case PasteOutcome::kCopiedOnly:
      return true;
    case PasteOutcome::kWindowGone:
      messages_.ShowError(std::string(kPasteWindowGoneMessage));
      return false;
  }
  return false;
}

void DesktopProgram::SaveAtSessionEnd() {
  // Before the loading has completed, state_ may still hold start values, and saving them would
  // overwrite the user's file.
  if (loaded_) static_cast<void>(Save());  // Save shows a failure itself
}

void DesktopProgram::ShowAbout() {
  state_.about_mode = 1;
  // The QPointer turns null when the closed window is deleted; while the window exists, the same
  // one is shown again.
  if (!splash_) splash_ = new AboutWindow();
  splash_->show();
  splash_->raise();
}

void DesktopProgram::OnBarSingleClick() {
  // Qt counts a minimised window as visible, so after this it takes the branch below and no text
  // is grabbed.
  if (main_->isMinimized()) main_->showNormal();
  if (main_->isVisible()) {
    BringMainWindowToFront();
    return;
  }
  // The bar itself is not to be taken for the window the text comes from.
  state_.track_foreground = 0;
  // Found by object name, so these names must stay equal to the ones the main window gives its
  // boxes: the steps below use both pointers without a null check.
  auto* source_box = main_->findChild<QPlainTextEdit*>("Text2");
  auto* target_box = main_->findChild<QPlainTextEdit*>("Text1");
  BarGrabSteps steps;
  steps.record_source = [this](const SourceWindow& window) {
    state_.source_window = window.id;
    state_.source_window_title = window.title;
  };
  // Puts back the value that Start sets, which ends the pause begun above.
  steps.resume_tracking = [this] { state_.track_foreground = -1; };
  // Both boxes are emptied and disabled until fill_source brings the text, so an old translation
  // is not taken for the new one.
  steps.show_empty_main_window = [this, source_box, target_box] {
    for (QPlainTextEdit* box : {source_box, target_box}) {
      box->clear();
      box->setEnabled(false);
    }
    BringMainWindowToFront();
  };
  steps.fill_source = [this, source_box, target_box](const std::string& text) {
    main_->SetSourceText(QString::fromStdString(text));
    source_box->setEnabled(true);
    target_box->setEnabled(true);
    main_->repaint();
  };
  BarGrab(desktop_, state_.last_foreground, state_.copy_keys, state_.grab_delay, steps);
}

void DesktopProgram::OnBarDoubleClick() { main_->ChangeDirection(); }

}  // namespace corvane
