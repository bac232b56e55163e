// The grab of the floating bar's single click, and the wait for the clipboard that the
// grabs share.
#ifndef CORVANE_POPUP_BAR_GRAB_H_
#define CORVANE_POPUP_BAR_GRAB_H_

#include <functional>
#include <string>
#include <string_view>

#include "popup/desktop.h"

namespace corvane {

// How often the clipboard is read while waiting for a copy to reach it.
inline constexpr int kClipboardPollMs = 20;

// The text that reaches the clipboard within `seconds` (events run meanwhile), without
// one final LF; empty when none does. With 0 seconds the clipboard is not read.
std::string WaitForClipboardText(Desktop& desktop, int seconds);

// A window that text was copied from, to paste back into: its id, and its title for
// when the id is gone.
struct SourceWindow {
  WindowId id = 0;
  std::string title;
};

// What the bar grab does to the program, in this order.
struct BarGrabSteps {
  // The window whose selection is copied, recorded for the paste-back.
  std::function<void(const SourceWindow& window)> record_source;
  // The copy keys are sent: the window in front is recorded again.
  std::function<void()> resume_tracking;
  // Empty both boxes of the main window, disable them and show the window.
  std::function<void()> show_empty_main_window;
  // Put the grabbed text (UTF-8, possibly empty) into the source box and enable both.
  std::function<void(const std::string& text)> fill_source;
};

// Copies the selection of `last_foreground` into the main window: records that window,
// activates it, sends `copy_keys` ("^{INSERT}") and waits up to `delay_seconds` for the
// clipboard. A window that is gone is looked for by its title; none found: no keys.
void BarGrab(Desktop& desktop, WindowId last_foreground, std::string_view copy_keys,
             int delay_seconds, const BarGrabSteps& steps);

// Activates `window` by its id, else the first window with its title. False when neither
// is there.
bool ActivateSourceWindow(Desktop& desktop, const SourceWindow& window);

}  // namespace corvane

#endif  // CORVANE_POPUP_BAR_GRAB_H_
