#include "translate/phrase_translation.h"

#include <string>

#include "dictionary/direction_fields.h"
#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "translate/phrase_matcher.h"
#include "translate/phrase_plan.h"

namespace corvane {

StoreStatus TranslateWithDictionary(std::string_view source,
                                    const std::shared_ptr<DictionaryDatabase>& database,
                                    TranslationState& state, const LanguageDirection& direction,
                                    const TranslationOptions& options,
                                    TranslationProgress& progress, MessageSink& messages,
                                    LookupMode mode) {
  state.rest_position = 0;
  if (database == nullptr) return StoreStatus::Error("no dictionary is open");
  if (!database->is_open()) {
    return StoreStatus::Error(database->FileName() + ": the dictionary is not open");
  }
  // One read transaction for the run: it sees one unchanging dictionary, which is what
  // the look-up may remember, and its reads take no file lock each.
  ReadSession session(*database);
  TableCursor cursor(database);
  const std::string_view index = FieldsOf(direction.source.language).source_index;
  if (!cursor.SetIndex(index)) {
    return StoreStatus::Error(database->FileName() + ": no such dictionary index: \"" +
                              std::string(index) + "\"");
  }
  StoreStatus read_status;
  TableRows rows(cursor, read_status);
  // A fresh look-up for every run: what it remembers holds only while the dictionary
  // does not change, and nothing changes it during a run.
  PhraseLookup lookup(rows, LookupSidesOf(direction, options), mode);
  TranslateWithLookup(source, lookup, state, direction, options, progress, messages);
  return read_status;
}

void TranslateWithLookup(std::string_view source, PhraseLookup& lookup, TranslationState& state,
                         const LanguageDirection& direction, const TranslationOptions& options,
                         TranslationProgress& progress, MessageSink& messages,
                         const SentenceTranslator& sentence_done) {
  PhraseMatcher matcher(lookup, direction, messages);
  // In fast mode every phrase of the text is looked up first, in the dictionary's order.
  const PhrasePlan plan(source, state, direction, lookup);
  matcher.UsePlan(&plan);
  TranslateDocument(
      source, state, direction, options,
      [&matcher, &sentence_done](TranslationState& sentence_state) {
        matcher.TranslateSentence(sentence_state);
        if (sentence_done) sentence_done(sentence_state);
      },
      progress);
}

}  // namespace corvane
