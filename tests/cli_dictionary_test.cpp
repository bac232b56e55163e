// corvane-cli end to end: the real binary in a program folder and settings folder of its
// own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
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
#include "dictionary/entry_codec.h"
#include "dictionary/table_cursor.h"
#include "script/code_page.h"
#include "support/byte_text.h"
#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Splits at each newline without keeping it. Text that ends in a newline gives no extra empty
// element, while an empty line in the middle is kept as an empty string: "a\n\nb\n" gives "a", ""
// and "b". Empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without its newline runs to the end of the text; `start` then lands one past the
    // size, which ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Takes its argument by value, so the caller's vector keeps its order. The family test relies on
// that: it compares sorted rows first and then looks up positions in the unsorted export.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

class CliDictionaryTest : public CliTest {
 protected:
  // Imports `tsv` into the pair of `code`; expects success.
  void Import(const std::string& code, const std::string& tsv,
              std::vector<std::string> extra = {}) {
    // Each call overwrites the same in.tsv. Tests that pass folder_ / "in.tsv" to a command
    // themselves therefore get the text of the latest import.
    WriteFileBytes(folder_ / "in.tsv", tsv);
    std::vector<std::string> arguments = {"import", "--lang", code, "--tsv",
                                          (folder_ / "in.tsv").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    CliResult result = Run(arguments);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on with whatever dictionary is there.
    ASSERT_EQ(result.exit_status, 0) << result.err;
  }
};

// One language pair with its sample words in UTF-8. `dog1` and `dog2` are imported as meanings of
// "dog" in that order, and `added` is put before them later. The output is compared exactly, so
// the words must be spelled in the small letters in which the program gives them back. `charset`
// serves only to work out the code page bytes searched for in the stored file.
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
  // Rows of the pair table are counted from 0 and language ids from 1, hence the minus one. For
  // German the result is "engger.dic".
  const std::string dic = std::string(PairRow(c.language - 1).file_code) + ".dic";
  Import(code, std::string("dog\t") + c.dog1 + "\ndog\t" + c.dog2 + "\ncat\t" + c.cat + "\n");

