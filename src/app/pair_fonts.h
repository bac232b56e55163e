// The faces and character sets of the current pair, and the controls that follow them.
#ifndef CORVANE_APP_PAIR_FONTS_H_
#define CORVANE_APP_PAIR_FONTS_H_

#include <span>
#include <string_view>

#include "app/program_state.h"

namespace corvane {

// A control that shows the text of one side (1 source, 2 target) of the pair.
struct FontTarget {
  std::string_view window;
  std::string_view control;
  int side;
};

// The controls of the main window and the dictionary editor that follow the pair, in
// the order their faces and character sets are applied.
std::span<const FontTarget> PairFontTargets();

// Copies the face and character set of the source and target language from the fonts
// table into the state's source and target font fields.
void SetPairFonts(ProgramState& state);

}  // namespace corvane

#endif  // CORVANE_APP_PAIR_FONTS_H_
