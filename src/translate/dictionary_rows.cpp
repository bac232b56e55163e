/*
 * Walks the rows forward from a seek position with nothing but the cursor's own virtual moves, so
 * a subclass that supplies only those gets both reads.
 */
#include "translate/dictionary_rows.h"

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

bool DictionaryRows::ReadSourcesStartingWith(std::string_view stored_prefix,
                                             std::string_view source_field, size_t limit,
                                             std::vector<std::string>& sources) {
  sources.clear();
  Seek(stored_prefix);
  if (NoMatch()) return true;
  for (; HasRow() && Text(source_field).starts_with(stored_prefix); MoveNext()) {
    // The limit is tested only once a further matching row is at hand: exactly `limit` matches
    // still give true.
    if (sources.size() == limit) return false;
    sources.emplace_back(Text(source_field));
  }
  return true;
}

}  // namespace corvane
