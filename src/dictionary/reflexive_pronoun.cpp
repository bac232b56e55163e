/*
 * Matches the text against its language's pronouns, each stored with the blank or apostrophe that
 * ends it; other languages leave the list empty and get 0.
 */
#include "dictionary/reflexive_pronoun.h"

#include <array>
#include <span>

namespace corvane {

size_t ReflexivePronounLength(std::string_view text, LanguageId language) {
  static constexpr std::array<std::string_view, 1> kGermanPronouns = {"sich "};
  static constexpr std::array<std::string_view, 2> kFrenchPronouns = {"se ", "s'"};
  std::span<const std::string_view> pronouns;
  if (language == kGerman) pronouns = kGermanPronouns;
  if (language == kFrench) pronouns = kFrenchPronouns;
  for (const std::string_view pronoun : pronouns) {
    // A bare «sich », or one with a second blank, gives 0.
    if (text.size() > pronoun.size() && text.starts_with(pronoun) && text[pronoun.size()] != ' ') {
      return pronoun.size();
    }
  }
  return 0;
}

}  // namespace corvane
