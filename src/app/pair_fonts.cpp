/*
 * Keeps the table of controls that follow the language pair, and refreshes the pair's font fields
 * in the state.
 */
#include "app/pair_fonts.h"

#include <array>

namespace corvane {
namespace {

constexpr std::array<FontTarget, 7> kPairFontTargets = {{
    {"TranslAuto", "Text2", 1},
    {"TranslAuto", "Text1", 2},
    {"Dictionary", "List1", 2},
    {"Dictionary", "List2", 2},
    {"Dictionary", "Text1", 1},
    {"Dictionary", "Text2", 2},
    {"Dictionary", "Text3", 1},
}};

}  // namespace

std::span<const FontTarget> PairFontTargets() { return kPairFontTargets; }

void SetPairFonts(ProgramState& state) {
  // Both language numbers index the table directly, so they must be valid here; call again after
  // the pair or the table changes.
  const LanguageFont& source = state.language_fonts[state.source_language];
  const LanguageFont& target = state.language_fonts[state.target_language];
  state.source_font_name = source.font;
  state.target_font_name = target.font;
  state.source_charset = source.charset;
  state.target_charset = target.charset;
}

}  // namespace corvane
