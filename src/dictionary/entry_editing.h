// Adding a meaning and changing one: the checks, the folding and the writes of the two
// entry dialogs, as operations that give the dialog its outcome.
#ifndef CORVANE_DICTIONARY_ENTRY_EDITING_H_
#define CORVANE_DICTIONARY_ENTRY_EDITING_H_

#include <string>
#include <string_view>

#include "app/program_state.h"
#include "dictionary/table_cursor.h"
#include "script/code_page.h"

namespace corvane {

inline constexpr int kMaxEntryLength = 50;

enum class EntryCheck {
  kPassed,
  kEmpty,
  kInvalidLength,
  kNotRussianSource,
  kNotRussianTarget,
  kControlCharacter,  // a code below 32 (tab included) or 127 in either text
};

// The message box text of a failed check; empty for kPassed.
std::string_view EntryCheckMessage(EntryCheck check);

// The two texts as the add dialog prepares them for storing.
struct PreparedEntry {
  std::string source_box;  // Text1 after removing blanks and folding: what its box shows
  std::string target_box;  // Text2 after removing blanks
  std::string source;      // trimmed source_box: the text whose key is stored
  std::string target;      // trimmed, folded target_box: the meaning stored
  EntryCheck check = EntryCheck::kPassed;
};

// Blanks removed for Japanese, Chinese and Arabic, the source folded, the checks in
// their order (empty, longer than 50, a control character, Russian set of either side),
// the target folded.
PreparedEntry PrepareNewEntry(std::string_view text1, std::string_view text2,
                              const TextLanguage& source, const TextLanguage& target);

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

// The add dialog's Save. Renumbers every stored meaning of the source text 2, 3, ... in
// index order and stores the new one with rank 1, all in one transaction. A meaning the
// text has already is not stored twice: its row takes rank 1 and the others 2, 3, ...
// (made_preferred). On a failed check or write nothing is stored and the dialog stays
// open.
SaveOutcome SaveNewEntry(const ProgramState& state, TableCursor& cursor, std::string_view text1,
                         std::string_view text2);

// The change dialog's Save for the row `row`: rewrites its two texts, keeping the ranks.
// A failed check closes the dialog without storing; a failed write keeps it open.
SaveOutcome SaveChangedEntry(const ProgramState& state, TableCursor& cursor, Bookmark row,
                             std::string_view text1, std::string_view text2);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_EDITING_H_