  CliResult result = Run({"lookup", "--lang", code, "dog"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  // The order of the lines in the TSV sets the ranks, so `dog1` comes before `dog2`.
  EXPECT_EQ(result.out, std::string(c.dog1) + "\n" + c.dog2 + "\n");

  // "Dog" joins the meanings already stored under "dog", as English case is folded, and an added
  // meaning takes the first place. The imported two move down without changing their order.
  result = Run({"add", "--lang", code, "Dog", c.added});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  result = Run({"lookup", "--lang", code, "DOG"});
  EXPECT_EQ(result.out, std::string(c.added) + "\n" + c.dog1 + "\n" + c.dog2 + "\n");

  // The other direction, with its own ranks.
  result = Run({"lookup", "--lang", code, "--reverse", c.cat});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "cat\n");
  // With --reverse the first text is the other language's and the second the English one. This
  // stores the row "hound" with `dog1` and puts it first among the meanings of `dog1`; the forward
  // order under "dog" is not touched.
  result = Run({"add", "--lang", code, "--reverse", c.dog1, "hound"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  result = Run({"lookup", "--lang", code, "--reverse", c.dog1});
  EXPECT_EQ(result.out, "hound\ndog\n");

  // Three imported rows and the two added ones. The first three must stay in the rank order of
  // "dog", because the position checks below index them.
  const std::vector<std::string> rows = {
      std::string("dog\t") + c.added, std::string("dog\t") + c.dog1, std::string("dog\t") + c.dog2,
      std::string("cat\t") + c.cat, std::string("hound\t") + c.dog1};
  result = Run({"export", "--lang", code});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  std::vector<std::string> exported = Lines(result.out);
  EXPECT_EQ(Sorted(exported), Sorted(rows));
  // The meanings of one English text come in rank order.
  auto at = [&exported](const std::string& row) {
    // A missing row gives the end position, which could pass as "later" in the comparisons below.
    // The sorted comparison above is what reports a missing row.
    return std::find(exported.begin(), exported.end(), row) - exported.begin();
  };
  EXPECT_LT(at(rows[0]), at(rows[1]));
  EXPECT_LT(at(rows[1]), at(rows[2]));
  result = Run({"export", "--lang", code, "--reverse"});
  // The reverse export also writes the English text first on each line, so the same five rows are
  // expected and only their order may differ.
  EXPECT_EQ(Sorted(Lines(result.out)), Sorted(rows));

  // No text is stored in plain form, neither as typed nor in its code page. (A text of
  // two or three bytes may turn up anywhere in a file by chance, so those are left out.)
  const std::string stored = ReadFileBytes(home_ / dic);
  const TextLanguage other{c.language, c.charset};
  for (const char* text : {c.dog1, c.dog2, c.cat, c.added}) {
    const std::string bytes = ToCodePage(text, other).bytes;
    // The length is counted in code page bytes, not in UTF-8: "犬" has two and "pes" three, so both
    // are skipped, while "子犬" has four and is searched for.
    if (bytes.size() < 4) continue;
    EXPECT_EQ(stored.find(text), std::string::npos) << text;
    EXPECT_EQ(stored.find(bytes), std::string::npos) << text;
  }
  // "dog" and "cat" have only three bytes and are left out for the same reason as above.
  for (const char* english : {"hound"}) {
    EXPECT_EQ(stored.find(english), std::string::npos) << english;
  }

  result = Run({"compact", "--lang", code});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_FALSE(std::filesystem::exists(home_ / "compress.tmp"));
  result = Run({"lookup", "--lang", code, "dog"});
  // Compacting has to keep the ranks as well as the rows, so the order made by the earlier `add`
  // is checked again.
  EXPECT_EQ(result.out, std::string(c.added) + "\n" + c.dog1 + "\n" + c.dog2 + "\n");
  result = Run({"export", "--lang", code});
  EXPECT_EQ(Sorted(Lines(result.out)), Sorted(rows));
}

// The language code becomes the last part of each test's name, so it must be unique in this list
// and consist of letters, digits or underscores.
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
  // The Russian pair was imported first and still the Arabic one answers, so the age of a file
  // does not decide. `pairs` below lists Arabic first too.
  EXPECT_EQ(result.out, "كلب\n");
  result = Run({"lookup", "--reverse", "كلب"});
  EXPECT_EQ(result.out, "dog\n");
  // The settings file is read, never written.
  EXPECT_EQ(ReadFileBytes(config_ / "corvane.ini"), "[Language]\nSrc=1\nTrg=2\n");

  result = Run({"pairs"});
  EXPECT_EQ(result.exit_status, 0);
  // The columns are the file name, the language and the number of stored rows, separated by tabs.
  EXPECT_EQ(result.out, "engara.dic\tArabic\t1\nengrus.dic\tRussian\t1\n");
}

TEST_F(CliDictionaryTest, UpperCaseFileNamesAreNotDictionaries) {
  Import("ger", "dog\thund\n");
  // Only the case of the name changes, not the content, so the refusal below can come from the
  // name alone. This needs a file system that tells the two names apart.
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

  // With its old name back the file is used again with its row, so the refused commands have not
  // changed it.
  std::filesystem::rename(home_ / "ENGGER.DIC", home_ / "engger.dic");
  result = Run({"pairs"});
  EXPECT_EQ(result.out, "engger.dic\tGerman\t1\n");
  EXPECT_EQ(Run({"lookup", "dog"}).out, "hund\n");
}

TEST_F(CliDictionaryTest, AFileThatIsNoDictionaryIsReportedAndNeverWritten) {
  Import("fre", "dog\tchien\n");
  // The text begins like the header of a real SQLite file but goes on differently, so a check of
  // the first few letters alone would be fooled.
  const std::string garbage = "SQLite format 3? no, just text pretending.\n";
  WriteFileBytes(home_ / "engger.dic", garbage);

  CliResult result = Run({"pairs"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "engfre.dic\tFrench\t1\n");
  // The bad file is named on the error output while the French pair is still listed and the status
  // stays 0: one unusable file does not stop the listing.
  EXPECT_EQ(result.err,
            "corvane-cli: " + (home_ / "engger.dic").string() + ": not a dictionary database\n");

  // Each command names the German pair, so it must fail instead of falling back to French. The
  // imports read in.tsv, which still holds the valid French row; the refusal therefore comes from
  // the dictionary, and not even --replace may overwrite it.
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
  // The limit is 50 characters, so 51 letters are one too many. The Russian case looks like the
  // stored word but has Latin letters in it; windows-1251 can hold those, so only the check of the
  // Russian set can refuse it. The tab and the newline count as control characters here, as they
  // would break the lines of an export.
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
      {{"add", "--lang", "ger", "dog", "hu\x01nd"},
       "corvane-cli: Source or Target field holds a control character.\n"},
      {{"add", "--lang", "ger", "do\tg", "hund"},
       "corvane-cli: Source or Target field holds a control character.\n"},
      {{"add", "--lang", "ger", "dog", "hund\n"},
       "corvane-cli: Source or Target field holds a control character.\n"},
  };
  for (const Case& c : cases) {
    CliResult result = Run(c.arguments);
    // The fourth argument only labels a failure, but each case needs at least four for this index
    // to be valid.
    EXPECT_EQ(result.exit_status, 3) << c.arguments[3];
    EXPECT_EQ(result.err, c.err);
  }
  // The refused additions have left both dictionaries with their single meaning.
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\n");
  EXPECT_EQ(Run({"lookup", "--lang", "rus", "dog"}).out, "собака\n");
}

TEST_F(CliDictionaryTest, AddingAStoredMeaningMakesItThePreferredOneAndSaysSo) {
  Import("ger", "house\thaus\nhouse\theim\nhouse\tgebäude\n");
  // Both typed texts are folded before they are compared with the stored ones, "Ä"-like letters
  // included, so this finds the existing row. The message quotes them as typed.
  CliResult result = Run({"add", "--lang", "ger", "House", "Gebäude"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out,
            "\"Gebäude\" is a meaning of \"House\" already: it is now the preferred one\n");
  // "gebäude" moves from the third place to the first, and the other two keep their order. The
  // export below shows three rows, so no second copy was stored.
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "house"}).out, "gebäude\nhaus\nheim\n");
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, "house\tgebäude\nhouse\thaus\nhouse\theim\n");
}

