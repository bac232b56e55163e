#include "translate/phrase_translation.h"

#include <string>

#include "dictionary/table_cursor.h"
#include "translate/phrase_matcher.h"
#include "translate/phrase_plan.h"
#include "translate/table_rows.h"

namespace corvane {

StoreStatus TranslateWithDictionary(std::string_view source,
                                    const std::shared_ptr<DictionaryDatabase>& database,
                                    TranslationState& state, const ProgramState& program,
                                    TranslationProgress& progress, MessageSink& messages,
                                    LookupMode mode) {
  if (database == nullptr || !database->is_open()) {
    return StoreStatus::Error("no dictionary is open");
  }
  // One read transaction for the run: it sees one unchanging dictionary, which is what
  // the look-up may remember, and its reads take no file lock each.
  ReadSession session(*database);
  TableCursor cursor(database);
  if (!cursor.SetIndex(program.source_index)) {
    return StoreStatus::Error("no such dictionary index: \"" + program.source_index + "\"");
  }
  TableRows rows(cursor);
  // A fresh look-up for every run: what it remembers holds only while the dictionary
  // does not change, and nothing changes it during a run.
  PhraseLookup lookup(rows, LookupSidesOf(program), mode);
  TranslateWithLookup(source, lookup, state, program, progress, messages);
  return rows.error();
}

void TranslateWithLookup(std::string_view source, PhraseLookup& lookup, TranslationState& state,
                         const ProgramState& program, TranslationProgress& progress,
                         MessageSink& messages, const SentenceTranslator& sentence_done) {
  PhraseMatcher matcher(lookup, program, messages);
  // In fast mode every phrase of the text is looked up first, in the dictionary's order.
  const PhrasePlan plan(source, state, program, lookup);
  matcher.UsePlan(&plan);
  TranslateDocument(
      source, state, program,
      [&matcher, &sentence_done](TranslationState& sentence_state) {
        matcher.TranslateSentence(sentence_state);
        if (sentence_done) sentence_done(sentence_state);
      },
      progress, messages);
}

}  // namespace corvane
