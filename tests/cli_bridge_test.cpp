// corvane-cli import --bridge: the meanings of a pair ranked through a third language,
// with the real binary, a German pair built in the program folder and small dictd
// dictionaries between German and French.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/dictd_fixture.h"
#include "support/temp_folder.h"
#include "support/wordnet_fixture.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::DictdFixture;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Adds the (headword, definition) entries to `dict` and writes it.
void Fill(DictdFixture& dict, std::initializer_list<std::pair<std::string, std::string>> entries) {
  for (const auto& [headword, definition] : entries) dict.Add(headword, definition);
  dict.Write();
}

class CliBridgeTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // English-German, preferred meanings first.
    WriteFileBytes(folder_ / "german.tsv",
                   "spring\tFr\xC3\xBChling\nspring\tFeder\ncar\tAuto\nvehicle\tFahrzeug\n");
    ASSERT_EQ(
        Run({"import", "--lang", "ger", "--tsv", (folder_ / "german.tsv").string()}).exit_status,
        0);
    // English-French as FreeDict lays it out: the senses in an order of their own.
    Fill(english_french_, {{"00databaseshort", "English - French test dictionary\n"},
                           {"spring",
                            "spring /x/\n1. \xC3\xA9maner, sortir de\n2. fontaine, source\n"
                            "3. printemps\n4. ressort\n"},
                           {"car", "car /x/\nauto, voiture\n"},
                           {"vehicle", "vehicle /x/\nv\xC3\xA9hicule, voiture\n"}});
    Fill(french_english_, {{"00databaseshort", "French - English test dictionary\n"},
                           {"printemps", "printemps /x/ <n, masc>\nspring, springtime\n"},
                           {"\xC3\xA9maner", "\xC3\xA9maner /x/ <vt>\nspring, well up\n"},
                           {"voiture", "voiture /x/ <n, fem>\nvehicle, car\n"}});
    Fill(german_french_, {{"00databaseshort", "German - French test dictionary\n"},
                          {"Fr\xC3\xBChling", "Fr\xC3\xBChling /x/ <n, masc>\nprintemps\n"},
                          {"Auto", "Auto /x/ <n, neut>\nvoiture, auto\n"}});
    Fill(french_german_, {{"00databaseshort", "French - German test dictionary\n"},
                          {"printemps", "printemps /x/ <n, masc>\nFr\xC3\xBChling, Lenz\nSaison\n"},
                          {"voiture", "voiture /x/ <n, fem>\n1. Fuhrwerk\n2. Auto, Wagen\n"}});
  }

  // Imports English-French anew from `english_french` and `french_english`, through German
  // by `german_french` and `french_german`, filling the texts it lacks, with WordNet's files
  // in the test folder (WriteWordNetFiles) and, when `forms`, the English forms.
  CliResult ImportFrenchFilled(const DictdFixture& english_french,
                               const DictdFixture& french_english,
                               const DictdFixture& german_french, const DictdFixture& french_german,
                               bool forms) {
    std::vector<std::string> arguments = {"import",
                                          "--lang",
                                          "fre",
                                          "--freedict",
                                          english_french.IndexPath(),
                                          "--freedict",
                                          french_english.IndexPath(),
                                          "--bridge",
                                          (home_ / "engger.dic").string(),
                                          "--bridge-freedict",
                                          german_french.IndexPath(),
                                          "--bridge-freedict",
                                          french_german.IndexPath(),
                                          "--bridge-fill",
                                          "--wordnet",
                                          (folder_ / "cntlist.rev").string(),
                                          "--replace"};
    if (forms) arguments.push_back("--english-forms");
    return Run(arguments);
  }

  // Imports English-French anew, through German when `bridged`, with more options.
  CliResult ImportFrench(bool bridged, const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments = {"import",
                                          "--lang",
                                          "fre",
                                          "--freedict",
                                          english_french_.IndexPath(),
                                          "--freedict",
                                          french_english_.IndexPath()};
    if (bridged) {
      arguments.insert(arguments.end(), {"--bridge", (home_ / "engger.dic").string(),
                                         "--bridge-freedict", german_french_.IndexPath(),
                                         "--bridge-freedict", french_german_.IndexPath()});
    }
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(arguments);
  }
  std::string Lookup(const std::string& text, bool reverse = false) {
    std::vector<std::string> arguments = {"lookup", "--lang", "fre"};
    if (reverse) arguments.push_back("--reverse");
    arguments.push_back(text);
    return Run(arguments).out;
  }

  DictdFixture english_french_{"freedict-eng-fra"};
  DictdFixture french_english_{"freedict-fra-eng"};
  DictdFixture german_french_{"freedict-deu-fra"};
  DictdFixture french_german_{"freedict-fra-deu"};
};

