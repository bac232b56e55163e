/*
 * Turns the two texts of the add or change dialog into a stored meaning and tells the dialog what
 * to do next. Both functions take the same path: prepare the texts, copy the prepared boxes into
 * the outcome, return early on a failed check, write through the cursor, then say what the editor
 * shows. Nothing reaches the store unless the check is kPassed, and `stored` turns true only after
 * a good status.
 */
#include "dictionary/entry_saving.h"

#include "script/text_trimming.h"

namespace corvane {
namespace {

// The outcome with what a dialog shows once its texts are prepared.
SaveOutcome PreparedOutcome(const PreparedEntry& entry) {
  // Filled before the check is looked at, so a refused entry also returns its prepared boxes.
  SaveOutcome outcome;
  outcome.source_box = entry.source_box;
  outcome.target_box = entry.target_box;
  outcome.check = entry.check;
  return outcome;
}

// `outcome` for a store that failed: the message shown, the dialog left open.
SaveOutcome Failed(SaveOutcome outcome, const StoreStatus& status) {
  outcome.message = status.message();
  outcome.dialog_stays_open = true;
  return outcome;
}

}  // namespace

SaveOutcome SaveNewEntry(const LanguageDirection& direction, TableCursor& cursor,
                         std::string_view text1, std::string_view text2) {
  const PreparedEntry entry = PrepareNewEntry(text1, text2, direction.source, direction.target);
  SaveOutcome outcome = PreparedOutcome(entry);
  if (entry.check != EntryCheck::kPassed) {
    outcome.message = std::string(EntryCheckMessage(entry.check));
    outcome.dialog_stays_open = true;
    return outcome;
  }
  bool made_preferred = false;
  const StoreStatus status =
      StoreNewMeaning(direction, cursor, entry.source, entry.target, made_preferred);
  // Returning before `made_preferred` is read keeps a notice from appearing beside a store error.
  if (!status) return Failed(outcome, status);
  if (made_preferred) {
    outcome.made_preferred = true;
    outcome.message = std::string(kMeaningMadePreferredMessage);
  }
  outcome.stored = true;
  outcome.show_group = true;
  outcome.look_up_text = entry.source;
  return outcome;
}

SaveOutcome SaveChangedEntry(const LanguageDirection& direction, TableCursor& cursor, Bookmark row,
                             std::string_view text1, std::string_view text2) {
  const PreparedEntry entry = PrepareChangedEntry(text1, text2, direction.source, direction.target);
  SaveOutcome outcome = PreparedOutcome(entry);
  if (entry.check != EntryCheck::kPassed) {
    outcome.message = std::string(EntryCheckMessage(entry.check));
    return outcome;  // the dialog closes; nothing is stored
  }
  std::string old_source;
  const StoreStatus status =
      StoreChangedMeaning(direction, cursor, row, entry.source, entry.target, old_source);
  if (!status) return Failed(outcome, status);
  outcome.stored = true;
  // `old_source` comes from the store call above. If only the target changed, the sources are
  // equal and the editor stays on its group; a new source moves it to the group of that text.
  if (entry.source != old_source) {
    outcome.show_group = true;
    outcome.look_up_text = entry.source;
  } else {
    outcome.changed_meaning = std::string(TrimSpaces(entry.target_box));
  }
  return outcome;
}

}  // namespace corvane
