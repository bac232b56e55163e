/*
 * Tests how the dictionary files of a folder are found, how one language pair is chosen from them,
 * and how that pair is then switched or reversed. Apart from the listing test, each test gives
 * FindDictionaries a ProgramState holding the stored pair and an empty DictionarySelection.
 * Discovery fills both: the state gets the pair in use, its open database and a cursor, the
 * selection gets the file list and the checked menu item. SelectLanguage and SwapDirection work on
 * what discovery left there, so the tests call them only after it has found something.
 */
#include "app/dictionary_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/langs_menu.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/file_system.h"
#include "support/fault_plan.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The ASSERT needs a function returning void, and its failure leaves only this helper: the calling
// test would run on without the file. The dictionary has its table but no rows.
void MakeDictionary(const std::filesystem::path& path) {
  DictionaryDatabase db;
  ASSERT_TRUE(db.Create(path).ok()) << path;
}

// The interface language is set to 3 so that a test can see discovery change it to 1.
ProgramState StateWithPair(LanguageId source, LanguageId target) {
  ProgramState state;
  state.source_language = source;
  state.target_language = target;
  state.interface_language = 3;
  return state;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the names.
std::vector<std::string> Names(const DictionarySelection& selection) {
  std::vector<std::string> names;
  for (const auto& entry : selection.dictionary_list) names.push_back(entry.file_name);
  return names;
}

// The messages of what discovery skipped, as the caller shows them.
std::vector<std::string> Messages(const DiscoveryOutcome& outcome) {
  std::vector<std::string> messages;
  for (const StoreStatus& problem : outcome.problems) messages.push_back(problem.message());
  return messages;
}

// Needs a file system that tells letter case apart, because "ENGGER.DIC" and "engger.dic" must be
// two files here.
TEST(DictionaryDiscoveryTest, FileNamesMatchFileCodesWithTheirLetterCase) {
  TempFolder folder;
  MakeDictionary(folder / "ENGGER.DIC");
  MakeDictionary(folder / "Engfre.dic");
  MakeDictionary(folder / "engrus.DIC");
  MakeDictionary(folder / "engger.dic.bak");
  MakeDictionary(folder / "engita.dic");
  std::filesystem::create_directory(folder / "engspa.dic");
  // Of the six names only "engita.dic" counts: three differ in letter case, one has a further
  // ending and "engspa.dic" is a directory.
  EXPECT_TRUE(ListDictionaryFiles(folder.path()).value.size() == 1);

  MakeDictionary(folder / "engger.dic");
  const StoreResult<std::vector<DictionaryListEntry>> listed = ListDictionaryFiles(folder.path());
  ASSERT_TRUE(listed.status.ok()) << listed.status.message();
  const std::vector<DictionaryListEntry>& entries = listed.value;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].file_name, "engger.dic");
  EXPECT_EQ(entries[0].language_id, kGerman);
  EXPECT_EQ(entries[1].file_name, "engita.dic");
  EXPECT_EQ(entries[1].language_id, 5);
}

// A stored pair without a file is no problem to report. The fallback keeps English on the side
// where it was and takes the first file by name, although "engrus.dic" was made first.
TEST(DictionaryDiscoveryTest, StoredPairWithoutDictionaryFallsToTheFirstInItsDirection) {
  TempFolder folder;
  MakeDictionary(folder / "engrus.dic");
  MakeDictionary(folder / "engara.dic");

  struct Case {
    LanguageId source, target;
    LanguageId want_source, want_target;
    const char* want_index;
  };
  // German to English has no "engger.dic", so it becomes Arabic to English and reads through
  // "trg-ind1". English to Russian has its file and stays, though that file is second in the list.
  for (const Case& c : {Case{kEnglish, kGerman, kEnglish, kArabic, "src-ind1"},
                        Case{kGerman, kEnglish, kArabic, kEnglish, "trg-ind1"},
                        Case{kEnglish, kRussian, kEnglish, kRussian, "src-ind1"}}) {
    ProgramState state = StateWithPair(c.source, c.target);
    DictionarySelection selection;
    DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
    ASSERT_TRUE(outcome.found);
    EXPECT_TRUE(Messages(outcome).empty());
    EXPECT_EQ(state.source_language, c.want_source);
    EXPECT_EQ(state.target_language, c.want_target);
    EXPECT_EQ(FieldsOf(state).source_index, c.want_index);
    EXPECT_EQ(state.interface_language, 1);
    EXPECT_EQ(Names(selection), (std::vector<std::string>{"engara.dic", "engrus.dic"}));
    EXPECT_EQ(MenuCaption(selection, 0), "Arabic");
    EXPECT_EQ(MenuCaption(selection, 1), "Russian");
    EXPECT_EQ(selection.checked_item, c.want_target == kRussian ? 1 : 0);
    EXPECT_EQ(state.dictionary_file, c.want_target == kRussian ? "engrus.dic" : "engara.dic");
    ASSERT_TRUE(state.database && state.database->is_open());
    EXPECT_EQ(state.database->path(), folder / state.dictionary_file);
    ASSERT_TRUE(state.table);
    EXPECT_EQ(state.table->IndexName(), std::string(c.want_index));
  }
}

