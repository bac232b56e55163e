// The plural of a French noun, which an English plural translates as where the
// dictionaries give only its noun («houses»: «maisons», not «maison»).
#ifndef CORVANE_DICTIONARY_FRENCH_PLURAL_H_
#define CORVANE_DICTIONARY_FRENCH_PLURAL_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The plural of `noun` (8-bit windows-1252, folded, one word): «-s», nothing after «-s»,
// «-x» and «-z», «-x» after «-au», «-eau», «-eu» and for the seven nouns in «-ou» that
// take it («bijoux»), «-aux» for «-al» and the nouns in «-ail» that take it («travaux»),
// with the usual nouns that keep «-s» («bals», «pneus»), and «yeux». None for a text of several
// words, which may be a noun's phrase («pomme de terre»).
std::optional<std::string> FrenchPlural(std::string_view noun);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FRENCH_PLURAL_H_
