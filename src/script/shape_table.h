// The contextual forms of the Arabic display font and the sets that decide joining.
#ifndef CORVANE_SCRIPT_SHAPE_TABLE_H_
#define CORVANE_SCRIPT_SHAPE_TABLE_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

// A base code (code page 1256, or a lam-alef ligature code) and its four form codes:
// forms[0] initial, forms[1] medial, forms[2] final, forms[3] isolated.
struct ShapeRow {
  int16_t base;
  std::array<int16_t, 4> forms;
};

inline constexpr int kShapeRowCount = 81;

// Searched from the first row; no base code occurs twice.
// clang-format off
inline constexpr std::array<ShapeRow, kShapeRowCount> kShapeTable = {{
    {199, {65, 97, 97, 65}},      // alef
    {200, {194, 98, 226, 66}},    // beh
    {202, {212, 116, 244, 84}},   // teh
    {203, {214, 118, 246, 86}},   // theh
    {204, {202, 106, 234, 74}},   // jeem
    {205, {192, 96, 224, 64}},    // hah
    {206, {216, 120, 248, 88}},   // khah
    {207, {68, 100, 100, 68}},    // dal
    {208, {69, 101, 101, 69}},    // thal
    {209, {82, 114, 114, 82}},    // reh
    {210, {90, 122, 122, 90}},    // zain
    {211, {211, 115, 243, 83}},   // seen
    {212, {215, 119, 247, 87}},   // sheen
    {213, {195, 99, 227, 67}},    // sad
    {214, {164, 126, 254, 36}},   // dad
    {216, {217, 121, 249, 89}},   // tah
    {217, {208, 112, 240, 80}},   // zah
    {218, {207, 111, 239, 79}},   // ain
    {219, {199, 103, 231, 71}},   // ghain
    {221, {198, 102, 230, 70}},   // feh
    {222, {209, 113, 241, 81}},   // qaf
    {223, {203, 107, 235, 75}},   // kaf
    {225, {204, 108, 236, 76}},   // lam
    {227, {205, 109, 237, 77}},   // meem
    {228, {206, 110, 238, 78}},   // noon
    {229, {200, 104, 232, 72}},   // heh
    {230, {85, 117, 117, 85}},    // waw
    {237, {201, 105, 233, 73}},   // yeh
    {198, {161, 177, 251, 219}},  // yeh with hamza above
    {79, {220, 252, 252, 220}},   // lam + alef
    {129, {130, 178, 162, 146}},  // peh
    {131, {131, 179, 163, 147}},
    {133, {133, 165, 165, 133}},
    {134, {134, 182, 166, 150}},
    {135, {135, 167, 167, 135}},
    {142, {151, 183, 183, 151}},  // jeh
    {141, {138, 186, 170, 154}},  // tcheh
    {144, {139, 187, 171, 155}},  // gaf
    {197, {210, 242, 242, 210}},  // alef with hamza below
    {195, {193, 225, 225, 193}},  // alef with hamza above
    {194, {218, 250, 250, 218}},  // alef with madda above
    {74, {175, 191, 191, 175}},   // lam + alef with madda
    {75, {221, 253, 253, 221}},   // lam + alef with hamza above
    {77, {223, 255, 255, 223}},   // lam + alef with hamza below
    {193, {207, 207, 207, 207}},  // hamza
    {196, {213, 245, 245, 213}},  // waw with hamza above
    {201, {196, 228, 228, 196}},  // teh marbuta
    {236, {197, 229, 229, 197}},  // alef maksura
    {48, {48, 48, 48, 48}},       // '0'
    {49, {49, 49, 49, 49}},       // '1'
    {50, {50, 50, 50, 50}},       // '2'
    {51, {51, 51, 51, 51}},       // '3'
    {52, {52, 52, 52, 52}},       // '4'
    {53, {53, 53, 53, 53}},       // '5'
    {54, {54, 54, 54, 54}},       // '6'
    {55, {55, 55, 55, 55}},       // '7'
    {56, {56, 56, 56, 56}},       // '8'
    {57, {57, 57, 57, 57}},       // '9'
    {33, {33, 33, 33, 33}},       // '!'
    {40, {40, 40, 40, 40}},       // '('
    {41, {41, 41, 41, 41}},       // ')'
    {34, {34, 34, 34, 34}},       // '"'
    {39, {39, 39, 39, 39}},       // "'"
    {44, {44, 44, 44, 44}},       // ','
    {46, {46, 46, 46, 46}},       // '.'
    {58, {58, 58, 58, 58}},       // ':'
    {59, {59, 59, 59, 59}},       // ';'
    {60, {60, 60, 60, 60}},       // '<'
    {62, {62, 62, 62, 62}},       // '>'
    {63, {63, 63, 63, 63}},       // '?'
    {92, {92, 92, 92, 92}},       // '\\'
    {61, {61, 61, 61, 61}},       // '='
    {45, {45, 45, 45, 45}},       // '-'
    {240, {153, 153, 153, 153}},  // fathatan
    {241, {188, 188, 188, 188}},  // dammatan
    {242, {132, 132, 132, 132}},  // kasratan
    {243, {176, 176, 176, 176}},  // fatha
    {245, {137, 137, 137, 137}},  // damma
    {246, {180, 180, 180, 180}},  // kasra
    {248, {185, 185, 185, 185}},  // shadda
    {250, {190, 190, 190, 190}},  // sukun
}};
// clang-format on

// Tested on the character after a letter: the letter does not join forward. 255 also stands
// for the position after the last character. 43 characters ("!" twice).
inline constexpr std::string_view kNonJoiningAfter =
    "\xFF\xC1\" !()1234567890-_=\\|[]{};:',<.>/?!@#$%^&*";

// Tested on the character before a letter: the letter does not join backward. All of
// kNonJoiningAfter, then dal, the four alefs, the four ligatures, waw with hamza, reh,
// alef maksura, teh marbuta, waw and zain. 58 characters.
inline constexpr std::string_view kNonJoiningBefore =
    "\xFF\xC1\" !()1234567890-_=\\|[]{};:',<.>/?!@#$%^&*"
    "\xCF\xC7\xC5\xC2\xC3\x4D\x4F\x4A\x4B\xC4\xD1\xEC\xC9\xE6\xD2";

inline constexpr int16_t kLam = 225;
// A lam followed by one of these alefs becomes the ligature code alef - kLigatureOffset.
inline constexpr std::array<int16_t, 4> kLigatureAlefs = {199, 197, 194, 195};
inline constexpr int16_t kLigatureOffset = 120;

static_assert(kNonJoiningAfter.size() == 43);
static_assert(kNonJoiningBefore.size() == 58);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_SHAPE_TABLE_H_
