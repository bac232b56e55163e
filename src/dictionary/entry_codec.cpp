#include "dictionary/entry_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dictionary/codec_alphabets.h"
#include "script/arabic_shaping.h"

namespace corvane {
namespace {

using ByteMap = std::array<uint8_t, 256>;

// The alphabets' properties that the codec relies on: 118 different codes from 64 to 255,
// entries 1 to 32 covering 192 to 255 exactly (so a Russian or Greek code below 192 is never
// taken for a substituted letter on the way back).
constexpr bool AlphabetsAreSound() {
  std::array<int, 256> seen{};
  for (const CodecAlphabet* alphabet : {&kAlphabetA, &kAlphabetB}) {
    for (int k = 0; k < kAlphabetSize; ++k) {
      const int16_t code = (*alphabet)[k];
      if (code < 64 || code > 255 || seen[code]++ != 0) return false;
      if ((k < 32) != (code >= 192)) return false;
    }
  }
  return true;
}
static_assert(AlphabetsAreSound());
static_assert(kCodecKey.size() == 7);

constexpr ByteMap IdentityMap() {
  ByteMap map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<uint8_t>(c);
  return map;
}

// Positions 1 to 7: every code of an alphabet steps one entry back in it, entry 1 to 59.
constexpr ByteMap BuildRotation(int step) {
  ByteMap map = IdentityMap();
  for (const CodecAlphabet* alphabet : {&kAlphabetA, &kAlphabetB}) {
    for (int k = 0; k < kAlphabetSize; ++k) {
      const int to = (k + step + kAlphabetSize) % kAlphabetSize;
      map[(*alphabet)[k]] = static_cast<uint8_t>((*alphabet)[to]);
    }
  }
  return map;
}

// Russian and Greek: 192..223 become entries 1..32 of A, 224..255 entries 1..32 of B.
constexpr ByteMap BuildSubstitution() {
  ByteMap map = IdentityMap();
  for (int k = 0; k < 32; ++k) {
    map[192 + k] = static_cast<uint8_t>(kAlphabetA[k]);
    map[224 + k] = static_cast<uint8_t>(kAlphabetB[k]);
  }
  return map;
}

constexpr ByteMap Invert(const ByteMap& map) {
  ByteMap inverse{};
  for (int c = 0; c < 256; ++c) inverse[map[c]] = static_cast<uint8_t>(c);
  return inverse;
}

constexpr ByteMap kRotateBack = BuildRotation(-1);
constexpr ByteMap kRotateForward = Invert(kRotateBack);
constexpr ByteMap kSubstitute = BuildSubstitution();
constexpr ByteMap kUnsubstitute = Invert(kSubstitute);

constexpr size_t kRotatedPositions = 7;
constexpr size_t kKeyCycle = 6;  // the seventh key character is never used

bool IsSubstituted(LanguageId language) { return language == kRussian || language == kGreek; }

bool IsShaped(LanguageId language) { return language == kArabic || language == kFarsi; }

void MapInPlace(std::string& text, const ByteMap& map) {
  for (char& c : text) c = static_cast<char>(map[static_cast<uint8_t>(c)]);
}

// Rotation of the first seven codes, XOR with the key from the eighth on. XOR is its own
// inverse, so the two directions differ only in the rotation map.
void ScrambleInPlace(std::string& text, const ByteMap& rotation) {
  const size_t rotated = std::min(text.size(), kRotatedPositions);
  for (size_t i = 0; i < rotated; ++i) {
    text[i] = static_cast<char>(rotation[static_cast<uint8_t>(text[i])]);
  }
  size_t j = 0;
  for (size_t i = rotated; i < text.size(); ++i) {
    text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) ^ static_cast<uint8_t>(kCodecKey[j]));
    if (++j == kKeyCycle) j = 0;
  }
}

}  // namespace

bool StoredFormKeepsPrefixes(LanguageId language) {
  return !IsShaped(language) && language != kHebrew;
}

std::string EncodeEntry(std::string_view text, LanguageId language) {
  std::string out;
  if (IsShaped(language)) {
    out = ShapeArabic(text);
    std::reverse(out.begin(), out.end());
  } else if (language == kHebrew) {
    out.assign(text.rbegin(), text.rend());
  } else {
    out.assign(text);
  }
  if (IsSubstituted(language)) {
    MapInPlace(out, kSubstitute);
  } else {
    ScrambleInPlace(out, kRotateBack);
  }
  return out;
}

// Arabic and Farsi undo the shaping (reverse, then unshape) rather than shaping again, so
// that decoding gives back the typed text.
std::string DecodeEntry(std::string_view stored, LanguageId language) {
  std::string out(stored);
  if (IsSubstituted(language)) {
    MapInPlace(out, kUnsubstitute);
    return out;
  }
  ScrambleInPlace(out, kRotateForward);
  if (IsShaped(language)) {
    std::reverse(out.begin(), out.end());
    out = UnshapeArabic(out);
    // Farsi writes its kaf as «ک», which is stored as the Arabic letter.
    if (language == kFarsi) FarsiKafInPlace(out);
    return out;
  }
  if (language == kHebrew) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace corvane
