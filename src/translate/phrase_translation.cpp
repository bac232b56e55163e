#include "translate/phrase_translation.h"

#include <optional>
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
  PhraseMatcher matcher(lookup, program, messages);
  // In fast mode every phrase of the text is looked up first, in the dictionary's order.
  std::optional<PhrasePlan> plan;
  if (mode == LookupMode::kFast) {
    plan.emplace(source, state, program, lookup);
    matcher.UsePlan(&*plan);
  }
  TranslateDocument(
      source, state, program,
      [&matcher](TranslationState& sentence_state) { matcher.TranslateSentence(sentence_state); },
      progress, messages);
  return rows.error();
}

}  // namespace corvane
