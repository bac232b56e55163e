/*
 * Default look-ups built on the cursor's own virtual moves, each leaving the cursor wherever it
 * ended.
 */
#include "dictionary/dictionary_rows.h"

namespace corvane {

void DictionaryRows::VisitFrom(std::string_view stored_key, std::string_view source_field,
                               std::string_view target_field, size_t limit,
                               const RowVisitor& visit) {
  Seek(stored_key);
  if (NoMatch()) return;
  for (size_t n = 0; HasRow() && (limit == 0 || n < limit); MoveNext(), ++n) {
    if (!visit(Text(source_field), Text(target_field))) return;
  }
}

KeyPresence DictionaryRows::Probe(std::string_view stored_key, std::string_view stored_prefix,
                                  std::string_view source_field) {
  KeyPresence presence;
  Seek(stored_key);
  presence.equal = !NoMatch() && HasRow() && Text(source_field) == stored_key;
  // Taken before the next seek moves the cursor; just the first equal row is recorded, so
  // `all_rows` stays false.
  if (presence.equal) presence.rows.push_back(Bookmark());
  Seek(stored_prefix);
  // With rows "aa" and "abc", prefix "ab" lands on "abc": true.
  presence.begins = !NoMatch() && HasRow() && Text(source_field).starts_with(stored_prefix);
  return presence;
}

std::string DictionaryRows::TextOf(int64_t bookmark, std::string_view field) {
  SetBookmark(bookmark);
  // Copied, as the view lasts only until the next move.
  return std::string(Text(field));
}

}  // namespace corvane
