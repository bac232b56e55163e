#include "dictionary/entry_browsing.h"

#include <optional>
#include <utility>

#include "dictionary/direction_fields.h"
#include "dictionary/entry_codec.h"

namespace corvane {
namespace {

// The editor shows what can be read: a read that fails leaves the cursor on no row, as
// at the end of the rows, and the group ends there or none is shown.
void ShownAsRead(const StoreStatus& status) { static_cast<void>(status); }

std::string SourceTextOf(const LanguageDirection& direction, TableCursor& cursor) {
  return DecodeEntry(cursor.Text(FieldsOf(direction.source.language).source),
                     direction.source.language);
}

EntryGroupEntry EntryOf(const LanguageDirection& direction, TableCursor& cursor) {
  return EntryGroupEntry{cursor.GetBookmark(),
                         DecodeEntry(cursor.Text(FieldsOf(direction.source.language).target),
                                     direction.target.language)};
}

// From the current row on, the rows of its source text, at most 100.
void CollectForward(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group) {
  group.entries.clear();
  group.source_text = SourceTextOf(direction, cursor);
  while (true) {
    group.entries.push_back(EntryOf(direction, cursor));
    if (EntryGroupCount(group) == kEntryGroupCapacity) break;
    ShownAsRead(cursor.MoveNext());
    if (!cursor.HasRow()) break;  // the caller stands on the group's first entry next
    if (SourceTextOf(direction, cursor) != group.source_text) break;
  }
}

// From the current row back, the rows of its source text, at most 100, in index order.
void CollectBackward(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group) {
  group.source_text = SourceTextOf(direction, cursor);
  std::vector<EntryGroupEntry> reversed = {EntryOf(direction, cursor)};
  while (static_cast<int>(reversed.size()) < kEntryGroupCapacity) {
    ShownAsRead(cursor.MovePrevious());
    if (!cursor.HasRow()) break;  // the caller stands on the group's first entry next
    if (SourceTextOf(direction, cursor) != group.source_text) break;
    reversed.push_back(EntryOf(direction, cursor));
  }
  group.entries.assign(std::make_move_iterator(reversed.rbegin()),
                       std::make_move_iterator(reversed.rend()));
}

// One read transaction for the moves of one operation: each move alone would take and
// release the file lock.
class GroupRead {
 public:
  explicit GroupRead(TableCursor& cursor) {
    if (cursor.database()) session_.emplace(*cursor.database());
  }

 private:
  std::optional<ReadSession> session_;
};

void StandOnFirstEntry(TableCursor& cursor, const EntryGroup& group) {
  if (!group.entries.empty()) ShownAsRead(cursor.SetBookmark(group.entries.front().bookmark));
}

}  // namespace

bool ShowEntryGroup(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group,
                    GroupMove move) {
  GroupRead read(cursor);
  cursor.SetIndex(FieldsOf(direction.source.language).source_index);
  if (group.entries.empty() && (move == GroupMove::kPrevious || move == GroupMove::kNext)) {
    move = GroupMove::kFirst;
  }
  switch (move) {
    case GroupMove::kFirst:
      ShownAsRead(cursor.MoveFirst());
      break;
    case GroupMove::kPrevious:
      ShownAsRead(cursor.SetBookmark(group.entries.front().bookmark));
      ShownAsRead(cursor.HasRow() ? cursor.MovePrevious() : cursor.MoveFirst());
      break;
    case GroupMove::kNext:
      ShownAsRead(cursor.SetBookmark(group.entries.back().bookmark));
      ShownAsRead(cursor.HasRow() ? cursor.MoveNext() : cursor.MoveFirst());
      break;
    case GroupMove::kLast:
      ShownAsRead(cursor.MoveLast());
      break;
  }
  if (cursor.Eof()) {
    ShownAsRead(cursor.MoveLast());
  } else if (cursor.Bof()) {
    ShownAsRead(cursor.MoveFirst());
  }
  if (!cursor.HasRow()) {
    group = EntryGroup{};
    return false;
  }
  if (move == GroupMove::kFirst || move == GroupMove::kNext) {
    CollectForward(direction, cursor, group);
  } else {
    CollectBackward(direction, cursor, group);
  }
  StandOnFirstEntry(cursor, group);
  return true;
}

bool LookUpEntry(const LanguageDirection& direction, TableCursor& cursor, EntryGroup& group,
                 std::string_view text) {
  GroupRead read(cursor);
  cursor.SetIndex(FieldsOf(direction.source.language).source_index);
  ShownAsRead(cursor.Seek(EncodeEntry(text, direction.source.language)));
  if (cursor.NoMatch()) return false;
  CollectForward(direction, cursor, group);
  StandOnFirstEntry(cursor, group);
  return true;
}

}  // namespace corvane
