// Which bytes of a sentence, its translation and the output were copied from the source
// text, and from where, so that each is decoded with its own code page and a held
// character comes back as it was typed.
//
// A window translates typed text in three steps: ToCodePage(text, source, &held) gives the
// bytes (a character the code page cannot hold is held); TranslateWithDictionary (or
// TranslateDocument) translates them; OutputToUtf8(state, source, target, held) gives the
// text to show. The pop-up's phrase: SetCurrentSentence, TranslateSentence, then
// TranslatedSentenceToUtf8.
#ifndef CORVANE_TRANSLATE_SOURCE_ORIGINS_H_
#define CORVANE_TRANSLATE_SOURCE_ORIGINS_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/code_page.h"
#include "script/translation_text.h"
#include "translate/translation_state.h"

namespace corvane {

// True when some byte of `text` reads differently in some code page, or is held.
bool NeedsOrigins(std::string_view text);

// Makes `text` (the whole source text, as the pop-up's phrase is) the sentence to translate:
// current_sentence, sentence_length and its origins; word position 1, translation empty.
void SetCurrentSentence(TranslationState& state, std::string_view text);

// Appends target-language text (a meaning) to translated_sentence.
void AppendMeaning(TranslationState& state, std::string_view text);

// Appends `text`, the bytes of current_sentence from 1-based `position` on, to
// translated_sentence, with their origins.
void AppendFromSentence(TranslationState& state, int32_t position, std::string_view text);

// Appends `text` to output_text, and to output_source_ranges the runs of it that came from
// the source text by `origins` (one for each byte of `text`; empty: none did).
void AppendToOutput(TranslationState& state, std::string_view text,
                    std::span<const int32_t> origins);

// The runs of bytes whose origins follow each other in the source text, with `base` added
// to their offsets in the text.
std::vector<SourceRange> SourceRangesOf(std::span<const int32_t> origins, size_t base = 0);

// The UTF-8 of output_text: what came from the source in `source`'s code page (the held
// characters given back), the rest in `target`'s. What the main window's target box shows.
std::string OutputToUtf8(const TranslationState& state, const TextLanguage& source,
                         const TextLanguage& target, std::span<const HeldCharacter> held = {});

// The UTF-8 of translated_sentence, decoded likewise: the pop-up's phrase line.
std::string TranslatedSentenceToUtf8(const TranslationState& state, const TextLanguage& source,
                                     const TextLanguage& target,
                                     std::span<const HeldCharacter> held = {});

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_SOURCE_ORIGINS_H_
