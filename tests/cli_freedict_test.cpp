// corvane-cli import --freedict end to end: small dictd dictionaries written here,
// imported by the real binary into a program folder of its own, then looked up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

// Adds each headword's entry (its index search form, its definition).
void AddEntries(DictdFixture& dict,
                const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [headword, entry] : entries) dict.Add(headword, entry);
}

// English into German in the layout of FreeDict's converter: pronunciations, tags,
// labels, examples and cross references around the translations.
void FillEnglishGerman(DictdFixture& dict) {
  dict.Add("00databaseshort", "English - German test dictionary\n");
  dict.Add("123trichloropropane",
           "1,2,3-trichloropropane /w\xCB\x88\xC9\x92n/\n1,2,3-Trichlorpropan <neut> [chem.]\n");
  dict.Add("alpha",
           "alpha /\xCB\x88\x61lf\xC9\x99/\n\xCE\xB1-Teilchen <neut> [phys.], Alpha <neut>\n");
  dict.Add("cat",
           "cat /k\xCB\x88\x61t/\nKatze <fem>, eine Katze die viel l\xC3\xA4nger ist als "
           "f\xC3\xBCnfzig Zeichen und mehr <fem>\n see: {cats}\n");
  // The index keeps headwords that differ only in case together, in no useful order.
  dict.Add("house", "House /h\xCB\x88\x61\xCA\x8As/\nUnterhaus <neut> [pol.], Haus <neut>\n");
  dict.Add("house", "house /h\xCB\x88\x61\xCA\x8As/\nGeschlecht <neut>, Familie <fem>\n");
  dict.Add("house",
           "house /h\xCB\x88\x61\xCA\x8As/\nHaus <neut>\n"
           "      \"build a house\"  - ein Haus bauen\n"
           "      \"stay in the house\"  - im Haus bleiben\n");
  dict.Add("it", "IT /\xCB\x8C\x61\xC9\xAAt\xCB\x88i\xCB\x90/\nInformationstechnik <fem>\n");
  dict.Add("it", "it /\xCB\x88\xC9\xAAt/\nes <pron>\n");
  dict.Add("new york", "New York /nju\xCB\x90 j\xCB\x88\xC9\x94\xCB\x90k/\nNew York [geogr.]\n");
  dict.Add("of course",
           "of course /\xC9\x92v k\xCB\x88\xC9\x94\xCB\x90s/\nnat\xC3\xBC"
           "rlich, selbstverst\xC3\xA4ndlich\n");
  dict.Add("the quick brown fox jumps over the lazy dog and runs off",
           "the quick brown fox jumps over the lazy dog and runs off /x/\n"
           "der schnelle Fuchs\n");
}

// German into English: partly the same pairs again.
void FillGermanEnglish(DictdFixture& dict) {
  dict.Add("00databaseshort", "German - English test dictionary\n");
  dict.Add("123trichlorpropan", "1,2,3-Trichlorpropan\n1,2,3-trichloropropane [chem.]\n");
  dict.Add("haus", "Haus /ha\xCA\x8As/\nhouse <n>, home <n>\n");
  dict.Add("heim", "Heim /ha\xC9\xAAm/\nhome, house\n");
  dict.Add("hund", "Hund /h\xCA\x8Ant/\ndog\n");
  dict.Add("katze", "Katze /k\x61ts\xC9\x99/\ncat\n");
}

class CliFreedictTest : public CliTest {
 protected:
  std::string Lookup(const std::string& text, bool reverse = false) {
    std::vector<std::string> arguments = {"lookup", "--lang", "ger"};
    if (reverse) arguments.push_back("--reverse");
    arguments.push_back(text);
    return Run(arguments).out;
  }
  CliResult Import(const DictdFixture& dict, bool replace = false) {
    std::vector<std::string> arguments = {"import", "--lang", "ger", "--freedict",
                                          dict.IndexPath()};
    if (replace) arguments.push_back("--replace");
    return Run(arguments);
  }
  // Imports both directions of the pair into one dictionary, English-German first.
  CliResult ImportBoth(const DictdFixture& english_german, const DictdFixture& german_english,
                       bool replace = true) {
    std::vector<std::string> arguments = {"import",
                                          "--lang",
                                          "ger",
                                          "--freedict",
                                          english_german.IndexPath(),
                                          "--freedict",
                                          german_english.IndexPath()};
    if (replace) arguments.push_back("--replace");
    return Run(arguments);
  }
  // The first line of the output: the rows stored and skipped.
  static std::string RowReport(const CliResult& result) {
    return result.out.substr(0, result.out.find('\n'));
  }
};