// As the editor's Look Up and the pop-up take a text: blanks trimmed, one word without
// its separators. What was looked up is what a miss names.
TEST_F(CliDictionaryTest, LookupTakesTheTextAsThePopUpTakesASelection) {
  Import("ger", "house\thaus\nnew york\tneu york\n");
  for (const char* text : {"house", " house", "house ", "(house).", "\"House\"", " HOUSE, "}) {
    const CliResult result = Run({"lookup", "--lang", "ger", text});
    EXPECT_EQ(result.exit_status, 0) << text << ": " << result.err;
    EXPECT_EQ(result.out, "haus\n") << text;
  }
  // The blanks around the text are dropped, but the one between the two words is part of the entry
  // and stays.
  EXPECT_EQ(Run({"lookup", "--lang", "ger", " New York "}).out, "neu york\n");
  const CliResult result = Run({"lookup", "--lang", "ger", " (cow)."});
  // Status 1 means that the lookup ran and found nothing, unlike the 2 of a usage error.
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "corvane-cli: \"cow\" is not in engger.dic\n");
}

TEST_F(CliDictionaryTest, UsageErrorsAndMissingTextsHaveTheirExitStatus) {
  // With one working dictionary in place, the failures below come from their arguments and not
  // from an empty program folder.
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
    // The first case has no arguments, so its label must not read element 0.
    EXPECT_EQ(result.exit_status, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_FALSE(result.err.empty());
  }
  // "--" lets a text start with dashes.
  result = Run({"add", "--lang", "ger", "--", "--x", "y"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  // The lookup needs the "--" as well, or "--x" would be taken for an option.
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "--", "--x"}).out, "y\n");
}

