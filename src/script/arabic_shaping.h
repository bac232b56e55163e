// Visual order for right-to-left text and the contextual shaping of Arabic and Farsi.
#ifndef CORVANE_SCRIPT_ARABIC_SHAPING_H_
#define CORVANE_SCRIPT_ARABIC_SHAPING_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/shape_table.h"

namespace corvane {

// The 81 rows of base codes and their form codes, in search order.
const std::array<ShapeRow, kShapeRowCount>& ShapeTable();

// The characters after which a letter does not join forward (255 = after the last one).
std::string_view NonJoiningAfter();

// The characters before which a letter does not join backward (255 = before the first one).
std::string_view NonJoiningBefore();

// The form code of `code` between `before` and `after`; 32 when `code` has no row.
int16_t FormOf(int16_t before, int16_t code, int16_t after);

// Lam-alef ligatures, then the form code of every character; stays in logical order and
// may be shorter than `text`. The Farsi kaf (152) takes the forms of the kaf; the
// zero-width non-joiner (157) and joiner (158) stay as they are.
std::string ShapeArabic(std::string_view text);

// The inverse of ShapeArabic on text of letters, digits, the shaped punctuation, vowel marks
// and blanks: each form code becomes its letter, a ligature its lam and alef. Codes that
// are no form code stay. Code 207, shared by initial ain and hamza, is read by its
// neighbours (see the definition).
std::string UnshapeArabic(std::string_view shaped);

// Every kaf (223) of unshaped text as the Farsi kaf (152), the letter a Farsi text has.
void FarsiKafInPlace(std::string& text);

// The characters of `text` in reverse order.
std::string ReverseText(std::string_view text);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_ARABIC_SHAPING_H_
