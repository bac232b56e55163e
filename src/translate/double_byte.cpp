/*
 * Puts a blank before each two-byte character of a text, so that each stands apart like a word. A
 * flag carries the state from byte to byte: after a lead byte the next one is taken as its partner
 * whatever its value. The version for a TranslationState also decides byte by byte whether the
 * source's or the target's language applies, and keeps the origins in step with the text.
 */
#include <algorithm>

#include "translate/segmentation.h"

namespace corvane {

bool IsDoubleByteLanguage(LanguageId language) {
  return std::find(kDoubleByteLanguages.begin(), kDoubleByteLanguages.end(), language) !=
         kDoubleByteLanguages.end();
}

// Callers cast through unsigned char first: where char is signed, a lead byte would otherwise
// arrive negative and fail the test.
bool IsLeadByte(int16_t code) { return code >= 129 && code <= 254; }

std::string SpaceDoubleByte(std::string_view text) {
  std::string spaced;
  // Room for one blank per pair, plus one for a lone lead byte at the end: 5 bytes can need 5 / 2
  // + 1 = 3 blanks.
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

void SpaceDoubleByte(TranslationState& state, bool source_double_byte, bool target_double_byte) {
  std::vector<int32_t>& origins = state.translated_origins;
  // With no origin for each byte the two languages cannot be told apart, so the double-byte rule
  // is applied to the whole sentence.
  if (origins.size() != state.translated_sentence.size()) {
    origins.clear();
    state.translated_sentence = SpaceDoubleByte(state.translated_sentence);
    return;
  }
  const std::string& text = state.translated_sentence;
  std::string spaced;
  spaced.reserve(text.size() + text.size() / 2 + 1);
  std::vector<int32_t> spaced_origins;
  spaced_origins.reserve(spaced.capacity());
  bool lead_may_come = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool from_source = origins[i] != kNotFromSource;
    const bool double_byte = from_source ? source_double_byte : target_double_byte;
    if (!lead_may_come) {
      lead_may_come = true;  // the second byte of a two-byte character
    } else if (double_byte && IsLeadByte(static_cast<unsigned char>(text[i]))) {
      spaced.push_back(' ');
      // The blank needs an entry of its own, or the origins after it would belong to the wrong
      // bytes.
      spaced_origins.push_back(kNotFromSource);
      lead_may_come = false;
    }
    spaced.push_back(text[i]);
    spaced_origins.push_back(origins[i]);
  }
  state.translated_sentence = std::move(spaced);
  origins = std::move(spaced_origins);
}

}  // namespace corvane
