#include "script/serbian_latin.h"

#include <cstdint>

namespace corvane {
namespace {

// The Latin spelling of the small letters а (U+0430) to я (U+044F) and ђ to џ (U+0452
// to U+045F); empty for the Russian letters Serbian does not have.
constexpr std::string_view kBasic[32] = {
    "a", "b", "v", "g", "d", "e", "\xC5\xBE", "z", "i", "", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "h", "c", "\xC4\x8D", "\xC5\xA1", "", "", "", "", "", "", ""};
constexpr std::string_view kExtra[14] = {
    "\xC4\x91", "", "", "", "", "", "j", "lj", "nj", "\xC4\x87", "", "", "", "d\xC5\xBE"};
constexpr std::string_view kBasicCapital[32] = {
    "A", "B", "V", "G", "D", "E", "\xC5\xBD", "Z", "I", "", "K", "L", "M", "N", "O", "P",
    "R", "S", "T", "U", "F", "H", "C", "\xC4\x8C", "\xC5\xA0", "", "", "", "", "", "", ""};
constexpr std::string_view kExtraCapital[14] = {
    "\xC4\x90", "", "", "", "", "", "J", "Lj", "Nj", "\xC4\x86", "", "", "", "D\xC5\xBE"};

// The code point of the two-byte UTF-8 sequence at `i`, or 0 when there is none.
uint32_t TwoByteAt(std::string_view text, size_t i) {
  if (i + 1 >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[i]);
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  if (lead < 0xC2 || lead > 0xDF || (trail & 0xC0) != 0x80) return 0;
  return (static_cast<uint32_t>(lead & 0x1F) << 6) | (trail & 0x3F);
}

// The Latin spelling of a Serbian Cyrillic letter; empty for any other code point.
std::string_view LatinOf(uint32_t c) {
  if (c >= 0x0430 && c <= 0x044F) return kBasic[c - 0x0430];
  if (c >= 0x0410 && c <= 0x042F) return kBasicCapital[c - 0x0410];
  if (c >= 0x0452 && c <= 0x045F) return kExtra[c - 0x0452];
  if (c >= 0x0402 && c <= 0x040F) return kExtraCapital[c - 0x0402];
  return {};
}

bool IsCapital(uint32_t c) {
  return (c >= 0x0400 && c <= 0x042F) || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string SerbianCyrillicToLatin(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const uint32_t c = TwoByteAt(text, i);
    const std::string_view latin = LatinOf(c);
    if (latin.empty()) {
      out += text[i++];
      continue;
    }
    i += 2;
    // A capital digraph letter (Љ, Њ, Џ) is all capitals when the next letter is one.
    if (c == 0x0409 || c == 0x040A || c == 0x040F) {
      uint32_t next = TwoByteAt(text, i);
      if (next == 0 && i < text.size()) next = static_cast<unsigned char>(text[i]);
      if (IsCapital(next)) {
        out += c == 0x0409 ? "LJ" : c == 0x040A ? "NJ" : "D\xC5\xBD";
        continue;
      }
    }
    out += latin;
  }
  return out;
}

}  // namespace corvane
