// Dictionaries built from a few TSV lines in a temporary folder, and the direction
// records the translation tests run with.
#ifndef CORVANE_TESTS_SUPPORT_TRANSLATION_FIXTURE_H_
#define CORVANE_TESTS_SUPPORT_TRANSLATION_FIXTURE_H_

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "base/message_sink.h"
#include "dictionary/dictionary_database.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace corvane::testing {

// English paired with `other`, in the direction English -> other, or the reverse;
// both options off, fonts and character sets at their defaults.
ProgramState Direction(LanguageId other, bool into_english = false);

// The dictionary file `<folder>/<file code>.dic` of the pair of `other`, built from
// UTF-8 lines "english<TAB>other" (meanings of one text in preference order) with the
// importer that `corvane-cli import --tsv` uses.
std::filesystem::path WriteDictionary(const std::filesystem::path& folder, LanguageId other,
                                      std::string_view tsv);

// The dictionary opened for reading and writing; fails the test when it cannot be.
std::shared_ptr<DictionaryDatabase> OpenDictionary(const std::filesystem::path& path);

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_TRANSLATION_FIXTURE_H_
