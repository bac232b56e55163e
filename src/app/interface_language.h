// Switching the interface language: the captions of the main window and the dictionary
// editor come from the string table.
#ifndef CORVANE_APP_INTERFACE_LANGUAGE_H_
#define CORVANE_APP_INTERFACE_LANGUAGE_H_

#include <cstdint>
#include <functional>
#include <string>

#include "base/store_status.h"
#include "app/interface_strings.h"
#include "app/program_state.h"

namespace corvane {

// Gives `target` the caption `utf8`.
using CaptionSetter = std::function<void(const CaptionTarget& target, const std::string& utf8)>;
// Writes the settings file.
using SettingsSaver = std::function<StoreStatus()>;

// Makes `lang` (1 English, 2 Chinese, 3 Japanese) the interface language: stores it in
// the state, saves the settings, then captions controls 1..41 in order. A language
// outside 1..3 has no captions: nothing changes and the result says so. A failed save
// is returned after the captions are set.
StoreStatus ApplyInterfaceLanguage(int16_t lang, ProgramState& state, const SettingsSaver& save,
                                  const CaptionSetter& set_caption);

}  // namespace corvane

#endif  // CORVANE_APP_INTERFACE_LANGUAGE_H_
