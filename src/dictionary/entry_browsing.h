// Browsing the dictionary one source text at a time: the entry group and its moves.
#ifndef CORVANE_DICTIONARY_ENTRY_BROWSING_H_
#define CORVANE_DICTIONARY_ENTRY_BROWSING_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/table_cursor.h"
#include "script/language_direction.h"

namespace corvane {

inline constexpr int kEntryGroupCapacity = 100;

struct EntryGroupEntry {
  Bookmark bookmark = 0;
  std::string meaning;  // the row's target field, decoded
};

// The rows of one source text in index order (at most 100), and that text decoded.
// Empty when the table holds no row: the view then shows empty boxes and an empty list.
struct EntryGroup {
  std::vector<EntryGroupEntry> entries;
  std::string source_text;
};

inline int EntryGroupCount(const EntryGroup& group) {
  return static_cast<int>(group.entries.size());
}

enum class GroupMove : int16_t { kFirst = 1, kPrevious = 2, kNext = 3, kLast = 4 };

// Positions `cursor` (put on the direction's index) by the move, fills `group` with the
// rows of one source text and leaves the cursor on entry 1. Moves 2 and 3 go from the
// group shown; with no group shown (or its row gone) they show the first group. False,
// with `group` emptied, when the table holds no row.
bool ShowEntryGroup(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group,
                    GroupMove move);

// Shows the group of the first row at or after the encoded `text` (not folded). False,
// with `group` as it was, when every stored text is less than it.
bool LookUpEntry(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group,
                 std::string_view text);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_ENTRY_BROWSING_H_
