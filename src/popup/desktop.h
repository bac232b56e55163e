// The services of the desktop that the program uses on other applications' windows: the
// window in front, activation, keystrokes, the clipboard, the clock.
#ifndef CORVANE_POPUP_DESKTOP_H_
#define CORVANE_POPUP_DESKTOP_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// A top-level window of any application: its X window id; 0 is no window.
using WindowId = uint64_t;

// Titles are read into a buffer of this many characters, so at most 199 are kept.
inline constexpr int kWindowTitleBuffer = 200;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The window that has the keyboard: the window manager's active window, else the
  // input focus's top-level window; 0 when there is none.
  virtual WindowId ForegroundWindow() = 0;

  // The window's title (UTF-8), cut to kWindowTitleBuffer - 1 characters; empty when the
  // window is gone or has none.
  virtual std::string WindowTitle(WindowId window) = 0;

  // Brings the window to the front with the keyboard and waits until it is active.
  // False when it does not exist or did not become active in time.
  virtual bool ActivateWindow(WindowId window) = 0;

  // The first top-level window whose title equals `title` exactly (no pattern); 0 when
  // none has it.
  virtual WindowId FindWindowByTitle(std::string_view title) = 0;

  // Sends keystrokes to the window in front, as typed. `keys` uses "^" for Ctrl, "+" for
  // Shift and a key name in braces: "^{c}", "^{INSERT}", "^{v}", "+{INSERT}". False when
  // the keys could not be sent. Returns once they are delivered, without waiting on the
  // event loop, so this program can still answer a paste's request for the clipboard.
  virtual bool SendKeys(std::string_view keys) = 0;

  // The clipboard's text (UTF-8), empty when it holds none.
  virtual std::string ClipboardText() = 0;
  // Empties the clipboard.
  virtual void ClearClipboard() = 0;
  // Puts the text on the clipboard and on the primary selection, which X programs paste
  // with Shift+Insert or the middle button.
  virtual void SetClipboardText(std::string_view text) = 0;

  // Lets pending window, timer and key events run, waiting at most `max_wait_ms` for one.
  virtual void ProcessEvents(int max_wait_ms) = 0;

  // Milliseconds of a steady clock, for waits that must not depend on the time of day.
  virtual int64_t ElapsedMs() = 0;

  // The longest gap between the clicks of a double-click, in milliseconds.
  virtual int DoubleClickTimeMs() = 0;

  // Calls `changed` whenever the window in front changes, when the desktop can tell;
  // returns false when it cannot, and the caller polls ForegroundWindow instead.
  virtual bool WatchForeground(std::function<void()> changed) = 0;
};

}  // namespace corvane

#endif  // CORVANE_POPUP_DESKTOP_H_
