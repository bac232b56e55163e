// The dictionary editor's Direction button, which turns the program's direction round.
#ifndef CORVANE_APP_ENTRY_DIRECTION_H_
#define CORVANE_APP_ENTRY_DIRECTION_H_

#include <string_view>

#include "app/program_state.h"
#include "dictionary/entry_browsing.h"
#include "dictionary/table_cursor.h"

namespace corvane {

// Swaps the direction (SwapDirection), empties the group and looks up
// `selected_meaning`, the meaning that was selected. False when that finds nothing; the
// group then stays empty.
bool SwitchEntryDirection(ProgramState& state, TableCursor& cursor, EntryGroup& group,
                          std::string_view selected_meaning);

}  // namespace corvane

#endif  // CORVANE_APP_ENTRY_DIRECTION_H_
