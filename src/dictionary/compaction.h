// Compacting a dictionary file: a compacted copy replaces it only once complete.
#ifndef CORVANE_DICTIONARY_COMPACTION_H_
#define CORVANE_DICTIONARY_COMPACTION_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "base/store_status.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/entry_browsing.h"
#include "dictionary/table_cursor.h"
#include "script/language_direction.h"

namespace corvane {

inline constexpr std::string_view kCompactionFileName = "compress.tmp";

// Whole minutes the compaction of a file of `file_size` bytes is said to take: one per
// 3 000 000 bytes, remainder dropped, at least 1.
uintmax_t CompactionMinutes(uintmax_t file_size);

// "Compression time is about 2 minutes. Do you want continue? ".
std::string CompactionQuestion(uintmax_t file_size);

// Writes a compacted copy of the open dictionary into "compress.tmp" beside it (a
// left-over one removed first), makes it durable, checks it and renames it over the
// dictionary; then opens the database again, so its cursors go on over the new file.
// On any failure the dictionary file is unchanged and stays open, no "compress.tmp" is
// left, and the error says what failed. While the copy is written, `progress` (when
// given) is told now and then the bytes written so far and the dictionary's size.
using CompactionProgress = std::function<void(int64_t written, int64_t total)>;
StoreStatus CompactDictionary(DictionaryDatabase& db, const CompactionProgress& progress = {});

// The editor's Compress button: asks the question through `messages`, compacts
// `database`, and shows the first entry group of the direction in `group`. True when it
// was compacted; false when the answer was not Yes or the compaction failed, which the
// status says, for the caller to show.
StoreResult<bool> CompressDictionary(const std::shared_ptr<DictionaryDatabase>& database,
                                     const LanguageDirection& direction, TableCursor& cursor,
                                     EntryGroup& group, MessageSink& messages);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_COMPACTION_H_
