/*
 * Plays a desktop in memory, so that code written against Desktop can run without a display. Keys
 * act on the window in front: copy keys take its selection to the clipboard, paste keys add to its
 * `pasted` list. The clock moves only in ProcessEvents and AdvanceMs.
 */
#include "popup/fake_desktop.h"

#include <utility>

namespace corvane {

WindowId FakeDesktop::AddWindow(std::string title, std::string selection) {
  // Ids count up and are not reused, so the id of a closed window stays unknown.
  WindowId id = next_id_++;
  windows_[id] = Window{std::move(title), std::move(selection), {}, true};
  return id;
}

void FakeDesktop::CloseWindow(WindowId window) {
  windows_.erase(window);
  // The window is already erased when the watcher runs, so a handler that looks it up finds it
  // gone.
  if (foreground_ == window) SetForeground(0);
}

void FakeDesktop::SetForeground(WindowId window) {
  foreground_ = window;
  if (watcher_) watcher_();
}

FakeDesktop::Window* FakeDesktop::Find(WindowId window) {
  auto it = windows_.find(window);
  // A std::map keeps its elements in place, so the pointer holds until this very window is closed.
  return it == windows_.end() ? nullptr : &it->second;
}

std::string FakeDesktop::WindowTitle(WindowId window) {
  const Window* found = Find(window);
  if (!found) return {};
  return found->title.substr(0, kWindowTitleBuffer - 1);
}

bool FakeDesktop::ActivateWindow(WindowId window) {
  if (!Find(window)) return false;
  activations_.push_back(window);
  SetForeground(window);
  return true;
}

WindowId FakeDesktop::FindWindowByTitle(std::string_view title) {
  for (const auto& [id, window] : windows_) {
    if (window.title == title) return id;
  }
  return 0;
}

bool FakeDesktop::SendKeys(std::string_view keys) {
  // Recorded before the window is looked up, so keys that reach no window are listed too.
  sent_.push_back(SentKeys{foreground_, std::string(keys)});
  Window* front = Find(foreground_);
  if (!front) return true;  // keys to no window are lost, as on a desktop
  if (keys == "^{c}" || keys == "^{INSERT}") {
    if (front->answers_copy) clipboard_ = front->selection;
  } else if (keys == "^{v}") {
    front->pasted.push_back(clipboard_);
  } else if (keys == "+{INSERT}") {
    front->pasted.push_back(primary_);
  }
  return true;
}

void FakeDesktop::SetClipboardText(std::string_view text) {
  clipboard_ = std::string(text);
  primary_ = std::string(text);
}

void FakeDesktop::ProcessEvents(int max_wait_ms) {
  // The step of at least 1 lets a loop that polls with 0 still reach its time limit.
  now_ms_ += max_wait_ms > 0 ? max_wait_ms : 1;
  if (on_events) on_events();
}

bool FakeDesktop::WatchForeground(std::function<void()> changed) {
  if (!can_watch_) return false;
  watcher_ = std::move(changed);
  return true;
}

}  // namespace corvane
