// The grab of the floating bar's single click, and the wait for the clipboard that the
// grabs share.
#ifndef CORVANE_POPUP_BAR_GRAB_H_
#define CORVANE_POPUP_BAR_GRAB_H_

#include <functional>
#include <string>

#include "app/program_state.h"
#include "popup/desktop.h"

namespace corvane {

// How often the clipboard is read while waiting for a copy to reach it.
inline constexpr int kClipboardPollMs = 20;

// The text that reaches the clipboard within `seconds` (events run meanwhile), without
// one final LF; empty when none does. With 0 seconds the clipboard is not read.
std::string WaitForClipboardText(Desktop& desktop, int seconds);

// What the bar grab does to the main window.
struct BarGrabSteps {
  // Empty both boxes, disable them and show the window.
  std::function<void()> show_empty_main_window;
  // Put the grabbed text (UTF-8, possibly empty) into the source box and enable both.
  std::function<void(const std::string& text)> fill_source;
};

// Copies the selection of state.last_foreground into the main window: records that
// window (id and title) as the one to paste back into, activates it, sends the copy keys,
// resumes the recording of the window in front and waits for the clipboard.
void BarGrab(ProgramState& state, Desktop& desktop, const BarGrabSteps& steps);

}  // namespace corvane

#endif  // CORVANE_POPUP_BAR_GRAB_H_