TEST_F(CliFreedictTest, BothDirectionsFeedOneDictionaryWithEnglishAsSource) {
  DictdFixture english_german("freedict-eng-deu");
  FillEnglishGerman(english_german);
  english_german.Write();
  CliResult result = Import(english_german, true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(RowReport(result),
            "stored 12 rows; skipped 4: 0 empty, 2 longer than 50 characters, 0 with a control "
            "character, 1 with a character the code page cannot hold, 1 already in the dictionary "
            "(first: text \"\xCE\xB1-Teilchen\" has a character (\xCE\xB1) that "
            "windows-1252 cannot hold)");
  EXPECT_EQ(result.out.substr(result.out.find('\n') + 1),
            "read freedict-eng-deu.index: 12 index lines, 10 headwords with 16 translations; "
            "entries left out: 1 about the dictionary, 0 with a headword of symbols only, 0 "
            "without a translation, 0 not in UTF-8\n");

  // Ranks follow the dictionary: the sense with examples first, the small-letter headword
  // before the capitalised one, whose repeated «Haus» is stored once.
  EXPECT_EQ(Lookup("house"), "haus\ngeschlecht\nfamilie\nunterhaus\n");
  EXPECT_EQ(Lookup("it"), "es\ninformationstechnik\n");
  EXPECT_EQ(Lookup("cat"), "katze\n");
  EXPECT_EQ(Lookup("alpha"), "alpha\n");
  EXPECT_EQ(Lookup("1,2,3-trichloropropane"), "1,2,3-trichlorpropan\n");

  // Multi-word headwords are phrases: looked up whole, and the longest match translates.
  EXPECT_EQ(Lookup("New York"), "new york\n");
  EXPECT_EQ(Lookup("of course"), "nat\xC3\xBCrlich\nselbstverst\xC3\xA4ndlich\n");
  WriteFileBytes(folder_ / "text.txt", "of course the house");
  result = Run({"translate", "--lang", "ger", (folder_ / "text.txt").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("nat\xC3\xBCrlich"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("haus"), std::string::npos) << result.out;

  DictdFixture german_english("freedict-deu-eng");
  FillGermanEnglish(german_english);
  german_english.Write();
  result = Import(german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(RowReport(result),
            "stored 4 rows; skipped 3: 0 empty, 0 longer than 50 characters, 0 with a control "
            "character, 0 with a character the code page cannot hold, 3 already in the dictionary");

  // The English translations are the source side; the ranks go on after the stored ones.
  // «heim» gives «home» first, «haus» only second.
  EXPECT_EQ(Lookup("house"), "haus\ngeschlecht\nfamilie\nunterhaus\nheim\n");
  EXPECT_EQ(Lookup("home"), "heim\nhaus\n");
  EXPECT_EQ(Lookup("dog"), "hund\n");
  EXPECT_EQ(Lookup("cat"), "katze\n");
  EXPECT_EQ(Lookup("haus", true), "house\nhome\n");
  EXPECT_EQ(Lookup("heim", true), "home\nhouse\n");
  // A comma between digits is part of the name, not a list of translations.
  EXPECT_EQ(Lookup("1,2,3-trichlorpropan", true), "1,2,3-trichloropropane\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "2"}).exit_status, 1);
  EXPECT_EQ(Run({"pairs"}).out, "engger.dic\tGerman\t16\n");
}

// Both directions in one import: a meaning that the other direction translates back to
// the text comes first, and a headword stays the phrase it is.
TEST_F(CliFreedictTest, BothDirectionsAtOnceRankByBackTranslation) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("00databaseshort", "English - German test dictionary\n");
  english_german.Add("feather", "feather /x/\nFeder <fem>\n");
  english_german.Add("so to speak", "so to speak /x/ <adv>\ngleichsam <adv>, sozusagen <adv>\n");
  english_german.Add("speak", "speak /x/ <v>\naussagen <v>, sprechen <v>\n");
  english_german.Add("spring", "spring /x/\nFeder <fem> [techn.]\n");
  english_german.Add("spring", "spring /x/\nFr\xC3\xBChling <masc>\n");
  english_german.Add("the", "the /x/ <art>\nder, die, das <art>\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("das", "das /x/ <pron>\nin such a way that <conj>\n");
  german_english.Add("das", "das /x/ <art>\nthe <art>\n");
  german_english.Add("feder", "Feder /x/ <fem, n, sg>\nfeather <n>, quill <n>\n");
  german_english.Add("feder", "Feder /x/ <fem, n, sg>\n [techn.] spring <n>\n");
  german_english.Add("frühling", "Fr\xC3\xBChling /x/ <masc, n, sg>\nspring <n>\n");
  german_english.Add("gleichsam", "gleichsam /x/ <adv>\nquasi <adv>, so to speak <adv>\n");
  german_english.Add("sprechen", "sprechen /x/ <v>\nspeak <v>, talk <v>\n");
  german_english.Write();

  CliResult result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("spring"), "fr\xC3\xBChling\nfeder\n");
  EXPECT_EQ(Lookup("speak"), "sprechen\naussagen\n");
  EXPECT_EQ(Lookup("so to speak"), "gleichsam\nsozusagen\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "--", "to speak"}).exit_status, 1);
  EXPECT_EQ(Lookup("das", true), "the\nin such a way that\n");
  // A word before a phrase for a one-word text; the phrase stays whole.
  EXPECT_EQ(Lookup("gleichsam", true), "quasi\nso to speak\n");
  // «quill» is not translated back at all.
  EXPECT_EQ(Lookup("feder", true), "feather\nspring\nquill\n");

  // Importing again keeps the meaning the user made preferred first.
  ASSERT_EQ(Run({"add", "--lang", "ger", "spring", "feder"}).exit_status, 0);
  ASSERT_EQ(Run({"add", "--lang", "ger", "spring", "sprungfeder"}).exit_status, 0);
  result = ImportBoth(english_german, german_english, false);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("spring"), "sprungfeder\nfeder\nfr\xC3\xBChling\n");
}

// Dictionaries that give the translations of a sense in alphabetical order put a rare word
// before a common one; the common one stands in many of the pair's phrases.
TEST_F(CliFreedictTest, AWordManyPhrasesHoldBeforeARareOneGivenFirst) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("00databaseshort", "English - German test dictionary\n");
  english_german.Add("mountain", "mountain /x/\nAlp <fem>, Berg <masc>\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("alp", "Alp /x/ <fem, n, sg>\nmountain pasture <n>, mountain <n>\n");
  german_english.Add("berg", "Berg /x/ <masc, n, sg>\nmountain <n>, hill <n>\n");
  german_english.Write();
  CliResult result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("mountain"), "alp\nberg\n");

  // The same with phrases of «Berg» in the German-English dictionary.
  german_english.Add("berg und tal", "Berg und Tal /x/\nhill and dale\n");
  german_english.Add("den berg hinauf", "den Berg hinauf /x/\nuphill\n");
  german_english.Add(
      "\xC3\xBC"
      "ber den berg sein",
      "\xC3\xBC"
      "ber den Berg sein /x/\nbe out of the woods\n");
  german_english.Add("hinter dem berg halten",
                     "hinter dem Berg halten /x/\nkeep one's cards close to one's chest\n");
  german_english.Add("vor dem berg", "vor dem Berg /x/\nat the foot of the mountain\n");
  german_english.Write();
  result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("mountain"), "berg\nalp\n");
}

// Of German headwords that differ only in case the one in small letters comes first (the
// verb before its noun), and a word's senses before those of its plural form.
TEST_F(CliFreedictTest, TheVerbBeforeItsNounAndTheWordBeforeItsPlural) {
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("fenster", "Fenster /x/ <pl>\nwindows\n");
  german_english.Add("fenster", "Fenster /x/ <neut, n, sg>\nwindow <n>\n");
  german_english.Add("kaufen", "Kaufen /x/ <neut, n, sg>\npurchasing <n>\n");
  german_english.Add("kaufen", "kaufen /x/ <v>\nbuy <v>\n");
  german_english.Write();
  CliResult result = Import(german_english, true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("fenster", true), "window\nwindows\n");
  EXPECT_EQ(Lookup("kaufen", true), "buy\npurchasing\n");
}

// FreeDict's German-English gives «das Haus» an entry of its own for a note of the
// English-German «the indoors», and the English-German «the moon» only the figurative
// «die Sterne»: each reads as its words first, in a sentence too, the English one with
// the article that the German phrases of masculine words have.
TEST_F(CliFreedictTest, ANounWithItsArticleReadsAsItsWords) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("00databaseshort", "English - German test dictionary\n");
  english_german.Add("house", "house /x/ <n>\nHaus <neut>\n");
  english_german.Add("is", "is /x/ <v>\nist <v>\n");
  english_german.Add("moon", "moon /x/ <n>\nMond <masc>\n");
  english_german.Add("old", "old /x/ <adj>\nalt <adj>\n");
  english_german.Add("the", "the /x/ <art>\nder, die, das <art>\n");
  english_german.Add("the indoors",
                     "the indoors /x/\nder Innenbereich <masc>\n"
                     "         Note: eines Hauses, das Haus <neut>, das Geb\xC3\xA4ude <neut>\n");
  english_german.Add("the moon",
                     "the moon /x/\ndie Sterne [\xC3\xBC"
                     "btr.]\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("alt", "alt /x/ <adj>\nold <adj>\n");
  german_english.Add("das", "das /x/ <art>\nthe <art>\n");
  german_english.Add("das haus", "das Haus /x/ <neut, n, sg>\nthe indoors <n>\n");
  german_english.Add("der", "der /x/ <art>\nthe <art>\n");
  german_english.Add("haus", "Haus /x/ <neut, n, sg>\nhouse <n>, home <n>\n");
  german_english.Add("ist", "ist /x/ <v>\nis <v>\n");
  german_english.Add("mond", "Mond /x/ <masc, n, sg>\nmoon <n>\n");
  for (int i = 0; i < 20; ++i) {
    const std::string n = std::to_string(i);
    german_english.Add("stein" + n, "Stein" + n + " /x/ <masc, n, sg>\nstone" + n + " <n>\n");
    german_english.Add("der stein" + n,
                       "der Stein" + n + " /x/ <masc, n, sg>\nthe stone" + n + "\n");
  }
  german_english.Write();
  CliResult result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("3 meanings that read a text of an article and a word as its words"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("das haus", true), "the house\nthe home\nthe indoors\n");
  EXPECT_EQ(Lookup("the house"), "das haus\n");
  EXPECT_EQ(Lookup("the moon"), "der mond\ndie sterne\n");

  const std::filesystem::path in = folder_ / "in.txt";
  WriteFileBytes(in, "Das Haus ist alt.");
  result = cli_.Run({"translate", "--lang", "ger", "--reverse"}, in);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "The house is old.");
  WriteFileBytes(in, "The moon is old.");
  result = cli_.Run({"translate", "--lang", "ger"}, in);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "Der mond ist alt.");
}

