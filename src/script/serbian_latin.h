// Serbian in its standard Latin spelling, which the pair's code page (windows-1250) holds.
#ifndef CORVANE_SCRIPT_SERBIAN_LATIN_H_
#define CORVANE_SCRIPT_SERBIAN_LATIN_H_

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 text with its Serbian Cyrillic letters spelled letter for letter in Latin
// (ђ→đ, ж→ž, љ→lj, њ→nj, ћ→ć, џ→dž, ...); a capital digraph letter is «Lj» before a
// small letter or alone and «LJ» in a word of capitals. Other characters stay as they
// are, and malformed UTF-8 is copied byte for byte.
std::string SerbianCyrillicToLatin(std::string_view text);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_SERBIAN_LATIN_H_
