// corvane-cli end to end: the real binary in a program folder and settings folder of its
// own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "script/code_page.h"
#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

class CliDictionaryTest : public CliTest {
 protected:
  // Imports `tsv` into the pair of `code`; expects success.
  void Import(const std::string& code, const std::string& tsv,
              std::vector<std::string> extra = {}) {
    WriteFileBytes(folder_ / "in.tsv", tsv);
    std::vector<std::string> arguments = {"import", "--lang", code, "--tsv",
                                          (folder_ / "in.tsv").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    CliResult result = Run(arguments);
    ASSERT_EQ(result.exit_status, 0) << result.err;
  }
};

struct FamilyCase {
  const char* code;
  LanguageId language;
  int16_t charset;
  const char* dog1;
  const char* dog2;
  const char* cat;
  const char* added;
};

class CliScriptFamilyTest : public CliDictionaryTest,
                            public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(CliScriptFamilyTest, AddLookUpExportAndCompactShowTheTypedTextBack) {
  const FamilyCase& c = GetParam();
  const std::string code = c.code;
  const std::string dic = std::string(PairRow(c.language - 1).file_code) + ".dic";
  Import(code, std::string("dog\t") + c.dog1 + "\ndog\t" + c.dog2 + "\ncat\t" + c.cat + "\n");

  CliResult result = Run({"lookup", "--lang", code, "dog"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, std::string(c.dog1) + "\n" + c.dog2 + "\n");

  result = Run({"add", "--lang", code, "Dog", c.added});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  result = Run({"lookup", "--lang", code, "DOG"});
  EXPECT_EQ(result.out, std::string(c.added) + "\n" + c.dog1 + "\n" + c.dog2 + "\n");

  // The other direction, with its own ranks.
  result = Run({"lookup", "--lang", code, "--reverse", c.cat});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "cat\n");
  result = Run({"add", "--lang", code, "--reverse", c.dog1, "hound"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  result = Run({"lookup", "--lang", code, "--reverse", c.dog1});
  EXPECT_EQ(result.out, "hound\ndog\n");

  const std::vector<std::string> rows = {
      std::string("dog\t") + c.added, std::string("dog\t") + c.dog1, std::string("dog\t") + c.dog2,
      std::string("cat\t") + c.cat, std::string("hound\t") + c.dog1};
  result = Run({"export", "--lang", code});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  std::vector<std::string> exported = Lines(result.out);
  EXPECT_EQ(Sorted(exported), Sorted(rows));
  // The meanings of one English text come in rank order.
  auto at = [&exported](const std::string& row) {
    return std::find(exported.begin(), exported.end(), row) - exported.begin();
  };
  EXPECT_LT(at(rows[0]), at(rows[1]));
  EXPECT_LT(at(rows[1]), at(rows[2]));
  result = Run({"export", "--lang", code, "--reverse"});
  EXPECT_EQ(Sorted(Lines(result.out)), Sorted(rows));

  // No text is stored in plain form, neither as typed nor in its code page. (A text of
  // two or three bytes may turn up anywhere in a file by chance, so those are left out.)
  const std::string stored = ReadFileBytes(home_ / dic);
  const TextLanguage other{c.language, c.charset};
  for (const char* text : {c.dog1, c.dog2, c.cat, c.added}) {
    const std::string bytes = ToCodePage(text, other).bytes;
    if (bytes.size() < 4) continue;
    EXPECT_EQ(stored.find(text), std::string::npos) << text;
    EXPECT_EQ(stored.find(bytes), std::string::npos) << text;
  }
  for (const char* english : {"hound"}) {
    EXPECT_EQ(stored.find(english), std::string::npos) << english;
  }

  result = Run({"compact", "--lang", code});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_FALSE(std::filesystem::exists(home_ / "compress.tmp"));
  result = Run({"lookup", "--lang", code, "dog"});
  EXPECT_EQ(result.out, std::string(c.added) + "\n" + c.dog1 + "\n" + c.dog2 + "\n");
  result = Run({"export", "--lang", code});
  EXPECT_EQ(Sorted(Lines(result.out)), Sorted(rows));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CliScriptFamilyTest,
    ::testing::Values(FamilyCase{"ger", kGerman, 0, "hund", "köter", "katze", "wauwau"},
                      FamilyCase{"rus", kRussian, 204, "собака", "псина", "кошка", "шавка"},
                      FamilyCase{"gre", kGreek, 161, "σκύλος", "κύων", "γάτα", "σκυλάκι"},
                      FamilyCase{"pol", 8, 238, "pies", "kundel", "kociątko", "łajdak"},
                      FamilyCase{"cze", 9, 238, "pes", "čokl", "kočka", "pejsánek"},
                      FamilyCase{"tur", kTurkish, 162, "köpek", "enik", "kedi", "şişko"},
                      FamilyCase{"heb", kHebrew, 0, "הכלב", "כלבלב", "חתול", "הזאב"},
                      FamilyCase{"ara", kArabic, 0, "الكلب", "الجرو", "القطة", "الذئب"},
                      FamilyCase{"jap", kJapanese, 0, "犬", "わんこ", "猫", "子犬"}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.code); });

TEST_F(CliDictionaryTest, SettingsPairWithoutDictionaryFallsToTheFirstFile) {
  Import("rus", "dog\tсобака\n");
  Import("ara", "dog\tكلب\n");
  WriteFileBytes(config_ / "corvane.ini", "[Language]\nSrc=1\nTrg=2\n");
  CliResult result = Run({"lookup", "dog"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "كلب\n");
  result = Run({"lookup", "--reverse", "كلب"});
  EXPECT_EQ(result.out, "dog\n");
  // The settings file is read, never written.
  EXPECT_EQ(ReadFileBytes(config_ / "corvane.ini"), "[Language]\nSrc=1\nTrg=2\n");

  result = Run({"pairs"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "engara.dic\tArabic\t1\nengrus.dic\tRussian\t1\n");
}

TEST_F(CliDictionaryTest, UpperCaseFileNamesAreNotDictionaries) {
  Import("ger", "dog\thund\n");
  std::filesystem::rename(home_ / "engger.dic", home_ / "ENGGER.DIC");
  CliResult result = Run({"pairs"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.out, "");
  // The program's own message, then the folder looked in and the fix.
  const std::string no_dictionary =
      "corvane-cli: Not found any dictionary. Exit from Corvane Translator\n"
      "corvane-cli: no dictionary in " +
      home_.string() +
      "; install one with scripts/install-dictionaries, or make one with corvane-cli import\n";
  EXPECT_EQ(result.err, no_dictionary);
  result = Run({"lookup", "dog"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.err, no_dictionary);

  std::filesystem::rename(home_ / "ENGGER.DIC", home_ / "engger.dic");
  result = Run({"pairs"});
  EXPECT_EQ(result.out, "engger.dic\tGerman\t1\n");
  EXPECT_EQ(Run({"lookup", "dog"}).out, "hund\n");
}

TEST_F(CliDictionaryTest, AFileThatIsNoDictionaryIsReportedAndNeverWritten) {
  Import("fre", "dog\tchien\n");
  const std::string garbage = "SQLite format 3? no, just text pretending.\n";
  WriteFileBytes(home_ / "engger.dic", garbage);

  CliResult result = Run({"pairs"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "engfre.dic\tFrench\t1\n");
  EXPECT_EQ(result.err, "corvane-cli: engger.dic: not a dictionary database\n");

  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"lookup", "--lang", "ger", "dog"},
           {"add", "--lang", "ger", "dog", "hund"},
           {"compact", "--lang", "ger"},
           {"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()},
           {"import", "--lang", "ger", "--replace", "--tsv", (folder_ / "in.tsv").string()}}) {
    result = Run(arguments);
    EXPECT_EQ(result.exit_status, 2) << arguments[0];
    EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadFileBytes(home_ / "engger.dic"), garbage);
  // Without --lang the settings' German has no usable file: French is used.
  EXPECT_EQ(Run({"lookup", "dog"}).out, "chien\n");
}

TEST_F(CliDictionaryTest, RefusedInputExitsThreeWithTheDialogsMessage) {
  Import("ger", "dog\thund\n");
  Import("rus", "dog\tсобака\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"add", "--lang", "ger", "dog", "犬"},
       "corvane-cli: text \"犬\" has a character (犬) that windows-1252 cannot hold\n"},
      {{"lookup", "--lang", "ger", "--reverse", "Ωmega"},
       "corvane-cli: text \"Ωmega\" has a character (Ω) that windows-1252 cannot hold\n"},
      {{"add", "--lang", "ger", std::string(51, 'a'), "x"},
       "corvane-cli: Invalid length of Source or Target field.\n"},
      {{"add", "--lang", "ger", "  ", "x"}, "corvane-cli: Source or Target field is empty.\n"},
      {{"add", "--lang", "rus", "dog", "coбака"},
       "corvane-cli: Not Russian symbol in Target Field.\n"},
  };
  for (const Case& c : cases) {
    CliResult result = Run(c.arguments);
    EXPECT_EQ(result.exit_status, 3) << c.arguments[3];
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\n");
  EXPECT_EQ(Run({"lookup", "--lang", "rus", "dog"}).out, "собака\n");
}

TEST_F(CliDictionaryTest, AddingAStoredMeaningMakesItThePreferredOneAndSaysSo) {
  Import("ger", "house\thaus\nhouse\theim\nhouse\tgebäude\n");
  CliResult result = Run({"add", "--lang", "ger", "House", "Gebäude"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out,
            "\"Gebäude\" is a meaning of \"House\" already: it is now the preferred one\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "house"}).out, "gebäude\nhaus\nheim\n");
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, "house\tgebäude\nhouse\thaus\nhouse\theim\n");
}

TEST_F(CliDictionaryTest, UsageErrorsAndMissingTextsHaveTheirExitStatus) {
  Import("ger", "dog\thund\n");
  CliResult result = Run({"lookup", "--lang", "ger", "cow"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {},
           {"frobnicate"},
           {"lookup"},
           {"lookup", "a", "b"},
           {"lookup", "--tsv", "x", "dog"},
           {"lookup", "--lang"},
           {"lookup", "--lang", "xx", "dog"},
           {"add", "dog"},
           {"import", "--tsv", "x"},
           {"import", "--lang", "ger"},
           {"import", "--lang", "ger", "--tsv", "/nonexistent/file.tsv"},
           {"lookup", "--lang", "fre", "dog"},
           {"export", "extra"},
       }) {
    result = Run(arguments);
    EXPECT_EQ(result.exit_status, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_FALSE(result.err.empty());
  }
  // "--" lets a text start with dashes.
  result = Run({"add", "--lang", "ger", "--", "--x", "y"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "--", "--x"}).out, "y\n");
}

TEST_F(CliDictionaryTest, ImportFoldsChecksCountsAndExtendsOrReplaces) {
  WriteFileBytes(folder_ / "in.tsv",
                 "Dog\tHund\r\n"
                 "dog\tKöter\n"
                 "\n"
                 "no tab here\n"
                 "two\ttabs\there\n"
                 "cat\t\n" +
                     std::string(51, 'x') + "\tlong\n" + "cat\tΩ\n" + "cat\tKatze\n");
  CliResult result = Run({"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out,
            "stored 3 rows; skipped 5: 1 empty, 1 longer than 50 characters, 1 with a character "
            "the code page cannot hold, 2 not of the form english<TAB>other (first: text \"Ω\" "
            "has a character (Ω) that windows-1252 cannot hold)\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\nköter\n");

  // Only a Russian pair counts the texts outside the Russian set.
  WriteFileBytes(folder_ / "ru.tsv", "dog\tсобака\ncat\tкoшка\n");
  result = Run({"import", "--lang", "rus", "--tsv", (folder_ / "ru.tsv").string()});
  EXPECT_EQ(result.out,
            "stored 1 rows; skipped 1: 0 empty, 0 longer than 50 characters, 1 with a character "
            "outside the Russian set, 0 with a character the code page cannot hold, 0 not of the "
            "form english<TAB>other\n");

  // Extending keeps the stored meanings first.
  Import("ger", "dog\twauwau\nhund\tx\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\nköter\nwauwau\n");

  // The export rebuilds the same dictionary.
  const std::string exported = Run({"export", "--lang", "ger"}).out;
  const std::string reverse = Run({"export", "--lang", "ger", "--reverse"}).out;
  Import("ger", exported, {"--replace"});
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, exported);
  EXPECT_EQ(Run({"export", "--lang", "ger", "--reverse"}).out, reverse);

  Import("ger", "bird\tvogel\n", {"--replace"});
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, "bird\tvogel\n");
}

// Polls the row count of a dictionary another process is writing; -1 while it cannot
// be read.
int64_t CommittedRows(const std::filesystem::path& path) {
  DictionaryDatabase db;
  if (!db.Open(path).ok()) return -1;
  return db.RowCount();
}

TEST_F(CliDictionaryTest, AKilledImportLeavesEveryCommittedRow) {
  constexpr int kRows = 450000;  // more than two batches
  {
    std::ofstream tsv(folder_ / "big.tsv");
    for (int i = 0; i < kRows; ++i) tsv << "w" << i << "\tv" << i << "\n";
  }
  pid_t child = cli_.Start({"import", "--lang", "ger", "--tsv", (folder_ / "big.tsv").string()});
  ASSERT_GT(child, 0);
  const std::filesystem::path dic = home_ / "engger.dic";
  int64_t seen = 0;
  for (int i = 0; i < 1200 && seen <= 0; ++i) {  // up to two minutes
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      FAIL() << "the import ended before it could be killed";
    }
    if (std::filesystem::exists(dic)) seen = CommittedRows(dic);
  }
  ASSERT_GT(seen, 0) << "no batch was committed in time";
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  // The dictionary opens and holds whole batches, at least those seen committed.
  int64_t rows = CommittedRows(dic);
  EXPECT_GE(rows, seen);
  EXPECT_LT(rows, kRows);
  EXPECT_EQ(rows % 200000, 0) << rows;
  CliResult result = Run({"lookup", "--lang", "ger", "w0"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "v0\n");
  result = Run({"pairs"});
  EXPECT_EQ(result.out, "engger.dic\tGerman\t" + std::to_string(rows) + "\n");
}

}  // namespace
}  // namespace corvane