// FreeDict's German-English has no entry for «sind», only phrases that hold it: a
// sentence with it reads it as those phrases do.
TEST_F(CliFreedictTest, AWordOnlyPhrasesHoldIsTranslatedAsTheyGiveIt) {
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  AddEntries(german_english,
             {{"alt", "alt /x/ <adj>\nold <adj>\n"},
              {"da", "da /x/ <adv>\nthere <adv>\n"},
              {"die", "die /x/ <art>\nthe <art>\n"},
              {"hoch", "hoch /x/ <adj>\nhigh <adj>\n"},
              {"preise", "Preise /x/ <pl>\nprices <n>\n"},
              {"sie", "sie /x/ <pron>\nthey <pron>\n"},
              {"wir", "wir /x/ <pron>\nwe <pron>\n"},
              {"die preise sind hoch", "die Preise sind hoch /x/\nprices are high\n"},
              {"sie sind alt", "sie sind alt /x/\nthey are old\n"},
              {"wir sind da", "wir sind da /x/\nwe are there\n"}});
  german_english.Write();
  CliResult result =
      Run({"import", "--lang", "ger", "--freedict", german_english.IndexPath(), "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("1 meanings of 1 words that only phrases hold, read from those "
                            "phrases"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("sind", true), "are\n");
  const std::filesystem::path in = folder_ / "in.txt";
  WriteFileBytes(in, "Die Preise sind alt.");
  result = cli_.Run({"translate", "--lang", "ger", "--reverse"}, in);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "The Prices are old.");
}

