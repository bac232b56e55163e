#include <algorithm>

#include "translate/segmentation.h"

namespace corvane {

bool IsDoubleByteLanguage(LanguageId language) {
  return std::find(kDoubleByteLanguages.begin(), kDoubleByteLanguages.end(), language) !=
         kDoubleByteLanguages.end();
}

bool IsLeadByte(int16_t code) { return code >= 129 && code <= 254; }

std::string SpaceDoubleByte(std::string_view text) {
  std::string spaced;
  spaced.reserve(text.size() + text.size() / 2 + 1);
  bool lead_may_come = true;
  for (char c : text) {
    if (!lead_may_come) {
      lead_may_come = true;  // the second byte of a two-byte character
    } else if (IsLeadByte(static_cast<unsigned char>(c))) {
      spaced.push_back(' ');
      lead_may_come = false;
    }
    spaced.push_back(c);
  }
  return spaced;
}

}  // namespace corvane
