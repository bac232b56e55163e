// Adding a meaning and changing one: the checks and the folding of the two texts, and
// the writes.
#ifndef CORVANE_DICTIONARY_ENTRY_EDITING_H_
#define CORVANE_DICTIONARY_ENTRY_EDITING_H_

#include <string>
#include <string_view>

#include "base/store_status.h"
#include "dictionary/table_cursor.h"
#include "script/code_page.h"
#include "script/language_direction.h"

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

// The two texts as a dialog prepares them for storing.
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

// As the change dialog prepares them: blanks removed for Japanese and Chinese, the
// source folded, the checks of emptiness and length only, the target folded.
PreparedEntry PrepareChangedEntry(std::string_view text1, std::string_view text2,
                                  const TextLanguage& source, const TextLanguage& target);

// Stores the meaning `target` of the text `source` (both prepared) with rank 1 and
// renumbers every other stored meaning of the text 2, 3, ... in index order, all in one
// transaction: on a failure nothing is stored. A meaning the text has already is not
// stored twice: its row takes rank 1, and `made_preferred` is set.
StoreStatus StoreNewMeaning(const LanguageDirection& direction, TableCursor& cursor,
                            std::string_view source, std::string_view target, bool& made_preferred);

// Rewrites the two texts of the row `row` (prepared), keeping its ranks; `old_source` is
// set to the row's source text as it was.
StoreStatus StoreChangedMeaning(const LanguageDirection& direction, TableCursor& cursor,
                                Bookmark row, std::string_view source, std::string_view target,
                                std::string& old_source);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_EDITING_H_