TEST_F(CliBridgeTest, TheMeaningTheThirdLanguageLeadsToComesFirst) {
  CliResult result = ImportFrench(false, {"--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  const std::string spring_alone = Lookup("spring");
  EXPECT_EQ(spring_alone.substr(0, spring_alone.find('\n')), "\xC3\xA9maner");
  EXPECT_EQ(Lookup("voiture", true).substr(0, 8), "vehicle\n");

  result = ImportFrench(true, {"--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // «vehicle» leads nowhere: «Fahrzeug» is not in the German-French dictionaries.
  EXPECT_NE(result.out.find("ranked through engger.dic: 2 English texts lead on; "
                            "freedict-deu-fra.index, freedict-fra-deu.index: "),
            std::string::npos)
      << result.out;
  // «spring» -> «Frühling» -> «printemps»; the others keep their order after it.
  const std::string spring = Lookup("spring");
  EXPECT_EQ(spring.substr(0, spring.find('\n')), "printemps");
  EXPECT_EQ(Lookup("car").substr(0, 8), "voiture\n");
  // From French too: «voiture» -> «Auto» is the German of «car», not of «vehicle».
  EXPECT_EQ(Lookup("voiture", true).substr(0, 4), "car\n");
  // A text the third language says nothing of keeps the pair's own order.
  EXPECT_EQ(Lookup("\xC3\xA9maner", true), "spring\nwell up\n");
}

// --bridge-meanings N: each English text's first N meanings in the third language lead
// on, three without it. German's «Frühling» is fourth here: only with four does
// «spring» -> «Frühling» -> «printemps» rank French.
TEST_F(CliBridgeTest, BridgeMeaningsSetsHowManyFirstMeaningsLeadOn) {
  WriteFileBytes(folder_ / "german4.tsv",
                 "spring\tFeder\nspring\tSprung\nspring\tQuelle\nspring\tFr\xC3\xBChling\n");
  ASSERT_EQ(
      Run({"import", "--lang", "ger", "--tsv", (folder_ / "german4.tsv").string(), "--replace"})
          .exit_status,
      0);
  auto first_of_spring = [&] {
    const std::string spring = Lookup("spring");
    return spring.substr(0, spring.find('\n'));
  };
  CliResult result = ImportFrench(true, {"--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(first_of_spring(), "\xC3\xA9maner");
  result = ImportFrench(true, {"--bridge-meanings", "4", "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(first_of_spring(), "printemps");
  result = ImportFrench(true, {"--bridge-meanings=3", "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(first_of_spring(), "\xC3\xA9maner");

  // Refused before anything is read: a count out of range or not a number, and one
  // without a third language.
  for (const std::string& count : {"0", "10", "four", ""}) {
    result = ImportFrench(true, {"--bridge-meanings", count, "--replace"});
    EXPECT_EQ(result.exit_status, 2) << count;
    EXPECT_NE(result.err.find(count.empty() ? "--bridge-meanings needs a value"
                                            : "--bridge-meanings takes a number from 1 to 9"),
              std::string::npos)
        << result.err;
  }
  EXPECT_EQ(first_of_spring(), "\xC3\xA9maner");
  result = ImportFrench(false, {"--bridge-meanings", "4"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("needs one"), std::string::npos) << result.err;
}

// Two third languages count together: where German alone means «ressort» (its first
// meaning of «spring» is «Feder»), Spanish's «primavera» leads to «printemps», which
// German reaches too, from its second meaning.
TEST_F(CliBridgeTest, SeveralThirdLanguagesCountTogether) {
  WriteFileBytes(folder_ / "german2.tsv", "spring\tFeder\nspring\tFr\xC3\xBChling\n");
  WriteFileBytes(folder_ / "spanish.tsv", "spring\tprimavera\n");
  ASSERT_EQ(
      Run({"import", "--lang", "ger", "--tsv", (folder_ / "german2.tsv").string(), "--replace"})
          .exit_status,
      0);
  ASSERT_EQ(
      Run({"import", "--lang", "spa", "--tsv", (folder_ / "spanish.tsv").string()}).exit_status, 0);
  DictdFixture english_french("freedict-eng-fra");
  Fill(english_french, {{"spring", "spring /x/\nressort, printemps\n"}});
  DictdFixture french_english("freedict-fra-eng");
  Fill(french_english,
       {{"printemps", "printemps /x/\nspring\n"}, {"ressort", "ressort /x/\nspring\n"}});
  DictdFixture german_french("freedict-deu-fra");
  Fill(german_french, {{"feder", "Feder /x/\nressort\n"},
                       {"fr\xC3\xBChling", "Fr\xC3\xBChling /x/\nprintemps\n"}});
  DictdFixture french_german("freedict-fra-deu");
  Fill(french_german,
       {{"ressort", "ressort /x/\nFeder\n"}, {"printemps", "printemps /x/\nFr\xC3\xBChling\n"}});
  DictdFixture spanish_french("freedict-spa-fra");
  Fill(spanish_french, {{"primavera", "primavera /x/\nprintemps\n"}});
  DictdFixture french_spanish("freedict-fra-spa");
  Fill(french_spanish, {{"printemps", "printemps /x/\nprimavera\n"}});
  auto first_meaning = [&](const std::vector<std::string>& bridges) {
    std::vector<std::string> arguments = {"import",     "--lang",
                                          "fre",        "--replace",
                                          "--freedict", english_french.IndexPath(),
                                          "--freedict", french_english.IndexPath()};
    arguments.insert(arguments.end(), bridges.begin(), bridges.end());
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    const std::string meanings = Lookup("spring");
    return meanings.substr(0, meanings.find('\n'));
  };
  const std::vector<std::string> through_german = {
      "--bridge",          (home_ / "engger.dic").string(),
      "--bridge-freedict", german_french.IndexPath(),
      "--bridge-freedict", french_german.IndexPath()};
  EXPECT_EQ(first_meaning(through_german), "ressort");
  // The Spanish dictionaries go to the Spanish pair whatever the order given.
  std::vector<std::string> through_both = {"--bridge-freedict", spanish_french.IndexPath(),
                                           "--bridge",          (home_ / "engspa.dic").string(),
                                           "--bridge-freedict", french_spanish.IndexPath()};
  through_both.insert(through_both.end(), through_german.begin(), through_german.end());
  EXPECT_EQ(first_meaning(through_both), "printemps");

  // Each third language needs a dictionary of its own between it and French.
  CliResult result =
      Run({"import", "--lang", "fre", "--freedict", english_french.IndexPath(), "--bridge",
           (home_ / "engspa.dic").string(), "--bridge", (home_ / "engger.dic").string(),
           "--bridge-freedict", german_french.IndexPath()});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find((home_ / "engspa.dic").string() + ": no --bridge-freedict"),
            std::string::npos)
      << result.err;
}

// The user's preferred meaning stays first when the pair is imported again.
TEST_F(CliBridgeTest, ImportingAgainThroughTheThirdLanguageKeepsTheUsersChoice) {
  ASSERT_EQ(ImportFrench(true, {"--replace"}).exit_status, 0);
  ASSERT_EQ(Run({"add", "--lang", "fre", "spring", "source"}).exit_status, 0);
  CliResult result = ImportFrench(true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  const std::string spring = Lookup("spring");
  EXPECT_EQ(spring.substr(0, spring.find('\n')), "source");
}

// With --bridge-fill an English text the FreeDict dictionaries lack gets the meanings the
// third language leads to; a text they have, or one the dictionary holds, gets none.
TEST_F(CliBridgeTest, EnglishTextsThePairLacksGetTheMeaningsTheThirdLanguageLeadsTo) {
  WriteFileBytes(folder_ / "german-more.tsv",
                 "hot\thei\xC3\x9F\nhot\tscharf\ncar\tWagen\nlazy\tfaul\n");
  ASSERT_EQ(
      Run({"import", "--lang", "ger", "--tsv", (folder_ / "german-more.tsv").string()}).exit_status,
      0);
  DictdFixture german_french("freedict-deu-fra");
  Fill(german_french, {{"hei\xC3\x9F", "hei\xC3\x9F /x/ <adj>\nchaud, br\xC3\xBBlant\n"},
                       {"scharf", "scharf /x/ <adj>\ntranchant\n"},
                       {"Wagen", "Wagen /x/ <n, masc>\nwagon\n"},
                       {"faul", "faul /x/ <adj>\n1. pourri\n2. paresseux\n"},
                       {"Fr\xC3\xBChling", "Fr\xC3\xBChling /x/ <n, masc>\nprintemps\n"}});
  DictdFixture french_german("freedict-fra-deu");
  Fill(french_german, {{"chaud", "chaud /x/ <adj>\nhei\xC3\x9F, warm\n"},
                       {"br\xC3\xBBlant", "br\xC3\xBBlant /x/ <adj>\nhei\xC3\x9F\n"},
                       {"pourri", "pourri /x/ <adj>\nfaul\n"}});
  // Through these German-French dictionaries instead of the fixture's.
  auto import_french = [&](std::vector<std::string> more) {
    more.insert(more.begin(),
                {"--bridge", (home_ / "engger.dic").string(), "--bridge-freedict",
                 german_french.IndexPath(), "--bridge-freedict", french_german.IndexPath()});
    return ImportFrench(false, more);
  };

  CliResult result = import_french({"--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Run({"lookup", "--lang", "fre", "hot"}).exit_status, 1);

  result = import_french({"--bridge-fill", "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // «hot» -> «heiß» -> «chaud», «brûlant» (one place further). Farther ways are left
  // out: «scharf», «hot»'s second meaning, to «tranchant», which the French-German
  // dictionary does not give back; «faul»'s second sense «paresseux» likewise.
  EXPECT_NE(result.out.find("through the third languages: 3 meanings of 2 English texts the "
                            "FreeDict dictionaries lack, 0 that 3 of them agree on for 0 "
                            "texts they have\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("hot"), "chaud\nbr\xC3\xBBlant\n");
  EXPECT_EQ(Lookup("lazy"), "pourri\n");
  EXPECT_EQ(Lookup("chaud", true), "hot\n");
  // A text FreeDict has keeps its own meanings only: no «wagon» for «car».
  EXPECT_EQ(Lookup("car").find("wagon"), std::string::npos) << Lookup("car");
  const std::string spring = Lookup("spring");
  EXPECT_EQ(std::count(spring.begin(), spring.end(), '\n'), 6) << spring;

  // Importing again adds nothing to the texts the dictionary holds: the user's preferred
  // meaning of «hot» stays first, «lazy»'s meanings are not given twice.
  ASSERT_EQ(Run({"add", "--lang", "fre", "hot", "torride"}).exit_status, 0);
  result = import_french({"--bridge-fill"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("through the third languages: 0 meanings of 0 English texts"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("hot"), "torride\nchaud\nbr\xC3\xBBlant\n");
  EXPECT_EQ(Lookup("lazy"), "pourri\n");

  // Without a third language there is nothing to fill with.
  result =
      Run({"import", "--lang", "fre", "--freedict", english_french_.IndexPath(), "--bridge-fill"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("--bridge-fill"), std::string::npos) << result.err;
}

// With --english-forms as well, the plural of a noun the pair gives gets the noun's
// meanings, not those a third language leads to from it: «books» -> «Bucht» (a slip of
// the German pair) -> «baie» is not taken, «book»'s «livre» is, in the plural.
TEST_F(CliBridgeTest, APluralTakesItsNounsMeaningsBeforeTheThirdLanguages) {
  WriteFileBytes(folder_ / "german-books.tsv", "books\tBucht\nbook\tBuch\n");
  ASSERT_EQ(Run({"import", "--lang", "ger", "--tsv", (folder_ / "german-books.tsv").string()})
                .exit_status,
            0);
  DictdFixture german_french("freedict-deu-fra");
  Fill(german_french, {{"Bucht", "Bucht /x/ <n, fem>\nbaie\n"}});
  DictdFixture french_german("freedict-fra-deu");
  Fill(french_german, {{"baie", "baie /x/ <n, fem>\nBucht\n"}});
  DictdFixture english_french("freedict-eng-fra");
  Fill(english_french, {{"book", "book /x/\nlivre\n"}});
  DictdFixture french_english("freedict-fra-eng");
  Fill(french_english, {{"livre", "livre /x/ <n, masc>\nbook\n"}});
  testing::WordNetFiles wordnet;
  wordnet.counts = "book%1:10:00:: 1 100\n";
  wordnet.nouns = "book n 11 6 @ ~ #m #p %p + 11 5 06410904  \n";
  wordnet.verbs = "book v 4 2 @ ~ 4 1 02286204  \n";
  testing::WriteWordNetFiles(folder_.path(), wordnet);
  auto import = [&](bool forms) {
    return ImportFrenchFilled(english_french, french_english, german_french, french_german, forms);
  };
  CliResult result = import(false);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("books"), "baie\n");  // without the forms, what German leads to
  result = import(true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("books"), "livres\n");
  EXPECT_EQ(Lookup("book"), "livre\n");
}

// German writes its nouns with a capital: «cowardly» -> «feige» leads through German-French's
// adjective «feige» to «lâche», not through its noun «Feige» to «figue», where WordNet's
// index says «cowardly» is no noun.
TEST_F(CliBridgeTest, AWordThatIsNoNounDoesNotGoThroughAGermanNoun) {
  WriteFileBytes(folder_ / "german-coward.tsv", "cowardly\tfeige\n");
  ASSERT_EQ(Run({"import", "--lang", "ger", "--tsv", (folder_ / "german-coward.tsv").string()})
                .exit_status,
            0);
  DictdFixture german_french("freedict-deu-fra");
  Fill(german_french, {{"Feige", "Feige /x/ <n, fem>\nfigue\n"},
                       {"feige",
                        "feige /x/ <adj>\nl\xC3\xA2"
                        "che\n"}});
  DictdFixture french_german("freedict-fra-deu");
  Fill(french_german, {{"figue", "figue /x/ <n, fem>\nFeige\n"},
                       {"l\xC3\xA2"
                        "che",
                        "l\xC3\xA2"
                        "che /x/ <adj>\nfeige\n"}});
  testing::WordNetFiles wordnet;
  wordnet.adjectives = "cowardly a 1 1 & 1 0 00264776  \n";
  testing::WriteWordNetFiles(folder_.path(), wordnet);
  auto import = [&](bool forms) {
    return ImportFrenchFilled(english_french_, french_english_, german_french, french_german,
                              forms);
  };
  CliResult result = import(false);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // Without WordNet's index the two are one text «feige».
  EXPECT_NE(Lookup("cowardly").find("figue"), std::string::npos) << Lookup("cowardly");
  result = import(true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("cowardly"),
            "l\xC3\xA2"
            "che\n");
}

// With --bridge-fill a text FreeDict has gets a meaning it lacks when three third
// languages lead to it alike, through dictionaries of both directions or of one («gem»);
// two are not enough. Of several third languages, two must
// lead from a text FreeDict lacks for it to get meanings.
TEST_F(CliBridgeTest, AMeaningThreeThirdLanguagesAgreeOnIsAdded) {
  WriteFileBytes(folder_ / "german-crown.tsv",
                 "crown\tKrone\norb\tReichsapfel\ntiara\tDiadem\njewel\tJuwel\ngem\tEdelstein\n");
  WriteFileBytes(folder_ / "spanish.tsv",
                 "crown\tcorona\ntiara\tdiadema\njewel\tjoya\ngem\tgema\n");
  WriteFileBytes(folder_ / "italian.tsv", "crown\tcorona\ngem\tgemma\n");
  for (const auto& [code, file] : {std::pair<std::string, std::string>{"ger", "german-crown.tsv"},
                                   {"spa", "spanish.tsv"},
                                   {"ita", "italian.tsv"}}) {
    ASSERT_EQ(Run({"import", "--lang", code, "--tsv", (folder_ / file).string()}).exit_status, 0);
  }
  DictdFixture english_french("freedict-eng-fra");
  Fill(english_french, {{"crown", "crown /x/\ncouronner\n"}, {"gem", "gem /x/\ngemme\n"}});
  DictdFixture french_english("freedict-fra-eng");
  Fill(french_english, {{"couronner", "couronner /x/ <v>\ncrown\n"}});
  std::vector<std::unique_ptr<DictdFixture>> between;
  std::vector<std::string> bridges;
  for (const auto& [code, third, word] :
       {std::tuple<std::string, std::string, std::string>{"ger", "deu", "Krone"},
        {"spa", "spa", "corona"},
        {"ita", "ita", "corona"}}) {
    between.push_back(std::make_unique<DictdFixture>("freedict-" + third + "-fra"));
    Fill(*between.back(), {{word, word + " /x/\ncouronne\n"},
                           {"Reichsapfel", "Reichsapfel /x/\nglobe\n"},
                           {"Diadem", "Diadem /x/\ndiad\xC3\xA8me\n"},
                           {"diadema", "diadema /x/\ndiad\xC3\xA8me\n"},
                           {"Juwel", "Juwel /x/\nbijou\n"},
                           {"joya", "joya /x/\nbijou\n"},
                           {"Edelstein",
                            "Edelstein /x/\npierre pr\xC3\xA9"
                            "cieuse\n"},
                           {"gema",
                            "gema /x/\npierre pr\xC3\xA9"
                            "cieuse\n"},
                           {"gemma",
                            "gemma /x/\npierre pr\xC3\xA9"
                            "cieuse\n"}});
    bridges.insert(bridges.end(), {"--bridge", (home_ / ("eng" + code + ".dic")).string(),
                                   "--bridge-freedict", between.back()->IndexPath()});
    between.push_back(std::make_unique<DictdFixture>("freedict-fra-" + third));
    Fill(*between.back(), {{"couronne", "couronne /x/\n" + word + "\n"},
                           {"globe", "globe /x/\nReichsapfel\n"},
                           {"diad\xC3\xA8me", "diad\xC3\xA8me /x/\nDiadem, diadema\n"}});
    bridges.insert(bridges.end(), {"--bridge-freedict", between.back()->IndexPath()});
  }
  auto import_through = [&](size_t thirds, bool replace = true) {
    std::vector<std::string> arguments = {"import",     "--lang",
                                          "fre",        "--bridge-fill",
                                          "--freedict", english_french.IndexPath(),
                                          "--freedict", french_english.IndexPath()};
    if (replace) arguments.push_back("--replace");
    // Each third language's options: its pair and its two dictionaries with French.
    arguments.insert(arguments.end(), bridges.begin(),
                     bridges.begin() + static_cast<std::ptrdiff_t>(6 * thirds));
    return Run(arguments);
  };

  CliResult result = import_through(2);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("crown"), "couronner\n");
  EXPECT_EQ(Lookup("gem"), "gemme\n");

  result = import_through(3);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find(", 2 that 3 of them agree on for 2 texts they have\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("crown"), "couronne\ncouronner\n");
  // No French dictionary gives «gem» back from «pierre précieuse»: the pair's own
  // meaning stays first.
  EXPECT_EQ(Lookup("gem"),
            "gemme\npierre pr\xC3\xA9"
            "cieuse\n");
  EXPECT_EQ(Lookup("couronne", true), "crown\n");
  // «orb»: German alone leads from it; «tiara»: German and Spanish.
  EXPECT_EQ(Run({"lookup", "--lang", "fre", "orb"}).exit_status, 1);
  EXPECT_EQ(Lookup("tiara"), "diad\xC3\xA8me\n");
  // «jewel»: no French dictionary gives «bijou» back, but German and Spanish both lead
  // to it; through German alone that is not enough.
  EXPECT_EQ(Lookup("jewel"), "bijou\n");
  EXPECT_NE(result.out.find("through the third languages: 2 meanings of 2 English texts"),
            std::string::npos)
      << result.out;
  ASSERT_EQ(import_through(2).exit_status, 0);
  EXPECT_EQ(Lookup("jewel"), "bijou\n");
  ASSERT_EQ(import_through(1).exit_status, 0);
  EXPECT_EQ(Run({"lookup", "--lang", "fre", "jewel"}).exit_status, 1);

  // Importing again keeps the user's preferred meaning first and adds the agreed one
  // once, after it.
  ASSERT_EQ(import_through(3).exit_status, 0);
  ASSERT_EQ(Run({"add", "--lang", "fre", "crown", "diad\xC3\xA8me"}).exit_status, 0);
  result = import_through(3, false);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("crown"), "diad\xC3\xA8me\ncouronne\ncouronner\n");
}

// What cannot serve as the third language is refused by name before the pair's
// dictionary is touched.
TEST_F(CliBridgeTest, AThirdLanguageThatCannotServeIsRefusedByName) {
  ASSERT_EQ(ImportFrench(false, {"--replace"}).exit_status, 0);
  const std::filesystem::path french = home_ / "engfre.dic";
  const std::string before = ReadFileBytes(french);
  DictdFixture german_italian("freedict-deu-ita");
  Fill(german_italian, {{"auto", "Auto /x/\nauto\n"}});
  WriteFileBytes(home_ / "notes.dic", "not a dictionary");
  const std::string german = (home_ / "engger.dic").string();
  struct Case {
    std::string name;
    std::vector<std::string> options;
    int exit_status;
    std::string named;  // in the error
  };
  const std::vector<Case> cases = {
      {"a file of no pair",
       {"--bridge", (home_ / "notes.dic").string(), "--bridge-freedict",
        german_french_.IndexPath()},
       2,
       (home_ / "notes.dic").string()},
      {"the pair's own dictionary",
       {"--bridge", french.string(), "--bridge-freedict", german_french_.IndexPath()},
       2,
       french.string()},
      {"a missing dictionary",
       {"--bridge", (folder_ / "elsewhere" / "engger.dic").string(), "--bridge-freedict",
        german_french_.IndexPath()},
       2,
       (folder_ / "elsewhere" / "engger.dic").string()},
      {"a dictionary of other languages",
       {"--bridge", german, "--bridge-freedict", german_italian.IndexPath()},
       2,
       german_italian.IndexPath()},
      {"a missing dictd file",
       {"--bridge", german, "--bridge-freedict", (folder_ / "freedict-deu-fra.index").string()},
       2,
       (folder_ / "freedict-deu-fra.index").string()},
      {"no dictd dictionary", {"--bridge", german}, 2, "--bridge-freedict"},
      {"no dictionary", {"--bridge-freedict", german_french_.IndexPath()}, 2, "--bridge"},
  };
  for (const Case& c : cases) {
    for (bool replace : {false, true}) {
      std::vector<std::string> options = c.options;
      if (replace) options.push_back("--replace");
      CliResult result = ImportFrench(false, options);
      EXPECT_EQ(result.exit_status, c.exit_status) << c.name;
      EXPECT_NE(result.err.find(c.named), std::string::npos) << c.name << ": " << result.err;
      EXPECT_EQ(result.out, "") << c.name;
      EXPECT_EQ(ReadFileBytes(french), before) << c.name;
    }
  }
  // A TSV import keeps its own order: a bridge has nothing to rank.
  WriteFileBytes(folder_ / "french.tsv", "cat\tchat\n");
  CliResult result = Run({"import", "--lang", "fre", "--tsv", (folder_ / "french.tsv").string(),
                          "--bridge", german, "--bridge-freedict", german_french_.IndexPath()});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(ReadFileBytes(french), before);
}

}  // namespace
}  // namespace corvane