// An abbreviation in brackets on a headword's line is indexed without its period, spelled
// like a word of its own: «zurück (zur.)» under «zur», «Armenien (AM)» under «am». The
// word's meanings from other entries come first, and a word that has none but the
// abbreviation's gets those its phrases give it before them.
TEST_F(CliFreedictTest, AnAbbreviationSpelledLikeAWordGivesItsMeaningsAfterTheWords) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("00databaseshort", "English - German test dictionary\n");
  english_german.Add("to the", "to the /x/\nzur\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  const std::string back =
      "zur\xC3\xBC"
      "ck /x/ (zur. /x/) <adv>\nback <adv>\n";
  german_english.Add(
      "zur\xC3\xBC"
      "ck",
      back);
  german_english.Add("zur", back);
  const std::string armenia = "Armenien /x/ (AM /x/) <neut, n, sg>\nArmenia <n>\n";
  german_english.Add("armenien", armenia);
  german_english.Add("am", armenia);
  AddEntries(german_english, {{"fenster", "Fenster /x/ <n>\nwindow <n>\n"},
                              {"meer", "Meer /x/ <n>\nsea <n>\n"},
                              {"tisch", "Tisch /x/ <n>\ntable <n>\n"},
                              {"am fenster", "am Fenster /x/\nat the window\n"},
                              {"am meer", "am Meer /x/\nat the sea\n"},
                              {"am tisch", "am Tisch /x/\nat the table\n"}});
  german_english.Write();
  CliResult result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("zur", true), "to the\nback\n");
  EXPECT_EQ(Lookup("zur\xC3\xBC"
                   "ck",
                   true),
            "back\n");
  EXPECT_EQ(Lookup("am", true), "at the\narmenia\n");
  EXPECT_EQ(Lookup("armenien", true), "armenia\n");
}

// A meaning in capitals only is an abbreviation, or a label written like one (English-
// Turkish «ABD,» for American usage): after the words, unless the text is one as well.
TEST_F(CliFreedictTest, AnAbbreviationInCapitalsAfterTheWordsOfATextInSmallLetters) {
  DictdFixture english_german("freedict-eng-deu");
  AddEntries(english_german, {{"00databaseshort", "English - German test dictionary\n"},
                              {"lavatory", "lavatory /x/ <n>\nWC <neut>, Toilette <fem>\n"},
                              {"wc", "WC /x/ <n>\nWC <neut>, Toilette <fem>\n"}});
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  AddEntries(german_english, {{"00databaseshort", "German - English test dictionary\n"},
                              {"toilette", "Toilette /x/ <fem>\ntoilet <n>, lavatory <n>\n"},
                              {"wc", "WC /x/ <neut>\nWC <n>, lavatory <n>\n"}});
  german_english.Write();
  CliResult result = ImportBoth(english_german, german_english);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("lavatory"), "toilette\nwc\n");
  EXPECT_EQ(Lookup("wc"), "wc\ntoilette\n");
  EXPECT_EQ(Lookup("wc", true), "wc\nlavatory\n");
}

