#include "support/translation_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "languages/language_catalogue.h"
#include "script/code_page.h"
#include "translate/case_folding.h"

namespace corvane::testing {

ProgramState Direction(LanguageId other, bool into_english) {
  ProgramState program;
  program.language_fonts = DefaultLanguageFonts();
  program.source_language = into_english ? other : kEnglish;
  program.target_language = into_english ? kEnglish : other;
  const bool from_english = program.source_language == kEnglish;
  program.source_field = from_english ? "src" : "trg";
  program.target_field = from_english ? "trg" : "src";
  program.source_index = from_english ? "src-ind1" : "trg-ind1";
  program.include_source_text = 1;
  program.alternative_meaning = 1;
  program.dictionary_file = std::string(PairRow(other - 1).file_code) + ".dic";
  return program;
}

namespace {

// The folded, 8-bit form of a UTF-8 text of `language`.
std::string Folded(std::string_view utf8, LanguageId language) {
  const TextLanguage text{language, DefaultCharset(language)};
  const Utf8ToCodePage bytes = ToCodePage(utf8, text);
  EXPECT_TRUE(bytes.complete) << "not in the code page: " << utf8;
  CasePattern pattern;
  return FoldCase(bytes.bytes, pattern, text);
}

}  // namespace

std::filesystem::path WriteDictionary(const std::filesystem::path& folder, LanguageId other,
                                      std::string_view tsv) {
  const std::filesystem::path path = folder / (std::string(PairRow(other - 1).file_code) + ".dic");
  auto database = std::make_shared<DictionaryDatabase>();
  const StoreStatus created = database->Create(path);
  EXPECT_TRUE(created.ok()) << created.message();
  TableCursor cursor(database);
  WriteTransaction transaction(*database);
  std::map<std::string, int> src_ranks;
  std::map<std::string, int> trg_ranks;
  std::istringstream lines{std::string(tsv)};
  std::string line;
  while (std::getline(lines, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string english = Folded(line.substr(0, tab), kEnglish);
    const std::string translation = Folded(line.substr(tab + 1), other);
    cursor.AddNew();
    cursor.SetText("src", EncodeEntry(english, kEnglish));
    cursor.SetText("trg", EncodeEntry(translation, other));
    cursor.SetRank("src1", ++src_ranks[english]);
    cursor.SetRank("trg1", ++trg_ranks[translation]);
    const StoreStatus stored = cursor.Update();
    EXPECT_TRUE(stored.ok()) << stored.message();
  }
  const StoreStatus committed = transaction.Commit();
  EXPECT_TRUE(committed.ok()) << committed.message();
  return path;
}

std::shared_ptr<DictionaryDatabase> OpenDictionary(const std::filesystem::path& path) {
  auto database = std::make_shared<DictionaryDatabase>();
  const StoreStatus opened = database->Open(path);
  EXPECT_TRUE(opened.ok()) << opened.message();
  return database;
}

}  // namespace corvane::testing
