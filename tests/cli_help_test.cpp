// corvane-cli as a new user meets it: the usage, the version, the languages, the names a
// pair goes by, and listings that read well on a terminal and stay plain for scripts.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "languages/language_catalogue.h"
#include "languages/language_names.h"
#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::Terminal;
using testing::WriteFileBytes;

// Adds to CliTest a way to put a dictionary in place through the program itself, so the listings
// and look-ups below see what a user's import leaves behind.
class CliHelpTest : public CliTest {
 protected:
  // An ASSERT inside a helper leaves the helper alone, not the test that called it: after a failed
  // import the test is marked failed but runs on, so later failures may follow from this one. A
  // second call writes over the same in.tsv.
  void Import(const std::string& code, const std::string& tsv) {
    WriteFileBytes(folder_ / "in.tsv", tsv);
    const CliResult result =
        Run({"import", "--lang", code, "--tsv", (folder_ / "in.tsv").string()});
    ASSERT_EQ(result.exit_status, 0) << result.err;
  }
};

TEST_F(CliHelpTest, EveryWayToAskForHelpPrintsTheWholeUsage) {
  const CliResult help = Run({"help"});
  ASSERT_EQ(help.exit_status, 0) << help.err;
  EXPECT_EQ(help.err, "");
  for (const std::vector<std::string>& asked :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}}) {
    const CliResult result = Run(asked);
    EXPECT_EQ(result.exit_status, 0) << asked[0];
    EXPECT_EQ(result.out, help.out) << asked[0];
  }
  // Every command, every option, every pair's code and every exit status.
  for (const char* command : {"help", "languages", "pairs", "translate", "lookup", "add", "import",
                              "export", "compact"}) {
    // The two leading blanks tie the match to an indented usage line, so a command named in
    // running text does not count.
    EXPECT_NE(help.out.find(std::string("  corvane-cli ") + command), std::string::npos) << command;
  }
  // Each option has to begin an indented line of its own. The last entry ends in a line feed,
  // since a bare -- would otherwise be found at the start of --lang.
  for (const char* option :
       {"--lang CODE", "--reverse", "--alternatives", "--include-source", "--limit", "--keep-lines",
        "--tsv FILE", "--freedict INDEX_FILE", "--replace", "--\n"}) {
    EXPECT_NE(help.out.find(std::string("\n  ") + option), std::string::npos) << option;
  }
  // Pairs begin at language 2 and kLastLanguage is included. The blank before the code keeps ger
  // from being found inside engger.
  for (LanguageId id = 2; id <= kLastLanguage; ++id) {
    std::string code = " ";
    code += PairCodeOf(id);
    EXPECT_NE(help.out.find(code), std::string::npos) << id;
  }
  for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "--version"}) {
    EXPECT_NE(help.out.find(status), std::string::npos) << status;
  }
}

TEST_F(CliHelpTest, TheHelpOfOneCommandNamesItsOptionsOnly) {
  const CliResult help = Run({"help", "lookup"});
  ASSERT_EQ(help.exit_status, 0) << help.err;
  EXPECT_NE(help.out.find("corvane-cli lookup [--lang CODE] [--reverse] TEXT"), std::string::npos);
  EXPECT_NE(help.out.find("  --reverse\n"), std::string::npos);
  EXPECT_EQ(help.out.find("  --tsv"), std::string::npos);
  EXPECT_NE(help.out.find("exit status"), std::string::npos);
  // In the last case --help follows an ordinary argument and still wins: no dictionary has been
  // imported here, so a real look-up would end with status 2.
  for (const std::vector<std::string>& asked : std::vector<std::vector<std::string>>{
           {"lookup", "--help"}, {"lookup", "-h"}, {"lookup", "house", "--help"}}) {
    const CliResult result = Run(asked);
    EXPECT_EQ(result.exit_status, 0) << asked.back();
    EXPECT_EQ(result.out, help.out) << asked.back();
  }
  const CliResult unknown = Run({"help", "frobnicate"});
  EXPECT_EQ(unknown.exit_status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "corvane-cli: no such command: frobnicate; corvane-cli help shows the usage\n");
}