// FreeDict's German-English gives each meaning of a verb form an entry of its own that
// refers to the verb first («trägt: bears», «see: {tragen}»), alphabetically; the
// form's meanings rank as their verbs do among the verb's, irregular ones by WordNet's
// list of them beside its counts. A word that is more than a form keeps its own order.
TEST_F(CliFreedictTest, AFormsMeaningsRankAsTheirWordsAmongItsWords) {
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("tragen", "tragen /x/ <v>\ncarry <v>, wear <v>, bear <v>\n");
  for (const char* meaning : {"bears", "carries", "wears"}) {
    german_english.Add("tr\xC3\xA4gt", std::string("tr\xC3\xA4gt /x/\n") + meaning +
                                           "\n see: {etw. tragen}, {tragend}, {trug}\n");
  }
  german_english.Add("schreiben", "schreiben /x/ <v>\nwrite <v>, pen <v>\n");
  for (const char* meaning : {"penned", "written"}) {
    german_english.Add("geschrieben", std::string("geschrieben /x/\n") + meaning +
                                          "\n see: {schreiben}, {schrieb}\n");
  }
  german_english.Add("wissen", "wissen /x/ <v>\nknow <v>\n");
  german_english.Add("wei\xC3\x9F", "wei\xC3\x9F /x/ <adj>\nwhite <adj>\n");
  german_english.Add("wei\xC3\x9F", "wei\xC3\x9F /x/\nknows\n see: {wissen}\n");
  german_english.Write();
  WriteFileBytes(folder_ / "cntlist.rev", "carry%2:35:02:: 1 90\n");
  CliResult result = Import(german_english, true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("tr\xC3\xA4gt", true), "carries\nwears\nbears\n");
  // Without WordNet's list «written» is no form the ranking knows.
  EXPECT_EQ(Lookup("geschrieben", true), "penned\nwritten\n");
  EXPECT_EQ(Lookup("wei\xC3\x9F", true), "white\nknows\n");

  WriteFileBytes(folder_ / "verb.exc", "wrote write\nwritten write\n");
  result = Run({"import", "--lang", "ger", "--freedict", german_english.IndexPath(), "--replace",
                "--wordnet", (folder_ / "cntlist.rev").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("geschrieben", true), "written\npenned\n");
  EXPECT_EQ(Lookup("tr\xC3\xA4gt", true), "carries\nwears\nbears\n");

  // Importing again keeps the meaning the user made preferred first.
  ASSERT_EQ(Run({"add", "--lang", "ger", "--reverse", "tr\xC3\xA4gt", "bears"}).exit_status, 0);
  result = Run({"import", "--lang", "ger", "--freedict", german_english.IndexPath(), "--wordnet",
                (folder_ / "cntlist.rev").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("tr\xC3\xA4gt", true), "bears\ncarries\nwears\n");
}

// With WordNet's counts, an English word's meanings of the part of speech it is mostly
// used as come first: «fast» is an adjective far more often than the verb «to fast».
// The parts come from the grammar tags of either direction's entry.
// Hungarian-English and Japanese-English give their verbs with «to» («eszik: to eat»):
// with WordNet's index of verbs beside its counts the verb is stored as «eat», and joins
// the English-into-language dictionary's; without it, as given.
TEST_F(CliFreedictTest, AVerbGivenWithToIsStoredWithoutIt) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("eat", "eat /x/ <v>\nfressen <v>\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  AddEntries(german_english, {{"essen", "Essen /x/\nto eat, meal\n"},
                              {"fressen", "fressen /x/\nto eat, to devour\n"},
                              {"zum beispiel", "zum Beispiel /x/\nfor example, to the point\n"}});
  german_english.Write();
  WriteFileBytes(folder_ / "cntlist.rev", "eat%2:34:00:: 1 61\n");
  WriteFileBytes(folder_ / "index.verb", "eat v 6 4 @ ~ * + 6 4 01168468 01157517  \n");
  auto import = [&] {
    return Run({"import", "--lang", "ger", "--freedict", english_german.IndexPath(), "--freedict",
                german_english.IndexPath(), "--wordnet", (folder_ / "cntlist.rev").string(),
                "--replace"});
  };
  CliResult result = import();
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("eat"), "essen\nfressen\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "to eat"}).exit_status, 1);
  EXPECT_EQ(Lookup("to devour"), "fressen\n");  // «devour» is no verb WordNet's index holds here
  EXPECT_EQ(Lookup("to the point"), "zum beispiel\n");
  EXPECT_EQ(Lookup("fressen", true), "eat\nto devour\n");

  std::filesystem::remove(folder_ / "index.verb");
  result = import();
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("eat"), "fressen\n");
  EXPECT_EQ(Lookup("to eat"), "essen\nfressen\n");
}

