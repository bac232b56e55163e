/*
 * Records the interface language, saves the settings and hands the captions from the string table
 * to the setter one by one.
 */
#include "app/interface_language.h"

namespace corvane {

StoreStatus ApplyInterfaceLanguage(int16_t lang, ProgramState& state, const SettingsSaver& save,
                                  const CaptionSetter& set_caption) {
  if (lang < kInterfaceEnglish || lang > kInterfaceJapanese) {
    return StoreStatus::Error("interface language " + std::to_string(lang) + " has no captions");
  }
  // Each language has its own block of 1000 string numbers: for `lang` 2 the offset is 1000, and
  // caption 5 is string 1005.
  const int offset = 1000 * lang - 1000;
  state.interface_language = lang;
  StoreStatus saved = save ? save() : StoreStatus::Ok();
  if (set_caption) {
    for (int k = 1; k <= kCaptionCount; ++k) {
      set_caption(CaptionTargetOf(k), InterfaceStringUtf8(offset + k));
    }
  }
  return saved;
}

}  // namespace corvane
