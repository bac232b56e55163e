// A program state with a fresh dictionary of one pair open in a temporary folder.
#ifndef CORVANE_TESTS_SUPPORT_DICTIONARY_FIXTURE_H_
#define CORVANE_TESTS_SUPPORT_DICTIONARY_FIXTURE_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "dictionary/file_system.h"
#include "dictionary/table_cursor.h"
#include "languages/language_catalogue.h"
#include "support/temp_folder.h"

namespace corvane::testing {

class DictionaryFixture {
 public:
  // English into `other` (or back when `reverse`), the dictionary eng<code>.dic empty,
  // opened through `files` when given (which must outlive the fixture).
  explicit DictionaryFixture(LanguageId other, bool reverse = false,
                             const FileSystem* files = nullptr);

  // Stores one row: texts encoded by their languages, ranks as given.
  Bookmark AddRow(std::string_view english, std::string_view other, int64_t src1, int64_t trg1 = 0);

  std::filesystem::path DictionaryPath() const { return folder.path() / state.dictionary_file; }

  TempFolder folder;
  ProgramState state;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_DICTIONARY_FIXTURE_H_
