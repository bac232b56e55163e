// The Save buttons of the add and change dialogs: what the dialog shows and does after.
#ifndef CORVANE_DICTIONARY_ENTRY_SAVING_H_
#define CORVANE_DICTIONARY_ENTRY_SAVING_H_

#include <string>
#include <string_view>

#include "dictionary/entry_editing.h"
#include "dictionary/table_cursor.h"
#include "script/language_direction.h"

namespace corvane {

// What the add dialog says when the meaning it saves was stored already.
inline constexpr std::string_view kMeaningMadePreferredMessage =
    "The meaning is stored already; it is now the preferred one.";

struct SaveOutcome {
  bool stored = false;
  // Add dialog: the meaning was one of the text's already; that row became rank 1
  // instead of a second copy being stored, and `message` says so (a notice, no error).
  bool made_preferred = false;
  EntryCheck check = EntryCheck::kPassed;
  // The message to show (a failed check, or what failed in storing); empty when none.
  std::string message;
  bool dialog_stays_open = false;
  std::string source_box;  // the dialog's Text1 as it now reads (blanks removed, folded)
  std::string target_box;  // the dialog's Text2 with blanks removed
  // When stored: the text whose group the editor shows (LookUpEntry), if
  // `show_group` is set; otherwise the editor keeps its group and its selected item
  // becomes `changed_meaning`.
  bool show_group = false;
  std::string look_up_text;
  std::string changed_meaning;
};

// The add dialog's Save (PrepareNewEntry, then StoreNewMeaning): the new meaning gets
// rank 1, or one the text has already does (made_preferred). On a failed check or write
// nothing is stored and the dialog stays open.
SaveOutcome SaveNewEntry(const LanguageDirection& direction, TableCursor& cursor,
                         std::string_view text1, std::string_view text2);

// The change dialog's Save for the row `row` (PrepareChangedEntry, then
// StoreChangedMeaning). A failed check closes the dialog without storing; a failed write
// keeps it open.
SaveOutcome SaveChangedEntry(const LanguageDirection& direction, TableCursor& cursor, Bookmark row,
                             std::string_view text1, std::string_view text2);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_SAVING_H_
