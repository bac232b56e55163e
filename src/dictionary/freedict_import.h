// A FreeDict dictionary as (English, other language) pairs for the importer, whichever
// of its two sides is English.
#ifndef CORVANE_DICTIONARY_FREEDICT_IMPORT_H_
#define CORVANE_DICTIONARY_FREEDICT_IMPORT_H_

#include <functional>
#include <string>
#include <string_view>

#include "dictionary/freedict_reader.h"
#include "languages/language_catalogue.h"

namespace corvane {

// Which side of a FreeDict dictionary holds the English texts.
struct FreedictPairing {
  bool english_headwords = true;  // eng-xxx; false for xxx-eng (English translations)
  std::string other_code;         // the other side's code as the name gives it ("deu")
  std::string error;              // empty when one side is English, else one line naming the file

  bool ok() const { return error.empty(); }
};

// The pairing the index file's name gives ("freedict-eng-deu.index", "deu-eng.index");
// an error when the name gives no languages or neither of them is English.
FreedictPairing PairingOfIndex(const std::string& index_path);

// Empty when the dictionary's other language is `language` (any of its ISO codes), or
// `language` has none (PowerTools, user); else one line naming the file, the two
// languages and the pair code to import it with, if there is one.
std::string FreedictLanguageMismatch(const std::string& index_path, const FreedictPairing& pairing,
                                     LanguageId language);

// One meaning: the English text and the other language's text, both UTF-8, and where
// it stands in its headword's entry. Returns false to stop the reading.
using FreedictPairHandler = std::function<bool(std::string_view english, std::string_view other,
                                               FreedictMeaningRank rank)>;

// Reads the dictionary of `index_path` (ReadFreedict) and hands over one pair per
// meaning: each headword with its translations, main senses first; of English headwords
// that differ only in case, those in small letters first.
// The English text comes first in each pair whichever side it is on.
FreedictResult ReadFreedictPairs(const std::string& index_path, const FreedictPairing& pairing,
                                 const FreedictPairHandler& handler);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FREEDICT_IMPORT_H_
