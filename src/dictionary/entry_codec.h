// The stored form of dictionary text: substitution, scrambling and visual order.
#ifndef CORVANE_DICTIONARY_ENTRY_CODEC_H_
#define CORVANE_DICTIONARY_ENTRY_CODEC_H_

#include <string>
#include <string_view>

#include "languages/language_catalogue.h"

namespace corvane {

// The stored form of `text`, a text of `language`. Deterministic.
std::string EncodeEntry(std::string_view text, LanguageId language);

// The text of a stored value; DecodeEntry(EncodeEntry(t, l), l) == t (a Farsi text
// gives each kaf back as the Farsi letter, 152).
std::string DecodeEntry(std::string_view stored, LanguageId language);

// True when the stored form of a text of `language` begins with the stored form of
// each of its beginnings: false where the text is shaped (Arabic, Farsi) or reversed
// (Hebrew) before it is stored.
bool StoredFormKeepsPrefixes(LanguageId language);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_CODEC_H_
