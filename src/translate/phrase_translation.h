// Translating a whole text word by word and phrase by phrase over an open dictionary:
// what the main window's translate button and `corvane-cli translate` run.
#ifndef CORVANE_TRANSLATE_PHRASE_TRANSLATION_H_
#define CORVANE_TRANSLATE_PHRASE_TRANSLATION_H_

#include <memory>
#include <string_view>

#include "base/message_sink.h"
#include "base/store_status.h"
#include "dictionary/dictionary_database.h"
#include "script/language_direction.h"
#include "translate/document_translation.h"
#include "translate/phrase_lookup.h"
#include "translate/translation_options.h"
#include "translate/translation_state.h"

namespace corvane {

// Translates `source` in `direction` with `options`, with a table cursor of its own
// on `database`; the output is left in state.output_text and the untranslated words
// in state.untranslated_words. An error reading the dictionary is given back (the
// output then holds what was translated). A run the output limit stopped leaves
// state.rest_position and the progress as TranslateDocument says.
StoreStatus TranslateWithDictionary(std::string_view source,
                                    const std::shared_ptr<DictionaryDatabase>& database,
                                    TranslationState& state, const LanguageDirection& direction,
                                    const TranslationOptions& options,
                                    TranslationProgress& progress, MessageSink& messages,
                                    LookupMode mode = LookupMode::kFast);

// The same over `lookup` (which reads the dictionary in `direction`): the
// plan of the text's phrases in fast mode, then the document. `sentence_done`, when set,
// is called after each sentence is translated.
void TranslateWithLookup(std::string_view source, PhraseLookup& lookup, TranslationState& state,
                         const LanguageDirection& direction, const TranslationOptions& options,
                         TranslationProgress& progress, MessageSink& messages,
                         const SentenceTranslator& sentence_done = {});

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_TRANSLATION_H_
