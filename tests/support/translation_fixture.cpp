/*
 * Sets up program states for a translation direction and builds dictionary files from
 * tab-separated text. WriteDictionary converts each line to the 8-bit code pages and feeds it to
 * an importer; OpenDictionary then opens the resulting path. Problems are recorded as non-fatal
 * test failures, so these functions still return a value after one.
 */
#include "support/translation_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dictionary/entry_import.h"
#include "languages/language_catalogue.h"
#include "script/code_page.h"

namespace corvane::testing {

ProgramState Direction(LanguageId other, bool into_english) {
  ProgramState program;
  program.language_fonts = DefaultLanguageFonts();
  SetPairDirection(program, other, into_english);
  program.include_source_text = 1;
  program.alternative_meaning = 1;
  program.dictionary_file = DictionaryFileName(other);
  return program;
}

namespace {

// The 8-bit form of a UTF-8 text of `language`.
std::string EightBit(std::string_view utf8, const TextLanguage& language) {
  // A character the code page lacks fails the test, but the converted bytes are still passed on.
  const Utf8ToCodePage bytes = ToCodePage(utf8, language);
  EXPECT_TRUE(bytes.complete) << "not in the code page: " << utf8;
  return bytes.bytes;
}

}  // namespace

std::filesystem::path WriteDictionary(const std::filesystem::path& folder, LanguageId other,
                                      std::string_view tsv) {
  const std::filesystem::path path = folder / DictionaryFileName(other);
  DictionaryDatabase database;
  const StoreStatus created = database.Create(path);
  EXPECT_TRUE(created.ok()) << created.message();
  const TextLanguage english{kEnglish, DefaultCharset(kEnglish)};
  const TextLanguage other_text{other, DefaultCharset(other)};
  EntryImporter importer(database, english, other_text);
  std::istringstream lines{std::string(tsv)};
  std::string line;
  while (std::getline(lines, line)) {
    const size_t tab = line.find('\t');
    // Lines without a tab, blank ones included, are skipped silently. Only the first tab splits:
    // "cat<TAB>chat" has tab at 3 and gives "cat" and "chat", while a second tab would stay in the
    // other text.
    if (tab == std::string::npos) continue;
    const StoreResult<ImportResult> result = importer.Add(
        EightBit(line.substr(0, tab), english), EightBit(line.substr(tab + 1), other_text));
    // Any result but kStored is a failure, so the given lines must all be ones the importer
    // accepts as new rows.
    EXPECT_EQ(result.value, ImportResult::kStored) << line << ": " << result.status.message();
  }
  // Finish comes once, after the last Add, and its own status is checked because an import can
  // still fail here.
  const StoreStatus finished = importer.Finish();
  EXPECT_TRUE(finished.ok()) << finished.message();
  return path;
}

std::shared_ptr<DictionaryDatabase> OpenDictionary(const std::filesystem::path& path) {
  auto database = std::make_shared<DictionaryDatabase>();
  const StoreStatus opened = database->Open(path);
  // The database is returned even when opening failed, so the pointer is never null but may hold
  // no open file.
  EXPECT_TRUE(opened.ok()) << opened.message();
  return database;
}

}  // namespace corvane::testing
