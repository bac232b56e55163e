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

// Reads an index of one part of speech (WordNet's index.noun, index.verb, index.adj): a
// line per lemma, «lemma p ...» with `part` for p (words of a lemma apart by '_'), after
// lines that open with a blank (the licence); calls `add` with each lemma as written.
StoreStatus ReadWordNetIndex(const std::string& file, char part, std::string_view expected,
                             const std::function<void(std::string_view)>& add);

// Reads a list of forms, lines «form word [word ...]» (WordNet's noun.exc, verb.exc,
// adj.exc), calling `add` with each form and each word it is a form of; refused as
// ReadWordNetLines refuses.
StoreStatus ReadWordNetForms(const std::string& file, std::string_view expected,
                             const std::function<void(std::string_view, std::string_view)>& add);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_WORDNET_LINES_H_