TEST_F(CliHelpTest, VersionIsOneLine) {
  const CliResult result = Run({"--version"});
  EXPECT_EQ(result.exit_status, 0);
  // regex_match has to cover the whole output, so a second line or a missing line feed fails;
  // corvane-cli 1.20.3 and a line feed would pass.
  EXPECT_TRUE(std::regex_match(result.out, std::regex("corvane-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << result.out;
}

// Errors are one line after "corvane-cli:" and say where the usage is.
TEST_F(CliHelpTest, UsageErrorsAreOneLineWithWhereToLook) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Where the message points depends on how far the command line was understood: without a known
  // command it is the general help, after lookup the help of lookup, and for an unknown language
  // the languages listing. --lang with nothing after it and --lang= with an empty value count as
  // the same mistake.
  const std::vector<Case> cases = {
      {{}, "corvane-cli: no command given; corvane-cli help shows the usage\n"},
      {{"frobnicate"},
       "corvane-cli: unknown command frobnicate; corvane-cli help shows the usage\n"},
      {{"lookup", "--bogus", "x"},
       "corvane-cli: unknown option --bogus; corvane-cli help lookup shows the usage\n"},
      {{"lookup", "--lang"},
       "corvane-cli: --lang needs a value; corvane-cli help lookup shows the usage\n"},
      {{"lookup", "--lang=", "x"},
       "corvane-cli: --lang needs a value; corvane-cli help lookup shows the usage\n"},
      {{"lookup", "--reverse=yes", "x"},
       "corvane-cli: --reverse takes no value; corvane-cli help lookup shows the usage\n"},
      {{"lookup", "a", "b"},
       "corvane-cli: lookup takes 1 argument; corvane-cli help lookup shows the usage\n"},
      {{"lookup", "--lang", "Klingon", "x"},
       "corvane-cli: unknown language \"Klingon\": give its code (ger), file code (engger) or "
       "English name (German); corvane-cli languages lists them\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.exit_status, 2) << c.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CliHelpTest, APairIsNamedByItsCodeFileCodeOrEnglishNameInAnyCase) {
  Import("ger", "house\thaus\n");
  for (const char* name : {"ger", "GER", "Ger", "engger", "ENGGER", "German", "german", "GERMAN"}) {
    EXPECT_EQ(Run({"lookup", "--lang", name, "house"}).out, "haus\n") << name;
    EXPECT_EQ(Run({"lookup", std::string("--lang=") + name, "house"}).out, "haus\n") << name;
  }
  // A pair without a dictionary says where it looked and how to get one.
  const CliResult result = Run({"lookup", "--lang", "French", "house"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.err, "corvane-cli: engfre.dic: no such dictionary in " + home_.string() +
                            "; make it with corvane-cli import --lang fre, or with "
                            "scripts/install-dictionaries fre where FreeDict has the pair\n");
}

TEST(LanguageNamesTest, EveryPairByEachOfItsNames) {
  for (LanguageId id = 2; id <= kLastLanguage; ++id) {
    // Rows are numbered one below the languages, so language 2 has row 1.
    const LanguagePair& pair = PairRow(id - 1);
    EXPECT_EQ(LanguageOfUserName(PairCodeOf(id)), id);
    EXPECT_EQ(LanguageOfUserName(pair.file_code), id);
    EXPECT_EQ(LanguageOfUserName(pair.language_name), id);
  }
  // A name has to match whole: engl is too long, germa too short, and neither a .dic ending nor a
  // leading blank is stripped. English itself names no pair, and 0 is the answer for no language.
  for (const char* name : {"", "eng", "English", "engl", "germa", "engger.dic", " ger"}) {
    EXPECT_EQ(LanguageOfUserName(name), 0) << name;
  }
  // ISO codes are looked up apart from the pair codes and can differ from them: German is deu here
  // but ger as a pair.
  EXPECT_EQ(LanguageOfIsoCode("deu"), kGerman);
  EXPECT_EQ(LanguageOfIsoCode("fra"), kFrench);
  EXPECT_EQ(LanguageOfIsoCode("rom"), 0);  // Romany, not Romanian
  EXPECT_TRUE(IsoCodesOf(kEnglish).empty());
  EXPECT_TRUE(IsoCodesOf(10).empty());  // PowerTools
}

TEST_F(CliHelpTest, LanguagesListsEveryPairAndWhichAreInstalled) {
  Import("ger", "house\thaus\n");
  // A file with the right name but the wrong content makes the third state, unusable, beside
  // installed and not installed.
  WriteFileBytes(home_ / "engfre.dic", "not a dictionary");
  const CliResult result = Run({"languages"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  std::vector<std::string> lines;
  for (size_t start = 0; start < result.out.size();) {
    const size_t end = result.out.find('\n', start);
    lines.push_back(result.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], "ger\tengger\tGerman\tinstalled");
  EXPECT_EQ(lines[1], "por\tengpor\tPortuguese\tnot installed");
  EXPECT_EQ(lines[5], "fre\tengfre\tFrench\tunusable");
  EXPECT_EQ(lines[34], "usr\tengusr\tuser\tnot installed");
}

TEST_F(CliHelpTest, OnATerminalListingsHaveAHeaderAndAlignedColumns) {
  Import("ger", "house\thaus\ndog\thund\n");
  Import("rus", "dog\tсобака\n");
  CliResult result = cli_.RunOnTerminal({"pairs"}, Terminal::kStdout);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // A column is as wide as its longest cell plus two blanks, and the last one is not padded:
  // engger.dic has 10 characters, so FILE is filled up to 12, and the heading LANGUAGE with 8
  // makes German take 10.
  EXPECT_EQ(result.out,
            "CODE  FILE        LANGUAGE  ROWS\n"
            "ger   engger.dic  German    2\n"
            "rus   engrus.dic  Russian   1\n");
  // Scripts get what they always got.
  EXPECT_EQ(Run({"pairs"}).out, "engger.dic\tGerman\t2\nengrus.dic\tRussian\t1\n");

  result = cli_.RunOnTerminal({"languages"}, Terminal::kStdout);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // The inner find gives the end of the first line and the outer one the end of the second, so the
  // header and one row are compared. LANGUAGE is 12 wide although German needs less, because the
  // width comes from the whole listing, where Portuguese has 10 letters.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n', result.out.find('\n') + 1) + 1),
            "CODE  FILE    LANGUAGE    DICTIONARY\n"
            "ger   engger  German      installed\n");
}

}  // namespace
}  // namespace corvane
