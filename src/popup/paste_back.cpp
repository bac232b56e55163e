/*
 * Puts the text on the clipboard before it looks for the window, so the user can still paste by
 * hand when the window is gone.
 */
#include "popup/paste_back.h"

namespace corvane {

PasteOutcome PasteBackToSourceWindow(Desktop& desktop, const SourceWindow& window,
                                     std::string_view paste_keys, std::string_view text) {
  desktop.ClearClipboard();
  desktop.SetClipboardText(text);
  if (window.id == 0 && window.title.empty()) return PasteOutcome::kCopiedOnly;
  if (!ActivateSourceWindow(desktop, window)) return PasteOutcome::kWindowGone;
  desktop.SendKeys(paste_keys);
  return PasteOutcome::kPasted;
}

}  // namespace corvane
