// The names a language goes by outside the pair table: the ISO 639 codes that
// dictionaries from elsewhere use, and the names a user may type for a pair.
#ifndef CORVANE_LANGUAGES_LANGUAGE_NAMES_H_
#define CORVANE_LANGUAGES_LANGUAGE_NAMES_H_

#include <span>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// The ISO 639-3 code first, then the other codes in use for it (639-2/B, macrolanguage
// members): {"deu", "ger"} for German. Empty for English, PowerTools and user, and for
// an id outside 2..36.
std::span<const std::string_view> IsoCodesOf(LanguageId id);

// The language of the pairs whose ISO codes hold `code` ("fra" -> French); 0 when none.
LanguageId LanguageOfIsoCode(std::string_view code);

// The part of the pair's file code after "eng" ("ger" for German).
std::string_view PairCodeOf(LanguageId id);

// The second language of a pair as a user names it: its code ("ger"), its file code
// ("engger") or its English name ("German"), letter case ignored; 0 when none.
LanguageId LanguageOfUserName(std::string_view name);

}  // namespace corvane

#endif  // CORVANE_LANGUAGES_LANGUAGE_NAMES_H_
