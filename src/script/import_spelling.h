// The spelling a language's texts take at import, so that its code page holds them.
#ifndef CORVANE_SCRIPT_IMPORT_SPELLING_H_
#define CORVANE_SCRIPT_IMPORT_SPELLING_H_

#include <string>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// UTF-8 text of `language` respelled where dictionaries write it with letters the
// pair's code page lacks but the language has a standard equivalent for: Serbian
// Cyrillic in Latin letters; Russian ё as е; Dutch ĳ as ij; Hungarian û õ ô (Latin-1
// stand-ins) as ű ő; Esperanto ĉ ĝ ĥ ĵ ŝ ŭ in its h-spelling (ch gh hh jh sh u). Other
// languages' text is returned as it is.
std::string ImportSpelling(LanguageId language, std::string_view text);

}  // namespace corvane

#endif  // CORVANE_SCRIPT_IMPORT_SPELLING_H_