TEST_F(CliDictionaryTest, ImportFoldsChecksCountsAndExtendsOrReplaces) {
  // Three lines are stored: "Hund" (its carriage return dropped), "Köter" and "Katze". Eight are
  // skipped: two without exactly one tab, one with an empty side, one of 51 characters, one with
  // "Ω" and three with a control character. The blank line counts as neither. The line with the
  // zero byte is built with its length, 12, because a plain literal would end at that byte.
  WriteFileBytes(folder_ / "in.tsv",
                 "Dog\tHund\r\n"
                 "dog\tKöter\n"
                 "\n"
                 "no tab here\n"
                 "two\ttabs\there\n"
                 "cat\t\n" +
                     std::string(51, 'x') + "\tlong\n" + "cat\tΩ\n" + "cat\tKatze\n" +
                     std::string("ho\0use\thaus\n", 12) + "dog\tk\x7fter\n" + "bird\tvo\x1bgel\n");
  CliResult result = Run({"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // The text quoted at the end is the first one that the code page cannot hold, not the first line
  // skipped: lines without the right form come before it.
  EXPECT_EQ(result.out,
            "stored 3 rows; skipped 8: 1 empty, 1 longer than 50 characters, 3 with a control "
            "character, 1 with a character the code page cannot hold, 2 not of the form "
            "english<TAB>other (first: text \"Ω\" has a character (Ω) that windows-1252 cannot "
            "hold)\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\nköter\n");
  // The text with the zero byte is skipped whole and not stored cut off as "ho".
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "ho"}).exit_status, 1);

  // Only a Russian pair counts the texts outside the Russian set.
  WriteFileBytes(folder_ / "ru.tsv", "dog\tсобака\ncat\tкoшка\n");
  // The "o" in the second word is a Latin letter, so only the first row is stored.
  result = Run({"import", "--lang", "rus", "--tsv", (folder_ / "ru.tsv").string()});
  EXPECT_EQ(result.out,
            "stored 1 rows; skipped 1: 0 empty, 0 longer than 50 characters, 1 with a character "
            "outside the Russian set, 0 with a control character, 0 with a character the code "
            "page cannot hold, 0 not of the form english<TAB>other\n");

  // Extending keeps the stored meanings first.
  Import("ger", "dog\twauwau\nhund\tx\n");
  // An import puts new meanings after the stored ones, whereas `add` puts its meaning first.
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "dog"}).out, "hund\nköter\nwauwau\n");

  // The export rebuilds the same dictionary.
  const std::string exported = Run({"export", "--lang", "ger"}).out;
  // Both directions are read before the import below replaces the dictionary. Comparing the two
  // shows that the order of the exported lines is enough to restore the ranks on either side.
  const std::string reverse = Run({"export", "--lang", "ger", "--reverse"}).out;
  Import("ger", exported, {"--replace"});
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, exported);
  EXPECT_EQ(Run({"export", "--lang", "ger", "--reverse"}).out, reverse);

  Import("ger", "bird\tvogel\n", {"--replace"});
  // --replace drops each earlier row, also those of texts that the new input does not mention.
  EXPECT_EQ(Run({"export", "--lang", "ger"}).out, "bird\tvogel\n");
}

// The pair's dictionary before an import: none, or one row (extended, or replaced).
struct ImportCase {
  const char* name;
  bool existing;
  bool replace;
};
constexpr ImportCase kImportCases[] = {
    {"a new pair", false, false}, {"extending", true, false}, {"replacing", true, true}};

TEST_F(CliDictionaryTest, AnInputThatCannotBeReadChangesNothing) {
  std::filesystem::create_directory(folder_ / "a folder");
  struct Input {
    std::filesystem::path path;
    const char* error;
  };
  // These fail at different steps: the missing file cannot be opened, while a folder can be opened
  // on Linux and fails only when it is read.
  const Input inputs[] = {{folder_ / "missing.tsv", "No such file or directory"},
                          {folder_ / "a folder", "Is a directory"}};
  const std::filesystem::path dic = home_ / "engger.dic";
  for (const ImportCase& c : kImportCases) {
    // Each case starts without a dictionary, whatever the case before it left behind.
    std::filesystem::remove(dic);
    if (c.existing) Import("ger", "dog\thund\n");
    const std::string before = ReadFileBytes(dic);
    for (const Input& input : inputs) {
      std::vector<std::string> arguments = {"import", "--lang", "ger", "--tsv",
                                            input.path.string()};
      if (c.replace) arguments.push_back("--replace");
      CliResult result = Run(arguments);
      EXPECT_EQ(result.exit_status, 2) << c.name << ": " << input.path;
      EXPECT_EQ(result.err,
                "corvane-cli: " + input.path.string() + ": cannot be read: " + input.error + "\n");
      EXPECT_EQ(result.out, "");
      // A new pair must still have no file after the failure, and an existing one must still have
      // its own.
      EXPECT_EQ(std::filesystem::exists(dic), c.existing) << c.name;
      EXPECT_EQ(ReadFileBytes(dic), before) << c.name;
      EXPECT_FALSE(std::filesystem::exists(home_ / "engger.dic.import")) << c.name;
    }
  }
}

