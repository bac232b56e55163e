#include "translate/dictionary_rows.h"

namespace corvane {

bool DictionaryRows::ReadSourcesStartingWith(std::string_view stored_prefix,
                                             std::string_view source_field, size_t limit,
                                             std::vector<std::string>& sources) {
  sources.clear();
  Seek(stored_prefix);
  if (NoMatch()) return true;
  for (; HasRow() && Text(source_field).starts_with(stored_prefix); MoveNext()) {
    if (sources.size() == limit) return false;
    sources.emplace_back(Text(source_field));
  }
  return true;
}

}  // namespace corvane