// With --english-forms, English plurals and verb forms that neither dictionary has get
// their words' meanings from WordNet's files beside its counts: running text's «houses»
// and «went» are translated. Without the option, or with one of the files missing (said
// by name, nothing stored), they are not.
TEST_F(CliFreedictTest, EnglishFormsTheDictionariesLackGetTheirWordsMeanings) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("house", "house /x/ <n>\nHaus <n>\n");
  english_german.Add("go", "go /x/ <v>\ngehen <v>\n");
  english_german.Write();
  testing::WordNetFiles wordnet;
  wordnet.verb_forms = "went go\ngone go\n";
  testing::WriteWordNetFiles(folder_.path(), wordnet);
  auto import = [&](bool forms) {
    std::vector<std::string> args = {"import",
                                     "--lang",
                                     "ger",
                                     "--freedict",
                                     english_german.IndexPath(),
                                     "--wordnet",
                                     (folder_ / "cntlist.rev").string(),
                                     "--replace"};
    if (forms) args.push_back("--english-forms");
    return Run(args);
  };
  CliResult result = import(true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("5 meanings of 5 English plurals, verb forms and comparatives"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("houses"), "haus\n");
  EXPECT_EQ(Lookup("went"), "gehen\n");
  EXPECT_EQ(Lookup("going"), "gehen\n");
  EXPECT_EQ(Lookup("haus", true), "house\nhouses\n");

  ASSERT_EQ(import(false).exit_status, 0);
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "houses"}).exit_status, 1);

  std::filesystem::remove(folder_ / "noun.exc");
  result = import(true);
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("noun.exc"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("stored nothing"), std::string::npos) << result.err;
  EXPECT_EQ(Run({"lookup", "--lang", "ger", "houses"}).exit_status, 1);
  result =
      Run({"import", "--lang", "ger", "--freedict", english_german.IndexPath(), "--english-forms"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("--english-forms"), std::string::npos) << result.err;
}

