// A verb's reflexive pronoun where the language writes it before the verb: German
// «sich», French «se» («s'» before a vowel). One dictionary writes a verb with it, another
// without («sich beeilen» beside «beeilen», «se dépêcher» beside «dépêcher»).
#ifndef CORVANE_DICTIONARY_REFLEXIVE_PRONOUN_H_
#define CORVANE_DICTIONARY_REFLEXIVE_PRONOUN_H_

#include <cstddef>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// The length of the reflexive pronoun and its blank (or apostrophe) that `text` (8-bit,
// folded, of `language`) begins with, when a word follows it; 0 when it begins with none
// or the language writes none before the verb.
size_t ReflexivePronounLength(std::string_view text, LanguageId language);

// `text` without that pronoun.
inline std::string_view WithoutReflexivePronoun(std::string_view text, LanguageId language) {
  return text.substr(ReflexivePronounLength(text, language));
}

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_REFLEXIVE_PRONOUN_H_
