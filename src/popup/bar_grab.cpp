/*
 * Fetches the selection of another window by emptying the clipboard, sending that window the copy
 * keys and polling until text turns up. The emptying has to come before the keys, because whatever
 * text is found afterwards is taken for the copy. Each callback may be left unset.
 */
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

bool ActivateSourceWindow(Desktop& desktop, const SourceWindow& window) {
  if (window.id != 0 && desktop.ActivateWindow(window.id)) return true;
  // A search for an empty title could find some unrelated window that has none.
  if (window.title.empty()) return false;
  const WindowId same_title = desktop.FindWindowByTitle(window.title);
  return same_title != 0 && desktop.ActivateWindow(same_title);
}

void BarGrab(Desktop& desktop, WindowId last_foreground, std::string_view copy_keys,
             int delay_seconds, const BarGrabSteps& steps) {
  const SourceWindow source{last_foreground, desktop.WindowTitle(last_foreground)};
  desktop.ClearClipboard();
  if (steps.record_source) steps.record_source(source);
  if (ActivateSourceWindow(desktop, source)) desktop.SendKeys(copy_keys);
  if (steps.resume_tracking) steps.resume_tracking();
  if (steps.show_empty_main_window) steps.show_empty_main_window();
  // The wait runs even when no keys were sent, so `fill_source` is still called, with empty text
  // if nothing reaches the clipboard in time.
  const std::string text = WaitForClipboardText(desktop, delay_seconds);
  if (steps.fill_source) steps.fill_source(text);
}

}  // namespace corvane