// The stored pair is English to Arabic and its own file is garbage, so discovery has to pass over
// it and go on to Russian.
TEST(DictionaryDiscoveryTest, UnusableFilesAreReportedOnceSkippedAndLeftAlone) {
  TempFolder folder;
  const std::string garbage(3000, 'x');
  WriteFileBytes(folder / "engara.dic", garbage);
  WriteFileBytes(folder / "engfre.dic", "");  // an empty file holds no table
  MakeDictionary(folder / "engrus.dic");

  ProgramState state = StateWithPair(kEnglish, kArabic);
  DictionarySelection selection;
  const DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
  ASSERT_TRUE(outcome.found);
  // The whole list is compared, so a file reported twice, or in another order, fails the test.
  EXPECT_EQ(Messages(outcome),
            (std::vector<std::string>{
                (folder / "engara.dic").string() + ": not a dictionary database",
                (folder / "engfre.dic").string() + ": holds no table \"perevodka\""}));
  EXPECT_EQ(Names(selection), (std::vector<std::string>{"engrus.dic"}));
  EXPECT_EQ(state.target_language, kRussian);
  // Opening a file to look at it must not write to it: the garbage keeps its bytes and the empty
  // file gets no schema.
  EXPECT_EQ(ReadFileBytes(folder / "engara.dic"), garbage);
  EXPECT_EQ(std::filesystem::file_size(folder / "engfre.dic"), 0u);
}

// A name in the wrong letter case is passed over silently, while a file with the right name and
// bad content gives one message. With either, no pair is found and the list stays empty.
TEST(DictionaryDiscoveryTest, NothingUsableEndsWithTheNoDictionaryMessage) {
  for (bool with_garbage : {false, true}) {
    TempFolder folder;
    MakeDictionary(folder / "ENGGER.DIC");
    if (with_garbage) WriteFileBytes(folder / "engger.dic", "garbage");
    ProgramState state = StateWithPair(kEnglish, kGerman);
    DictionarySelection selection;
    DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
    EXPECT_FALSE(outcome.found);
    EXPECT_EQ(outcome.exit_message, "Not found any dictionary. Exit from Corvane Translator");
    EXPECT_EQ(Messages(outcome).size(), with_garbage ? 1u : 0u);
    EXPECT_EQ(DictionaryCount(selection), 0);
  }
  // A folder that cannot be listed is itself the one problem, and its message names the folder.
  ProgramState state = StateWithPair(kEnglish, kGerman);
  DictionarySelection selection;
  const DiscoveryOutcome outcome = FindDictionaries("/nonexistent/corvane", state, selection);
  EXPECT_FALSE(outcome.found);
  ASSERT_EQ(Messages(outcome).size(), 1u);
  EXPECT_NE(Messages(outcome)[0].find("/nonexistent/corvane"), std::string::npos);
}

TEST(DictionaryDiscoveryTest, EveryPairsDictionaryHasAMenuItem) {
  TempFolder folder;
  // Pair rows count from 1, menu items from 0: the last of them is row kPairCount here but item
  // kPairCount - 1 below.
  for (int row = 1; row <= kPairCount; ++row) {
    MakeDictionary(folder / (std::string(PairRow(row).file_code) + ".dic"));
  }
  ProgramState state = StateWithPair(kEnglish, kGerman);
  DictionarySelection selection;
  const DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
  ASSERT_TRUE(outcome.found);
  EXPECT_EQ(DictionaryCount(selection), kPairCount);
  ASSERT_EQ(selection.menu_languages.size(), static_cast<size_t>(kPairCount));
  EXPECT_TRUE(Messages(outcome).empty());
  // In name order the last one is "engvie.dic"; its item selects it.
  EXPECT_EQ(selection.dictionary_list.back().file_name, "engvie.dic");
  ASSERT_TRUE(SelectLanguage(folder.path(), kPairCount - 1, state, selection).ok());
  EXPECT_EQ(state.target_language, kVietnamese);
  EXPECT_EQ(state.dictionary_file, "engvie.dic");
}

