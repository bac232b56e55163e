/*
 * Respells a copy in place, as each replacement is also two bytes long.
 */
#include "script/russian_yo.h"

namespace corvane {

std::string RussianWithoutYo(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '\xD1' && out[i + 1] == '\x91') {  // ё
      out[i] = '\xD0';
      out[i + 1] = '\xB5';
    } else if (out[i] == '\xD0' && out[i + 1] == '\x81') {  // Ё
      // Ё and Е share the lead byte D0.
      out[i + 1] = '\x95';
    }
  }
  return out;
}

}  // namespace corvane
