// The reading of WordNet's plain-text files (its counts, lists of forms and indexes):
// one record a line, the file refused by name when it cannot be read or holds none.
#ifndef CORVANE_DICTIONARY_WORDNET_LINES_H_
#define CORVANE_DICTIONARY_WORDNET_LINES_H_

#include <functional>
#include <string>
#include <string_view>

#include "base/store_status.h"

namespace corvane {

// Calls `take` with each line of `file`, without its line end. An error naming the file
// when it cannot be opened or read, or when `take` took none of its lines (said true of
// none): then `expected` says what the file was to hold («WordNet's irregular forms (lines
// «form verb»)»).
StoreStatus ReadWordNetLines(const std::string& file, std::string_view expected,
                             const std::function<bool(std::string_view)>& take);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_WORDNET_LINES_H_
