#include "popup/bar_grab.h"

namespace corvane {

std::string WaitForClipboardText(Desktop& desktop, int seconds) {
  const int64_t start = desktop.ElapsedMs();
  std::string text;
  while (desktop.ElapsedMs() - start < int64_t{seconds} * 1000) {
    desktop.ProcessEvents(kClipboardPollMs);
    text = desktop.ClipboardText();
    if (!text.empty()) break;
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void BarGrab(ProgramState& state, Desktop& desktop, const BarGrabSteps& steps) {
  const WindowId window = state.last_foreground;
  const std::string title = desktop.WindowTitle(window);
  desktop.ClearClipboard();
  state.source_window_title = title;
  state.source_window = window;
  // The recorded window by its id; a window of that title when it has gone.
  bool active = window != 0 && desktop.ActivateWindow(window);
  if (!active && !title.empty()) {
    const WindowId same_title = desktop.FindWindowByTitle(title);
    active = same_title != 0 && desktop.ActivateWindow(same_title);
  }
  if (active) desktop.SendKeys(state.copy_keys);
  state.track_foreground = -1;
  if (steps.show_empty_main_window) steps.show_empty_main_window();
  const std::string text = WaitForClipboardText(desktop, state.grab_delay);
  if (steps.fill_source) steps.fill_source(text);
}

}  // namespace corvane
