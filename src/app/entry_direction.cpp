/*
 * Reverses the direction, then searches again with the meaning that was selected.
 */
#include "app/entry_direction.h"

#include <string>

#include "app/dictionary_discovery.h"

namespace corvane {

bool SwitchEntryDirection(ProgramState& state, TableCursor& cursor, EntryGroup& group,
                          std::string_view selected_meaning) {
  // The view may point into `group`, whose text the reset below would free.
  const std::string remembered(selected_meaning);
  SwapDirection(state);
  group = EntryGroup{};
  return LookUpEntry(DirectionOf(state), cursor, group, remembered);
}

}  // namespace corvane
