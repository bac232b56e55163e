#include "popup/paste_back.h"

namespace corvane {

PasteOutcome PasteBackToSourceWindow(const ProgramState& state, Desktop& desktop,
                                     std::string_view text) {
  desktop.ClearClipboard();
  desktop.SetClipboardText(text);
  if (state.source_window == 0 && state.source_window_title.empty()) {
    return PasteOutcome::kCopiedOnly;
  }
  bool active = state.source_window != 0 && desktop.ActivateWindow(state.source_window);
  if (!active && !state.source_window_title.empty()) {
    const WindowId same_title = desktop.FindWindowByTitle(state.source_window_title);
    active = same_title != 0 && desktop.ActivateWindow(same_title);
  }
  if (!active) return PasteOutcome::kWindowGone;
  desktop.SendKeys(state.paste_keys);
  return PasteOutcome::kPasted;
}

}  // namespace corvane