TEST_F(CliDictionaryTest, AnImportThatFailsPartWayStoresNothingAndSaysSo) {
  std::string tsv;
  // Enough rows to need far more than the 256 KiB allowed below, so the import fails while it is
  // writing.
  for (int i = 0; i < 60000; ++i)
    tsv += testing::Numbered("w", i) + "\tv" + std::to_string(i) + "\n";
  WriteFileBytes(folder_ / "big.tsv", tsv);
  const std::filesystem::path dic = home_ / "engger.dic";
  for (const ImportCase& c : kImportCases) {
    std::filesystem::remove(dic);
    if (c.existing) Import("ger", "dog\thund\n");
    const std::string before = ReadFileBytes(dic);
    std::vector<std::string> arguments = {"import", "--lang", "ger", "--tsv",
                                          (folder_ / "big.tsv").string()};
    if (c.replace) arguments.push_back("--replace");
    // No file may grow past 256 KiB meanwhile: the disk is full long before the end.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    // Only the soft limit is lowered. The hard limit stays, since a process without privileges
    // could not raise it again to restore the old value.
    rlimit limit{262144, old_limit.rlim_max};
    // By default this signal ends a process that writes past the limit. Being ignored passes on to
    // the started program, as the limit does, so there the write fails with an error that the
    // import can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    CliResult result = Run(arguments);
    // The limit and the signal are restored before any check, as later steps and tests write files
    // from this same process.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, SIG_DFL);

    // Status 4 stands for a failure while storing, as opposed to the 2 for input that cannot be
    // read.
    EXPECT_EQ(result.exit_status, 4) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_NE(result.err.find("the import stored nothing, the dictionary is as it was"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("engger.dic"), std::string::npos) << result.err;
    EXPECT_EQ(std::filesystem::exists(dic), c.existing) << c.name;
    EXPECT_EQ(ReadFileBytes(dic), before) << c.name;
    EXPECT_FALSE(std::filesystem::exists(home_ / "engger.dic.import")) << c.name;
    if (c.existing) {
      EXPECT_EQ(Run({"export", "--lang", "ger"}).out, "dog\thund\n");
    }
  }
}

TEST_F(CliDictionaryTest, TwoImportsAtOnceGiveEveryMeaningARankOfItsOwn) {
  Import("ger", "dog\thund\n");
  std::string tsv;
  for (int i = 0; i < 20000; ++i)
    tsv += testing::Numbered("w", i % 500) + "\tv" + std::to_string(i) + "\n";
  WriteFileBytes(folder_ / "same.tsv", tsv);
  const std::vector<std::string> arguments = {"import", "--lang", "ger", "--tsv",
                                              (folder_ / "same.tsv").string()};
  // Both imports are started before either is waited for, so they can compete for the dictionary.
  pid_t first = cli_.Start(arguments);
  pid_t second = cli_.Start(arguments);
  int done = 0;
  for (pid_t child : {first, second}) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The second waits for the first, or gives up saying the dictionary is busy.
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 4) << WEXITSTATUS(status);
    if (WEXITSTATUS(status) == 0) ++done;
  }
  EXPECT_GE(done, 1);

  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Open(home_ / "engger.dic").ok());
  // The same file imported twice stores its rows twice: 20001 rows if one import succeeded, 40001
  // if both did.
  EXPECT_EQ(db->RowCount(), 1 + 20000 * done);
  TableCursor cursor(db);
  std::string text;
  std::vector<int64_t> ranks;
  int64_t groups = 0;
  // The loop has no end condition of its own, because the last text is checked only once the
  // cursor has run out of rows; the break inside ends it. It expects the rows of one text to stand
  // together and in rank order.
  for (StoreStatus read = cursor.MoveFirst();; read = cursor.MoveNext()) {
    ASSERT_TRUE(read.ok()) << read.message();
    // Compares the stored forms; they are decoded only for a failure message. On the first row
    // `ranks` is still empty, so there is nothing to check yet.
    if (!cursor.HasRow() || cursor.Text("src") != text) {
      // Every meaning of one text has its own rank: 1, 2, 3, ...
      for (size_t i = 0; i < ranks.size(); ++i) {
        ASSERT_EQ(ranks[i], static_cast<int64_t>(i + 1)) << DecodeEntry(text, kEnglish);
      }
      if (!cursor.HasRow()) break;
      text = std::string(cursor.Text("src"));
      ranks.clear();
      ++groups;
    }
    ranks.push_back(cursor.Rank("src1"));
  }
  // The 500 different words of the file, each with 40 meanings per import, and "dog".
  EXPECT_EQ(groups, 501);
}

