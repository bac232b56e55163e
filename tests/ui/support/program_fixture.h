// Folders of a program under test: the program folder with dictionaries imported by
// corvane-cli from a few TSV lines, and a settings folder.
#ifndef CORVANE_TESTS_UI_SUPPORT_PROGRAM_FIXTURE_H_
#define CORVANE_TESTS_UI_SUPPORT_PROGRAM_FIXTURE_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "app/desktop_program_ui.h"
#include "support/temp_folder.h"

namespace corvane::testing {

class ProgramFolders {
 public:
  ProgramFolders();

  // Imports `tsv` (lines "english<TAB>other") as the pair eng<code>.dic with corvane-cli;
  // false when the import failed.
  bool AddDictionary(std::string_view code, std::string_view tsv);

  ProgramPaths paths() const { return ProgramPaths{home(), settings_file()}; }
  std::filesystem::path home() const { return root_ / "home"; }
  std::filesystem::path settings_file() const { return root_ / "config" / "corvane.ini"; }
  std::string SettingsText() const { return ReadFileBytes(settings_file()); }

 private:
  TempFolder root_;
};

// A few lines of English and German.
inline constexpr std::string_view kGermanTsv = "house\tHaus\nwater\tWasser\ngood\tgut\n";

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_UI_SUPPORT_PROGRAM_FIXTURE_H_