TEST(DictionaryDiscoveryTest, SelectLanguageKeepsTheDirectionAndIgnoresTheCheckedItem) {
  TempFolder folder;
  MakeDictionary(folder / "engfre.dic");
  MakeDictionary(folder / "engger.dic");
  ProgramState state = StateWithPair(kFrench, kEnglish);
  DictionarySelection selection;
  const DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
  ASSERT_TRUE(outcome.found);
  ASSERT_EQ(selection.checked_item, 0);  // engfre.dic

  // Another cursor over the same database follows the switch.
  TableCursor editor(state.database);
  // Item 0 is already checked, so choosing it succeeds and changes nothing.
  EXPECT_TRUE(SelectLanguage(folder.path(), 0, state, selection).ok());
  EXPECT_EQ(state.dictionary_file, "engfre.dic");

  // Only the language that is not English is replaced: French to English becomes German to
  // English, still read from "trg".
  ASSERT_TRUE(SelectLanguage(folder.path(), 1, state, selection).ok());
  EXPECT_EQ(state.source_language, kGerman);
  EXPECT_EQ(state.target_language, kEnglish);
  EXPECT_EQ(FieldsOf(state).source, "trg");
  EXPECT_EQ(state.dictionary_file, "engger.dic");
  EXPECT_EQ(state.database->path(), folder / "engger.dic");
  EXPECT_EQ(selection.checked_item, 1);
  EXPECT_EQ(state.table->IndexName(), std::string("trg-ind1"));
  // The cursor was made before the switch. The new table has no rows, so only the status can show
  // that the read worked.
  const StoreStatus read = editor.MoveFirst();
  EXPECT_TRUE(read.ok()) << read.message();

  // A file spoilt meanwhile: the current pair stays open and in use.
  WriteFileBytes(folder / "engfre.dic", "spoilt");
  StoreStatus status = SelectLanguage(folder.path(), 0, state, selection);
  EXPECT_EQ(status.message(), (folder / "engfre.dic").string() + ": not a dictionary database");
  EXPECT_EQ(state.dictionary_file, "engger.dic");
  EXPECT_EQ(state.source_language, kGerman);
  EXPECT_TRUE(state.database->is_open());
  EXPECT_EQ(selection.checked_item, 1);
}

// The new pair's file passes the check but cannot be opened, and then neither can the old
// one: the error names both, so the user knows no pair is open.
TEST(DictionaryDiscoveryTest, ASwitchThatCannotReopenTheOldPairSaysSo) {
  TempFolder folder;
  MakeDictionary(folder / "engfre.dic");
  MakeDictionary(folder / "engger.dic");
  testing::CountingFaults faults;
  FileSystem files(faults);
  ProgramState state = StateWithPair(kEnglish, kFrench);
  // Set before discovery, so that the files are opened through the FileSystem that can be made to
  // fail.
  state.database = std::make_shared<DictionaryDatabase>(files);
  DictionarySelection selection;
  ASSERT_TRUE(FindDictionaries(folder.path(), state, selection).found);
  ASSERT_EQ(state.dictionary_file, "engfre.dic");

  // Armed only now, since discovery itself had to open the files. The count starts again at 0, the
  // first open of a ".dic" file fails, and sticky makes the later ones fail too, among them the
  // reopening of the old file.
  faults.kinds = {FileCall::kOpen};
  faults.path_part = ".dic";
  faults.count = 0;
  faults.fail_at = 1;
  faults.sticky = true;
  const StoreStatus status = SelectLanguage(folder.path(), 1, state, selection);
  ASSERT_TRUE(faults.struck());
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find((folder / "engger.dic").string()), std::string::npos)
      << status.message();
  EXPECT_NE(status.message().find((folder / "engfre.dic").string()), std::string::npos)
      << status.message();
  // The state and the menu still show the old pair, although its database could not be reopened.
  EXPECT_EQ(state.target_language, kFrench);
  EXPECT_EQ(selection.checked_item, 0);
}

// A swap exchanges the languages, the fields and the cursor's index together, while the file stays
// the same: one dictionary serves both directions.
TEST(DictionaryDiscoveryTest, TwoSwapsRestoreDirectionFieldsAndIndex) {
  TempFolder folder;
  MakeDictionary(folder / "engger.dic");
  ProgramState state = StateWithPair(kEnglish, kGerman);
  DictionarySelection selection;
  const DiscoveryOutcome outcome = FindDictionaries(folder.path(), state, selection);
  ASSERT_TRUE(outcome.found);
  SwapDirection(state);
  EXPECT_EQ(state.source_language, kGerman);
  EXPECT_EQ(state.target_language, kEnglish);
  EXPECT_EQ(FieldsOf(state).source, "trg");
  EXPECT_EQ(FieldsOf(state).target, "src");
  EXPECT_EQ(FieldsOf(state).source_index, "trg-ind1");
  EXPECT_EQ(state.table->IndexName(), std::string("trg-ind1"));
  EXPECT_EQ(state.dictionary_file, "engger.dic");
  SwapDirection(state);
  EXPECT_EQ(state.source_language, kEnglish);
  EXPECT_EQ(FieldsOf(state).source, "src");
  EXPECT_EQ(FieldsOf(state).target, "trg");
  EXPECT_EQ(FieldsOf(state).source_index, "src-ind1");
  EXPECT_EQ(state.table->IndexName(), std::string("src-ind1"));
}

}  // namespace
}  // namespace corvane