// Bytes the process has read so far; -1 once it cannot be told.
int64_t BytesRead(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  int64_t value = 0;
  // The file consists of lines with a name and a number. If it cannot be opened, the loop does not
  // run and the result is -1.
  while (io >> key >> value) {
    // This counter includes what is served from the page cache. The input was written just before,
    // so a count of actual disk reads could stay near zero.
    if (key == "rchar:") return value;
  }
  return -1;
}

TEST_F(CliDictionaryTest, AKilledImportLeavesTheDictionaryAsItWas) {
  const std::filesystem::path big = folder_ / "big.tsv";
  {
    std::ofstream tsv(big);
    // The input is this long so that the import is still running when the kill comes. The
    // enclosing block closes the stream, and so flushes it, before the size is taken.
    for (int i = 0; i < 450000; ++i) tsv << "w" << i << "\tv" << i << "\n";
  }
  const auto size = static_cast<int64_t>(std::filesystem::file_size(big));
  // Starts the import and kills it once it has read three quarters of its input.
  auto kill_midway = [&](std::vector<std::string> extra) {
    std::vector<std::string> arguments = {"import", "--lang", "ger", "--tsv", big.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    pid_t child = cli_.Start(arguments);
    ASSERT_GT(child, 0);
    // A count of -1 is below the threshold, so the wait goes on, and 12000 rounds of 10 ms bound
    // it. The count covers whatever the process reads, so three quarters is approximate.
    for (int i = 0; i < 12000 && BytesRead(child) < size * 3 / 4; ++i) {  // up to two minutes
      int status = 0;
      // With WNOHANG the call returns 0 while the child runs and its id once it has ended, in
      // which case there would be nothing left to interrupt.
      ASSERT_NE(waitpid(child, &status, WNOHANG), child) << "the import ended too soon";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so the import gets no chance to tidy up after itself.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting makes sure that the process is gone, and its file locks with it, before the next
    // command opens the dictionary.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
  };
  const std::filesystem::path dic = home_ / "engger.dic";

  // Into a new pair: no dictionary appears, not even an empty one.
  kill_midway({});
  EXPECT_FALSE(std::filesystem::exists(dic));
  // Status 2 is the answer of a program folder without any dictionary, so the unfinished file is
  // not taken for one.
  EXPECT_EQ(Run({"pairs"}).exit_status, 2);
  // The next import takes the killed one's file over.
  Import("ger", "dog\thund\n");
  EXPECT_FALSE(std::filesystem::exists(home_ / "engger.dic.import"));
  const std::string before = ReadFileBytes(dic);

  // Extending, and replacing: the dictionary keeps what it held.
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, std::vector<std::string>{"--replace"}}) {
    kill_midway(extra);
    CliResult result = Run({"export", "--lang", "ger"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, "dog\thund\n");
    // The bytes are compared after the export has opened the dictionary, so opening it after the
    // kill must not change it either.
    EXPECT_EQ(ReadFileBytes(dic), before);
  }
}

}  // namespace
}  // namespace corvane
