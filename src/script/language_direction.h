// The two sides of a translation direction, each a language with its character set.
#ifndef CORVANE_SCRIPT_LANGUAGE_DIRECTION_H_
#define CORVANE_SCRIPT_LANGUAGE_DIRECTION_H_

#include "script/code_page.h"

namespace corvane {

// Side 1 is the text of the source language, side 2 the text of the target language.
struct LanguageDirection {
  TextLanguage source;
  TextLanguage target;

  const TextLanguage& Side(int side) const { return side == 1 ? source : target; }
};

}  // namespace corvane

#endif  // CORVANE_SCRIPT_LANGUAGE_DIRECTION_H_