// With --german-forms, German verbs' present forms and plurals' datives that neither
// dictionary has get their words' first meaning («Ich trinke» reads «I drink»); the
// option is for the German pair only.
TEST_F(CliFreedictTest, GermanFormsTheDictionariesLackGetTheirWordsMeanings) {
  DictdFixture german_english("freedict-deu-eng");
  AddEntries(german_english,
             {{"trinken", "trinken /x/ <v>\ndrink <v>\n"}, {"hunde", "Hunde /x/ <pl>\ndogs\n"}});
  german_english.Write();
  CliResult result = Run({"import", "--lang", "ger", "--freedict", german_english.IndexPath(),
                          "--german-forms", "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_NE(result.out.find("3 meanings of 3 German verbs' present forms and datives plural"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(Lookup("trinke", true), "drink\n");
  EXPECT_EQ(Lookup("trinkt", true), "drink\n");
  EXPECT_EQ(Lookup("hunden", true), "dogs\n");
  EXPECT_EQ(Lookup("drink"), "trinken\ntrinke\ntrinkt\n");

  result =
      Run({"import", "--lang", "fre", "--freedict", german_english.IndexPath(), "--german-forms"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("--german-forms is for the German pair"), std::string::npos)
      << result.err;
}

TEST_F(CliFreedictTest, WordNetsCountsPutTheMainPartOfSpeechFirst) {
  DictdFixture english_german("freedict-eng-deu");
  english_german.Add("fast", "fast /x/\nfasten <v>\n");
  english_german.Add("fast", "fast /x/\nschnell <adj>\n");
  english_german.Add("feel", "feel /x/\nGef\xC3\xBChl, f\xC3\xBChlen\n");
  english_german.Add("table", "table /x/\nTabelle <n>\n");
  english_german.Add("table", "table /x/\nvorlegen <v>\n");
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("f\xC3\xBChlen", "f\xC3\xBChlen /x/ <v>\nfeel\n");
  german_english.Add("gef\xC3\xBChl", "Gef\xC3\xBChl /x/ <n>\nfeel, feeling\n");
  german_english.Write();
  WriteFileBytes(folder_ / "cntlist.rev",
                 "fast%2:34:00:: 1 1\nfast%3:00:01:: 1 18\nfast%4:02:00:: 1 17\n"
                 "feel%1:09:00:: 3 7\nfeel%2:39:00:: 1 534\n"
                 "table%1:14:00:: 1 39\n");
  auto import = [&](const std::vector<std::string>& more) {
    std::vector<std::string> arguments = {"import",
                                          "--lang",
                                          "ger",
                                          "--freedict",
                                          english_german.IndexPath(),
                                          "--freedict",
                                          german_english.IndexPath(),
                                          "--replace"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(arguments);
  };
  CliResult result = import({});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("fast"), "fasten\nschnell\n");
  EXPECT_EQ(Lookup("feel"), "gef\xC3\xBChl\nf\xC3\xBChlen\n");

  result = import({"--wordnet", (folder_ / "cntlist.rev").string()});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("fast"), "schnell\nfasten\n");
  // Where the English entry gives no part of speech, the German entries' tags say it.
  EXPECT_EQ(Lookup("feel"), "f\xC3\xBChlen\ngef\xC3\xBChl\n");
  // WordNet knows «table» only as a noun: its noun stays first, as it was.
  EXPECT_EQ(Lookup("table"), "tabelle\nvorlegen\n");

  // A file that is not WordNet's counts is refused by name, the dictionary as it was.
  const std::string before = ReadFileBytes(home_ / "engger.dic");
  WriteFileBytes(folder_ / "notes.txt", "a note\nof no counts\n");
  for (const std::filesystem::path& file : {folder_ / "notes.txt", folder_ / "missing.rev"}) {
    result = import({"--wordnet", file.string()});
    EXPECT_EQ(result.exit_status, 2) << file;
    EXPECT_NE(result.err.find(file.string()), std::string::npos) << result.err;
    EXPECT_EQ(ReadFileBytes(home_ / "engger.dic"), before) << file;
  }
}

// A German text in small letters is a verb or an adjective; its capitalised twin, mostly
// the noun, comes after, also when the two come from headwords apart («etw. fahren»).
TEST_F(CliFreedictTest, ATextInSmallLettersBeforeItsCapitalisedTwin) {
  DictdFixture german_english("freedict-deu-eng");
  german_english.Add("00databaseshort", "German - English test dictionary\n");
  german_english.Add("etw fahren", "etw. fahren /x/ <v>\ndrive sth. <v>\n");
  german_english.Add("fahren", "Fahren /x/ <neut, n, sg>\nride <n>\n");
  german_english.Write();
  CliResult result = Import(german_english, true);
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Lookup("fahren", true), "drive\nride\n");
}

// Mueller's English-Russian dictionary beside FreeDict's: both English into Russian, one
// import; ё is stored as е, which the Russian character set holds.
TEST_F(CliFreedictTest, MuellersDictionaryJoinsFreedictsForRussian) {
  DictdFixture freedict("freedict-eng-rus");
  freedict.Add("00databaseshort", "English - Russian test dictionary\n");
  freedict.Add("cat", "cat /x/\n\xD0\xBA\xD0\xBE\xD1\x82\n");  // «кот»
  freedict.Write();
  DictdFixture mueller("mueller7");
  mueller.Add("00databaseshort", "Mueller test dictionary\n");
  mueller.Add("cat",
              "cat\n   [k\xC3\xA6t] _n. \xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0, "
              "\xD0\xBA\xD0\xBE\xD1\x82; a cat \xD0\xBA\xD0\xBE\xD1\x82\n");
  // «ёж»
  mueller.Add("hedgehog", "hedgehog\n   [x] _n. \xD1\x91\xD0\xB6\n");
  mueller.Write();
  CliResult result = Run({"import", "--lang", "rus", "--freedict", freedict.IndexPath(),
                          "--freedict", mueller.IndexPath(), "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(Run({"lookup", "--lang", "rus", "cat"}).out,
            "\xD0\xBA\xD0\xBE\xD1\x82\n\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0\n");
  EXPECT_EQ(Run({"lookup", "--lang", "rus", "hedgehog"}).out, "\xD0\xB5\xD0\xB6\n");  // «еж»
}

// The Serbian pair's code page holds Latin letters: Cyrillic Serbian is stored in its
// standard Latin spelling.
TEST_F(CliFreedictTest, SerbianCyrillicIsStoredInLatinLetters) {
  DictdFixture english_serbian("freedict-eng-srp");
  english_serbian.Add("house", "house /x/\n\xD0\xBA\xD1\x83\xD1\x9B\xD0\xB0\n");  // «кућа»
  english_serbian.Add("love", "love /x/\n\xD1\x99\xD1\x83\xD0\xB1\xD0\xB0\xD0\xB2\n");  // «љубав»
  english_serbian.Write();
  CliResult result =
      Run({"import", "--lang", "ser", "--freedict", english_serbian.IndexPath(), "--replace"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "stored 2 rows; skipped 0");
  EXPECT_EQ(Run({"lookup", "--lang", "ser", "house"}).out,
            "ku\xC4\x87"
            "a\n");
  EXPECT_EQ(Run({"lookup", "--lang", "ser", "--reverse", "ljubav"}).out, "love\n");
}

TEST_F(CliFreedictTest, ADamagedDictionaryFailsByNameAndLeavesTheStoredOneAsItWas) {
  DictdFixture good("freedict-eng-deu");
  FillEnglishGerman(good);
  good.Write();
  ASSERT_EQ(Import(good, true).exit_status, 0);
  const std::filesystem::path dic = home_ / "engger.dic";
  const std::string before = ReadFileBytes(dic);
  ASSERT_FALSE(before.empty());

  DictdFixture broken_index("freedict-eng-deu");
  FillEnglishGerman(broken_index);
  broken_index.AddIndexLine("broken line");
  broken_index.Write();
  DictdFixture no_definitions("freedict-eng-deu");
  FillEnglishGerman(no_definitions);
  no_definitions.Write();
  std::filesystem::remove(no_definitions.DictPath());

  struct Case {
    const DictdFixture& dict;
    std::string named;
  };
  for (const Case& c : {Case{broken_index, broken_index.IndexPath() + ":13:"},
                        Case{no_definitions, no_definitions.DictPath()}}) {
    for (bool replace : {false, true}) {
      CliResult result = Import(c.dict, replace);
      EXPECT_EQ(result.exit_status, 2) << c.named;
      EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(ReadFileBytes(dic), before) << c.named;
    }
  }
  EXPECT_EQ(Lookup("house"), "haus\ngeschlecht\nfamilie\nunterhaus\n");
}

// Dictionaries given together are read at the same time, but their pairs count in the
// order given: the reports and the first text a code page cannot hold follow it. A
// damaged one, first or last, fails the import by name and stores nothing.
TEST_F(CliFreedictTest, DictionariesGivenTogetherCountInTheOrderGiven) {
  DictdFixture english_german("freedict-eng-deu");
  FillEnglishGerman(english_german);  // «α-Teilchen»
  english_german.Write();
  DictdFixture german_english("freedict-deu-eng");
  FillGermanEnglish(german_english);
  german_english.Add("\xCF\x89-teilchen", "\xCF\x89-Teilchen /x/\nomega particle\n");
  german_english.Write();
  struct Order {
    const DictdFixture& first;
    const DictdFixture& second;
    std::string unmappable;
  };
  for (const Order& order : {Order{english_german, german_english, "\xCE\xB1-Teilchen"},
                             Order{german_english, english_german, "\xCF\x89-Teilchen"}}) {
    CliResult result = Run({"import", "--lang", "ger", "--freedict", order.first.IndexPath(),
                            "--freedict", order.second.IndexPath(), "--replace"});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(RowReport(result).find("2 with a character the code page cannot hold"),
              std::string::npos)
        << RowReport(result);
    EXPECT_NE(RowReport(result).find("(first: text \"" + order.unmappable + "\""),
              std::string::npos)
        << RowReport(result);
    const std::string first_name = std::filesystem::path(order.first.IndexPath()).filename();
    const std::string second_name = std::filesystem::path(order.second.IndexPath()).filename();
    const size_t first = result.out.find("read " + first_name);
    const size_t second = result.out.find("read " + second_name);
    EXPECT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(second, std::string::npos) << result.out;
    EXPECT_LT(first, second) << result.out;
    EXPECT_EQ(Lookup("haus", true), "house\nhome\n");
  }

  const std::filesystem::path dic = home_ / "engger.dic";
  const std::string before = ReadFileBytes(dic);
  DictdFixture broken("freedict-deu-eng");
  FillGermanEnglish(broken);
  broken.AddIndexLine("broken line");
  broken.Write();
  for (bool broken_first : {true, false}) {
    const DictdFixture& first = broken_first ? broken : english_german;
    const DictdFixture& second = broken_first ? english_german : broken;
    CliResult result = Run({"import", "--lang", "ger", "--freedict", first.IndexPath(),
                            "--freedict", second.IndexPath(), "--replace"});
    EXPECT_EQ(result.exit_status, 2) << broken_first;
    EXPECT_NE(result.err.find(broken.IndexPath() + ":"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFileBytes(dic), before) << broken_first;
  }
}

TEST_F(CliFreedictTest, ADictionaryWithoutEnglishIsRefusedByName) {
  for (const std::string name : {"freedict-deu-fra", "test-dict"}) {
    DictdFixture dict(name);
    dict.Add("haus", "Haus\nmaison\n");
    dict.Write();
    CliResult result = Import(dict, true);
    EXPECT_EQ(result.exit_status, 2) << name;
    EXPECT_NE(result.err.find(dict.IndexPath()), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(home_ / "engger.dic")) << name;
  }
}

// A dictionary whose name gives another language than the pair's is refused before it
// is read, naming both languages and the pair to use; either direction of the pair's
// own language is taken.
TEST_F(CliFreedictTest, ADictionaryOfAnotherLanguageIsRefusedNamingBoth) {
  Run({"add", "--lang", "ger", "dog", "hund"});
  const std::string before = ReadFileBytes(home_ / "engger.dic");
  struct Case {
    std::string name;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"freedict-eng-fra",
       "corvane-cli: freedict-eng-fra.index: a dictionary of English and "
       "French (fra), not of English and German; import it with --lang fre\n"},
      {"freedict-rus-eng",
       "corvane-cli: freedict-rus-eng.index: a dictionary of English and "
       "Russian (rus), not of English and German; import it with --lang rus\n"},
      {"freedict-eng-kur",
       "corvane-cli: freedict-eng-kur.index: a dictionary of English and "
       "the language kur, not of English and German; no pair holds that "
       "language\n"},
  };
  for (const Case& c : cases) {
    DictdFixture dict(c.name);
    dict.Add("house", "house\nmaison\n");
    dict.Write();
    for (bool replace : {false, true}) {
      CliResult result = Import(dict, replace);
      EXPECT_EQ(result.exit_status, 2) << c.name;
      EXPECT_EQ(result.err, c.err);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(ReadFileBytes(home_ / "engger.dic"), before) << c.name;
    }
  }
  for (const std::string name : {"freedict-eng-deu", "freedict-deu-eng", "eng-ger"}) {
    DictdFixture dict(name);
    dict.Add(name.starts_with("freedict-deu") ? "haus" : "house",
             name.starts_with("freedict-deu") ? "Haus\nhouse\n" : "house\nHaus\n");
    dict.Write();
    CliResult result = Import(dict);
    EXPECT_EQ(result.exit_status, 0) << name << ": " << result.err;
  }
  EXPECT_EQ(Lookup("house"), "haus\n");
  EXPECT_EQ(Lookup("haus", true), "house\n");
}

}  // namespace
}  // namespace corvane
