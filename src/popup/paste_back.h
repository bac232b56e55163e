// Pasting the main window's translation back into the window its text came from.
#ifndef CORVANE_POPUP_PASTE_BACK_H_
#define CORVANE_POPUP_PASTE_BACK_H_

#include <string_view>

#include "popup/bar_grab.h"
#include "popup/desktop.h"

namespace corvane {

enum class PasteOutcome {
  kPasted,      // on the clipboard, the window activated and the paste keys sent
  kCopiedOnly,  // no window was recorded: only on the clipboard
  kWindowGone,  // the recorded window is gone: only on the clipboard
};

// Said when the window to paste into is gone; the main window stays open.
inline constexpr std::string_view kPasteWindowGoneMessage =
    "The window the text came from is gone. The translation is on the clipboard.";

// Puts `text` (UTF-8) on the clipboard and the primary selection, activates `window`
// (by its id, else by its title) and sends `paste_keys` ("+{INSERT}") to it. Never waits
// on the event loop after the keys, so the other program can fetch the text from this one.
PasteOutcome PasteBackToSourceWindow(Desktop& desktop, const SourceWindow& window,
                                     std::string_view paste_keys, std::string_view text);

}  // namespace corvane

#endif  // CORVANE_POPUP_PASTE_BACK_H_
