// An in-memory desktop for tests: windows with titles and selections, a clock that moves
// only when told, a record of the keys sent and the clipboards set.
#ifndef CORVANE_POPUP_FAKE_DESKTOP_H_
#define CORVANE_POPUP_FAKE_DESKTOP_H_

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "popup/desktop.h"

namespace corvane {

class FakeDesktop : public Desktop {
 public:
  struct Window {
    std::string title;
    std::string selection;            // what a copy keystroke puts on the clipboard
    std::vector<std::string> pasted;  // what each paste keystroke pasted
    bool answers_copy = true;         // false: the copy keystroke puts nothing on the clipboard
  };

  struct SentKeys {
    WindowId window;  // the window in front when they were sent
    std::string keys;
  };

  // Adds a window (not in front) and gives its id.
  WindowId AddWindow(std::string title, std::string selection = {});
  void CloseWindow(WindowId window);
  // Makes `window` the one in front, as a user's click would, and tells the watcher.
  void SetForeground(WindowId window);
  Window* Find(WindowId window);

  WindowId ForegroundWindow() override {
    ++foreground_queries_;
    return foreground_;
  }
  std::string WindowTitle(WindowId window) override;
  bool ActivateWindow(WindowId window) override;
  WindowId FindWindowByTitle(std::string_view title) override;
  // A copy key puts the front window's selection on the clipboard; a paste key records the
  // clipboard (Shift+Insert the primary selection) in the front window's `pasted`.
  bool SendKeys(std::string_view keys) override;
  std::string ClipboardText() override { return clipboard_; }
  void ClearClipboard() override { clipboard_.clear(); }
  void SetClipboardText(std::string_view text) override;
  // Moves the clock by `max_wait_ms` (at least 1) and runs `on_events`.
  void ProcessEvents(int max_wait_ms) override;
  int64_t ElapsedMs() override { return now_ms_; }
  int DoubleClickTimeMs() override { return double_click_ms_; }
  bool WatchForeground(std::function<void()> changed) override;

  void AdvanceMs(int64_t ms) { now_ms_ += ms; }
  void set_double_click_ms(int ms) { double_click_ms_ = ms; }
  void set_can_watch(bool can) { can_watch_ = can; }
  const std::string& primary() const { return primary_; }
  const std::vector<SentKeys>& sent() const { return sent_; }
  const std::vector<WindowId>& activations() const { return activations_; }
  int foreground_queries() const { return foreground_queries_; }

  // Runs at every ProcessEvents, as the event loop would run other handlers.
  std::function<void()> on_events;

 private:
  std::map<WindowId, Window> windows_;
  WindowId next_id_ = 0x1000001;
  WindowId foreground_ = 0;
  std::string clipboard_;
  std::string primary_;
  std::vector<SentKeys> sent_;
  std::vector<WindowId> activations_;
  std::function<void()> watcher_;
  int64_t now_ms_ = 0;
  int double_click_ms_ = 400;
  bool can_watch_ = true;
  int foreground_queries_ = 0;
};

}  // namespace corvane

#endif  // CORVANE_POPUP_FAKE_DESKTOP_H_
