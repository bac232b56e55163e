// The key and the two alphabets of the entry codec. They are part of the dictionary file
// format: a dictionary can be read only with the values it was written with.
#ifndef CORVANE_DICTIONARY_CODEC_ALPHABETS_H_
#define CORVANE_DICTIONARY_CODEC_ALPHABETS_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

inline constexpr int kAlphabetSize = 59;
// Entry k (1..59) of an alphabet is element k - 1.
using CodecAlphabet = std::array<int16_t, kAlphabetSize>;

// Entries 1 to 32 of the two alphabets together are the codes 192 to 255 (the substitution
// of Russian and Greek letters); entries 33 to 59 are the ASCII letters, "@" and "_".
inline constexpr CodecAlphabet kAlphabetA = {224, 197, 237, 215, 248, 201, 232, 195, 205, 219,  //
                                             209, 234, 204, 240, 218, 242, 217, 212, 235, 250,  //
                                             220, 246, 245, 213, 221, 252, 194, 233, 229, 239,  //
                                             243, 200, 103, 102, 118, 78,  120, 97,  85,  112,  //
                                             115, 119, 101, 80,  89,  86,  77,  99,  83,  107,  //
                                             114, 81,  70,  64,  68,  117, 69,  116, 95};
inline constexpr CodecAlphabet kAlphabetB = {225, 231, 199, 236, 196, 223, 241, 247, 208, 249,  //
                                             222, 255, 207, 211, 238, 193, 254, 202, 244, 192,  //
                                             230, 214, 228, 206, 251, 227, 216, 210, 198, 253,  //
                                             226, 203, 65,  88,  108, 72,  106, 67,  74,  109,  //
                                             110, 111, 71,  113, 75,  105, 90,  87,  104, 73,   //
                                             98,  79,  66,  122, 84,  82,  100, 121, 76};

// Seven characters; only the first six take part in the scrambling.
inline constexpr std::string_view kCodecKey = "\x50\x7A\x8C\xE7\x74\x16\xEE";

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_CODEC_ALPHABETS_H_
