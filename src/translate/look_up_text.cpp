/*
 * Trims the text, then splits the separators off its first word and splits what follows once more:
 * a second word there means a phrase, which is returned whole.
 */
#include "translate/look_up_text.h"

#include "translate/segmentation.h"
#include "translate/translation_state.h"

namespace corvane {

std::string LookUpText(std::string_view text, LanguageId language) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (IsDoubleByteLanguage(language)) return std::string(text);

  // Scratch state for the two splits; nothing of it outlives the call.
  TranslationState state;
  const AffixSplit split = SplitAffixes(text, state);
  if (split.word.empty()) return std::string(text);  // separators only
  // One word when nothing but separators follows it.
  if (!SplitAffixes(split.suffix, state).word.empty()) return std::string(text);
  return split.word;
}

}  // namespace corvane
