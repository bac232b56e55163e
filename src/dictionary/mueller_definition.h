// The headword and the translations of one entry of Mueller's English-Russian
// dictionary (Debian's mueller7-dict, in dictd format).
#ifndef CORVANE_DICTIONARY_MUELLER_DEFINITION_H_
#define CORVANE_DICTIONARY_MUELLER_DEFINITION_H_

#include <string_view>

#include "dictionary/freedict_definition.h"

namespace corvane {

// Parses the text of one entry (UTF-8): the headword on the first line, then homonyms
// («_I», «_II»), parts of speech («1. _n.»), numbered senses («1)», «а)») and their
// lines. Each sense gives the Russian words and phrases before its first English
// example; labels («_разг.», «_тех.») mark the sense, remarks in brackets, references
// («{см. ...}») and entries that only point at another («= mail-cart 1») give nothing.
FreedictDefinition ParseMuellerDefinition(std::string_view index_headword,
                                          std::string_view definition);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_MUELLER_DEFINITION_H_
