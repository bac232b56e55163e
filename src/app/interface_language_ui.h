// The interface language on the windows: captions found by the object names of the
// string table's controls.
#ifndef CORVANE_APP_INTERFACE_LANGUAGE_UI_H_
#define CORVANE_APP_INTERFACE_LANGUAGE_UI_H_

#include <cstdint>
#include <span>

#include "base/store_status.h"
#include "app/interface_language.h"
#include "app/program_state.h"

class QWidget;

namespace corvane {

// ApplyInterfaceLanguage with the captions set on those of `windows` that have the
// controls (a window's title, a menu's title, an action's, button's or label's text).
StoreStatus ApplyInterfaceLanguageTo(int16_t lang, ProgramState& state, const SettingsSaver& save,
                                    std::span<QWidget* const> windows);

}  // namespace corvane

#endif  // CORVANE_APP_INTERFACE_LANGUAGE_UI_H_
