#include "translate/phrase_translation.h"

#include <string>

#include "dictionary/table_cursor.h"
#include "translate/phrase_matcher.h"
#include "translate/table_rows.h"

namespace corvane {

namespace {

// Holds one read transaction for the length of a run, unless the caller is inside one:
// the run sees one unchanging dictionary, and the reads take no file lock each.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(DictionaryDatabase& database)
      : database_(database), owner_(database.is_open() && !database.InTransaction()) {
    if (owner_) owner_ = database_.Execute("BEGIN").ok();
  }
  ~ReadSnapshot() {
    if (owner_) database_.Execute("COMMIT");
  }
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  DictionaryDatabase& database_;
  bool owner_;
};

}  // namespace

StoreStatus TranslateWithDictionary(std::string_view source,
                                    const std::shared_ptr<DictionaryDatabase>& database,
                                    TranslationState& state, const ProgramState& program,
                                    TranslationProgress& progress, MessageSink& messages,
                                    LookupMode mode) {
  if (database == nullptr || !database->is_open()) {
    return StoreStatus::Error("no dictionary is open");
  }
  ReadSnapshot snapshot(*database);
  TableCursor cursor(database);
  if (!cursor.SetIndex(program.source_index)) {
    return StoreStatus::Error("no such dictionary index: \"" + program.source_index + "\"");
  }
  TableRows rows(cursor);
  // A fresh look-up for every run: what it remembers holds only while the dictionary
  // does not change, and nothing changes it during a run.
  PhraseLookup lookup(rows, LookupSidesOf(program), mode);
  PhraseMatcher matcher(lookup, program, messages);
  TranslateDocument(
      source, state, program,
      [&matcher](TranslationState& sentence_state) { matcher.TranslateSentence(sentence_state); },
      progress, messages);
  return rows.error();
}

}  // namespace corvane
