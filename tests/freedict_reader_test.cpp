// Reading dictd-format FreeDict dictionaries: index numbers, definition parsing and the
// reader over a small dictionary written here (plain text, gzip, base-64 index).
#include "dictionary/freedict_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictd_index.h"
#include "dictionary/freedict_definition.h"
#include "support/dictd_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using Strings = std::vector<std::string>;

using testing::DictdFixture;
using testing::EncodeDictdNumber;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

TEST(DictdNumberTest, DecodesBase64Digits) {
  // Digits are six bits each, the most significant first: «c» is 28 and «/» is 63, so «c/» is 28 *
  // 64 + 63 = 1855. The last case fills ten digits, 60 bits, with ones.
  const std::vector<std::pair<std::string, uint64_t>> cases = {
      {"A", 0},
      {"B", 1},
      {"Z", 25},
      {"a", 26},
      {"z", 51},
      {"0", 52},
      {"9", 61},
      {"+", 62},
      {"/", 63},
      {"BA", 64},
      {"//", 4095},
      {"BAA", 4096},
      {"c/", 1855},
      {"EvgA1", 79560757},
      {"//////////", (uint64_t{1} << 60) - 1}};
  for (const auto& [digits, value] : cases) {
    EXPECT_EQ(DecodeDictdNumber(digits), value) << digits;
    // The way back gives the shortest spelling, so the table can't hold a padded number: 1 is
    // written «B», not «AB».
    EXPECT_EQ(EncodeDictdNumber(value), digits) << value;
  }
}

TEST(DictdNumberTest, RejectsMalformedNumbers) {
  // Eleven digits would carry 66 bits, more than uint64_t has. The run of eleven «A» is worth 0,
  // so it has to be refused for its length and not for its value.
  for (std::string digits : {"", "A-B", "12 ", "\xC3\xA9", "AAAAAAAAAAA", "=", "A\tB"}) {
    EXPECT_FALSE(DecodeDictdNumber(digits).has_value()) << digits;
  }
}

TEST(DictdIndexLineTest, SplitsThreeFields) {
  // Tabs alone part the fields, so the space inside «new york» stays in the headword. The two
  // numbers are then decoded: «BAA» is 1 * 64 * 64 = 4096.
  std::optional<DictdIndexLine> line = ParseDictdIndexLine("new york\tBAA\tc/");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->headword, "new york");
  EXPECT_EQ(line->offset, 4096u);
  EXPECT_EQ(line->length, 1855u);

  // The symbol entries of FreeDict have an empty search form.
  line = ParseDictdIndexLine("\tFVrr\tDD");
  ASSERT_TRUE(line.has_value());
  // An empty headword is a valid line, unlike an empty number, which is refused below.
  EXPECT_EQ(line->headword, "");

  // A line needs exactly three fields and two readable numbers. The cases have one, two and four
  // fields, then an empty length and an offset with a character that is no digit.
  for (std::string bad : {"house", "house\tA", "house\tA\tB\tC", "house\tA\t", "house\t?\tB"}) {
    EXPECT_FALSE(ParseDictdIndexLine(bad).has_value()) << bad;
  }
}

TEST(DictdSearchFormTest, KeepsLettersAndDigitsInSmallLetters) {
  // A hex escape takes in all hex digits that follow it, so a literal is closed before a letter
  // from a to f and opened again. Without the break after \x9F in «Straße», the next «e» would
  // become part of the escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"He has a day off.", "he has a day off"},
      {"Bois\xE2\x80\x90le\xE2\x80\x90"
       "Duc",
       "boisleduc"},
      {"don't", "dont"},
      {"\xE2\x80\xA6 and Bob's your uncle!", "and bobs your uncle"},
      {"  Stra\xC3\x9F"
       "e  N\xC3\x9C"
       "RNBERG ",
       "stra\xC3\x9F"
       "e n\xC3\xBC"
       "rnberg"},
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
       "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
      {"$", ""}};
  // Punctuation goes without leaving a space, as in «dont» and «boisleduc», while a run of spaces
  // becomes one and those at the ends go. Small letters are made outside ASCII too, «Ü» to «ü»,
  // and «ß» stays. A text of symbols alone gives an empty form.
  for (const auto& [text, form] : cases) EXPECT_EQ(DictdSearchForm(text), form) << text;
}

struct DefinitionCase {
  std::string name;
  // The headword as the index spells it. It guides the parser when the first line offers more than
  // one candidate: «cga» selects the bracketed «CGA» and not «certified general accountant».
  std::string index_headword;
  std::string definition;
  // The spelling to be kept, which may differ from the index form in capitals and punctuation.
  // Empty means that the entry can't be used.
  std::string headword;
  // The complete list in order of first appearance, with repeats removed; the comparison is exact,
  // so an extra translation fails a case as much as a lost one.
  Strings translations;
};

// The layouts that FreeDict's converters write, each with what must be kept of it.
const std::vector<DefinitionCase>& DefinitionCases() {
  // In the first case the line «Akut <masc>, Akut-Zeichen <neut> [print]» loses its tags and label
  // and is split at the comma, which leaves two translations. The note, the quoted example with
  // its German half, the synonym and the «see» line add nothing. A new case should vary one such
  // feature and name it, because the name is what a failure prints.
  static const std::vector<DefinitionCase> cases = {
      {"tei entry: tags, labels, example, synonym and see lines go",
       "acute",
       "acute /\xC9\x90kj\xCB\x88u\xCB\x90t/\n"
       "Akut <masc>, Akut-Zeichen <neut> [print]\n"
       "         Note: diacritic mark\n"
       "      \"The word has no acute.\"  - Das Wort hat keinen Akut.\n"
       "   Synonym: {acute accent}\n"
       "\n"
       " see: {acutes}, {grave}\n",
       "acute",
       {"Akut", "Akut-Zeichen"}},
      {"label before the translation, several translations on the line",
       "left parenthesis",
       "left parenthesis /l\xCB\x88\xC9\x9B"
       "ft/\n"
       " [Am.] \xC3\xB6"
       "ffnende runde Klammer, Klammer auf <fem>; runde Klammer [print]\n"
       "   Synonyms: {opening parenthesis}, {round bracket}\n",
       "left parenthesis",
       {"\xC3\xB6"
        "ffnende runde Klammer",
        "Klammer auf", "runde Klammer"}},
      {"numbered senses of the older layout",
       "fast",
       "fast /f\xC9\x91\xCB\x90st/\n1. \xD0\xB1\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD1\x8B\xD0\xB9\n"
       "2. \xD0\xB1\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD0\xBE, "
       "\xD1\x81\xD0\xBA\xD0\xBE\xD1\x80\xD0\xBE\n",
       "fast",
       {"\xD0\xB1\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD1\x8B\xD0\xB9",
        "\xD0\xB1\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD0\xBE",
        "\xD1\x81\xD0\xBA\xD0\xBE\xD1\x80\xD0\xBE"}},
      {"multi-word headword keeps its spelling, loses the full stop",
       "he has a day off",
       "He has a day off. /hi\xCB\x90 h\xC9\x90z/\nEr hat dienstfrei.\n see: {off duty}\n",
       "He has a day off",
       {"Er hat dienstfrei"}},
      {"the index form picks the apostrophe spelling",
       "dont",
       "don't /d\xCB\x88\xC9\x99\xCA\x8Ant/ <v>\nnicht tun <v>\n",
       "don't",
       {"nicht tun"}},
      {"a short form in brackets is its own headword",
       "cga",
       "certified general accountant /s\xCB\x88\xC9\x9C\xCB\x90tIfa\xC9\xAA"
       "d/ (CGA "
       "/s\xCB\x8Ci\xCB\x90/)\n"
       "Bilanzbuchhalter <masc>, Bilanzbuchhalterin <fem>\n",
       "CGA",
       {"Bilanzbuchhalter", "Bilanzbuchhalterin"}},
      {"optional letters and words of the headword are left out",
       "neighbouring lands",
       "neighbo(u)ring lands /n\xCB\x88"
       "e\xC9\xAA"
       "b\xC9\x99\xC9\xB9\xC9\xAA\xC5\x8B/\n"
       "angrenzende Grundst\xC3\xBC"
       "cke <pl>\n",
       "neighboring lands",
       {"angrenzende Grundst\xC3\xBC"
        "cke"}},
      {"ellipses of set phrases go from both ends",
       " and co",
       "\xE2\x80\xA6 and co. /and k\xCB\x88\xC9\x99\xCA\x8A/\n\xE2\x80\xA6 und Konsorten\n",
       "and co",
       {"und Konsorten"}},
      {"a question with a gap at its end is no translation: «is ... ?» is not «is»",
       "est-ce que ... ?",
       "est-ce que ... ? /\xC9\x9B s\xC9\x99 k\xC9\x99/\nis ... ?, does ... ?, whether\n",
       "est-ce que",
       {"whether"}},
      {"a word with an ellipsis glued to it stands for compounds, not for the word",
       "after",
       "after /\xCB\x88\x61\x66t\xC9\x99/\nHinter\xE2\x80\xA6, nach <prep>, \xE2\x80\xA6seitig, "
       "so \xE2\x80\xA6 wie\n",
       "after",
       {"nach", "so \xE2\x80\xA6 wie"}},
      {"a tag ends a translation; abbreviations keep their full stop",
       "abbreviation",
       "abbreviation /\xC9\x90"
       "b\xC9\xB9i\xCB\x90vi/\n"
       "Abk\xC3\xBCrzung <fem>Abk.,  /\xCB\x88"
       "abk/ , K\xC3\xBCrzel <neut>, z. B., Dr. med.\n",
       "abbreviation",
       {"Abk\xC3\xBCrzung", "Abk.", "K\xC3\xBCrzel", "z. B.", "Dr. med."}},
      {"slashes inside words are no pronunciation; remarks in brackets go",
       "andor",
       "and/or /\xCB\x88\xC3\xA6nd \xC9\x94\xCB\x90/\nund/oder (etw.), (female) duck\n",
       "and/or",
       {"und/oder", "duck"}},
      {"glosses after each numbered translation go",
       "keyboard",
       "keyboard //\xCB\x88ki.b\xC9\x94\xC9\xB9"
       "d// <n>\n"
       "1. koskettimisto, koskettimet\ncomponent of many instruments\n"
       "2. n\xC3\xA4pp\xC3\xA4imist\xC3\xB6\nset of keys used to operate a typewriter\n",
       "keyboard",
       {"koskettimisto", "koskettimet", "n\xC3\xA4pp\xC3\xA4imist\xC3\xB6"}},
      {"indented numbers count glosses, not senses",
       "abacus",
       "abacus //\xCB\x88\xC3\xA6"
       "b\xC9\x99k\xC9\x99s// <n>\nabakus 2.\n"
       "device for performing calculations\n 3.\nuppermost portion of a column\n",
       "abacus",
       {"abakus"}},
      {"a number alone at the margin opens a sense on the next line",
       "acha",
       "acha /\xCB\x88"
       "at\xCA\x83"
       "a/ <v>\n1.\nleave\n2.\nquit, stop doing sth.\n",
       "acha",
       {"leave", "quit", "stop doing"}},
      {"a line of grammar only is no translation",
       "\xE3\x81\x8A\xE3\x81\x84\xE3\x81\x9A\xE3\x82\x8A",
       "\xE7\xAC\x88\xE6\x91\xBA /x/, \xE3\x81\x8A\xE3\x81\x84\xE3\x81\x9A\xE3\x82\x8A "
       "/o\xCB\x90izu\xC9\xBEi/\n"
       "(noun (common) (futsuumeishi))\nthin overgarment worn by pilgrims\n",
       "\xE3\x81\x8A\xE3\x81\x84\xE3\x81\x9A\xE3\x82\x8A",
       {"thin overgarment worn by pilgrims"}},
      {"roman and arabic numbers with tags; phrase sub-entries go",
       "dry",
       "dry /dra\xC9\xAA/\nI.  <V>  suszy\xC4\x87 si\xC4\x99, suszy\xC4\x87\n"
       "II.  <Adj> 1.  suchy\n 2.  [wino]  wytrawny\n"
       "III.  <V Phras>dry out   wysycha\xC4\x87\n"
       "IV.  <V Phras>dry up  1.  wysycha\xC4\x87\n 2.  wyciera\xC4\x87\n"
       "V.  <Adv>  sucho\n"
       "      \"dry wine\"  - wytrawne wino\n   See also: {dryer}\n",
       "dry",
       {"suszy\xC4\x87 si\xC4\x99", "suszy\xC4\x87", "suchy", "wytrawny", "sucho"}},
      {"a word before a colon is a translation too; stray brackets go",
       "ditzy",
       "ditzy /d\xCB\x88\xC9\xAAtsi/\nalbern: t\xC3\xB6richt <adj>; repasser]\n   Synonym: "
       "{ditsy}\n",
       "ditzy",
       {"albern", "t\xC3\xB6richt", "repasser"}},
      // U+2019 is "\xE2\x80\x99", U+2018 "\xE2\x80\x98".
      {"a typographic apostrophe in a word is the keyboard's; one that closes a quotation stays",
       "aujourd\xE2\x80\x99hui",
       "aujourd\xE2\x80\x99hui /x/\ntoday, at present\n"
       "jaune d\xE2\x80\x99\xC5\x93uf, c\xE2\x80\x99 est, Jesus\xE2\x80\x99 word, "
       "\xE2\x80\x98la\xE2\x80\x99 note, d\xE2\x80\x99)\n",
       "aujourd'hui",
       {"today", "at present"}},
      {"a typographic apostrophe in the translations; a repeat of the keyboard's goes",
       "yolk",
       "yolk /x/\njaune d\xE2\x80\x99\xC5\x93uf, jaune d'\xC5\x93uf, c\xE2\x80\x99, "
       "Jesus\xE2\x80\x99 word, les \xE2\x80\x98petits\xE2\x80\x99 riens\n",
       "yolk",
       {"jaune d'\xC5\x93uf", "c'", "Jesus' word", "les \xE2\x80\x98petits\xE2\x80\x99 riens"}},
      {"sentence marks go, repeats are given once",
       "thank you",
       "thank you /\xCE\xB8\xCB\x88\xC3\xA6\xC5\x8Bk ju\xCB\x90/\n1. Danke sch\xC3\xB6n!, danke\n"
       "2. danke, \xC2\xBFwie bitte?\n",
       "thank you",
       {"Danke sch\xC3\xB6n", "danke", "wie bitte"}},
      {"object slots at either end of a verb phrase go, inner ones stay",
       "avoid sth",
       "avoid sth. /\xC9\x90"
       "v\xCB\x88\xC9\x94\xC9\xAA"
       "d/ <v>\n"
       "jdm./einer Sache ausweichen <v>, etw. vermeiden, um etw. herumkommen\n",
       "avoid",
       {"ausweichen", "vermeiden", "um etw. herumkommen"}},
      {"a text of object slots only is kept whole", "sth", "sth. /x/\netw.\n", "sth", {"etw."}},
      {"a reflexive verb's slots go; in a longer phrase they stay",
       "imagine",
       "imagine /x/ <v>\nsich etw. einbilden, sich jdn./etw. vorstellen, sich etw. von jdm. "
       "leihen\n",
       "imagine",
       {"sich einbilden", "sich vorstellen", "sich etw. von jdm. leihen"}},
      {"the translation of an example sentence is one sentence, commas and all",
       "another beer please",
       "Another beer, please! /\xC9\x90n/\nNoch ein Bier, bitte!\n see: {another}\n",
       "Another beer, please",
       {"Noch ein Bier, bitte"}},
      {"a sentence that ends with a period keeps its commas too",
       "the nerve impulses cause the muscles to contract",
       "The nerve impulses cause the muscles to contract. /x/\n"
       "Die Nervenimpulse veranlassen die Muskel, sich zusammenzuziehen.\n",
       "The nerve impulses cause the muscles to contract",
       {"Die Nervenimpulse veranlassen die Muskel, sich zusammenzuziehen"}},
      {"a phrase ending in an abbreviation is no sentence: its translations split",
       "adulterate sth",
       "adulterate sth. /x/\netw. verf\xC3\xA4lschen, etw. panschen\n",
       "adulterate",
       {"verf\xC3\xA4lschen", "panschen"}},
      {"«so» is a word, not an object slot: the phrase stays whole",
       "so to speak",
       "so to speak /s\xC9\x99\xCA\x8A/ <adv>\nsozusagen <adv>, gleichsam\n",
       "so to speak",
       {"sozusagen", "gleichsam"}},
      {"a translation that begins with «so» keeps it",
       "gleichsam",
       "gleichsam /x/ <adv>\nquasi <adv>, so to speak <adv>, as it were <adv>\n",
       "gleichsam",
       {"quasi", "so to speak", "as it were"}},
      {"«so» at the end stays too",
       "ach so",
       "Ach so! /\xCB\x88\x61x z\xCB\x88o\xCB\x90/ <int>\nI see!, oh, I see\n",
       "Ach so",
       {"I see", "oh"}},
      {"the subjects before a conjugated form go, on both sides",
       "ersiees brennt",
       "er/sie/es brennt /\xC9\x9B\xC9\xBE/\nhe/she/it burns\n see: {brennen}\n",
       "brennt",
       {"burns"}},
      {"subjects and an object slot go together",
       "ichersie kaufte ein",
       "ich/er/sie kaufte ein /x/\nI/he/she bought sth.\n",
       "kaufte ein",
       {"bought"}},
      {"pronouns alone, or joined to other words, stay",
       "ersie",
       "er/sie /x/\nhe/she, he/him\n",
       "er/sie",
       {"he/she", "he/him"}},
      {"brackets after a hyphen or a digit belong to a chemical name",
       "2phenylthioanilin",
       "2-(Phenylthio)anilin /x/ <neut, n, sg>\n2-(phenylthio)aniline <n> [chem.]\n",
       "2-(Phenylthio)anilin",
       {"2-(phenylthio)aniline"}},

      // A short form whose brackets the converter dropped is glued to its translation,
      // its pronunciation after it.
      {"short forms glued to their translations before their pronunciations",
       "number",
       "number /x/\n"
       "ZifferZi.,  /z/ , zum Beispielz. B.,  /z b/ , eigentlicheigtl.,  /e/\n",
       "number",
       {"Ziffer", "Zi.", "zum Beispiel", "z. B.", "eigentlich", "eigtl"}},
      {"an acronym glued after a small letter, then short forms that stand alone",
       "senior",
       "senior /x/\n"
       "floating rate noteFRN,  /f/ , seniorSen.,  /s/ sen.,  /s/ Snr,  /s/ , ABA,  /a/\n",
       "senior",
       {"floating rate note", "FRN", "senior", "Sen.", "sen.", "Snr", "ABA"}},
      {"a short form after a tag or a label is a translation of its own already",
       "Abfahrt",
       "Abfahrt /x/ <fem>\n"
       "departure <n>dep.,  /d/ , nota bene <n> [archaic] N.B.,  /n/\n",
       "Abfahrt",
       {"departure", "dep.", "nota bene", "N.B."}},
      {"a headword of symbols only is unusable",
       "",
       "dollar sign /d\xCB\x88\xC9\x92l\xC9\x99/ ($)\nDollar-Zeichen <neut>$\n",
       "",
       {}},
  };
  // The vector is static, so it is built on the first call and the reference stays valid after the
  // function returns.
  return cases;
}

TEST(FreedictDefinitionTest, KeepsHeadwordAndTranslationsOnly) {
  for (const DefinitionCase& c : DefinitionCases()) {
    // Both arguments matter: the definition supplies the spelling and translations, while the
    // index form decides which headword on the first line is meant.
    FreedictDefinition parsed = ParseFreedictDefinition(c.index_headword, c.definition);
    EXPECT_EQ(parsed.headword, c.headword) << c.name;
    // An entry without a usable headword is of no use to a caller, so what the parser leaves in
    // its translations is not laid down here.
    if (!c.headword.empty()) {
      EXPECT_EQ(parsed.translations, c.translations) << c.name;
    }
  }
}

TEST(FreedictDefinitionTest, AnAbbreviationInCapitalsHasTwoLettersAndNoSmallOne) {
  struct Case {
    const char* text;
    bool all_capitals;
  };
  // Dots, hyphens and digits are not letters, so «A.B.D» passes with three capitals, while «A 4»
  // and «3D» have one letter each and fail. In «SARS-CoV-2» the single small «o» is enough to
  // refuse it.
  for (const Case& c : {Case{"ABD", true}, Case{"A.B.D", true}, Case{"SARS-CoV-2", false},
                        Case{"Ã"
                             "V",
                             true},  // ÜV
                        Case{"Haus", false}, Case{"A", false}, Case{"A 4", false},
                        Case{"3D", false}, Case{"", false}}) {
    EXPECT_EQ(IsAllCapitals(c.text), c.all_capitals) << c.text;
  }
}

TEST(FreedictDefinitionTest, GivesEachSenseItsPartOfSpeechLabelAndExamples) {
  // One entry covers a label that restricts a sense, a region, a gloss and a repeated translation,
  // so the sense list and the translation list come out with different lengths.
  FreedictDefinition bank = ParseFreedictDefinition("bank",
                                                    "bank /b\xCB\x88\x61\xC5\x8Bk/\n"
                                                    "1. Bank <fem>, Kreditinstitut <neut> [fin.]\n"
                                                    "      \"a bank account\"  - ein Bankkonto\n"
                                                    "2. Ufer <neut> [Am.]\n"
                                                    "3. Bank <fem> [Geld]\n");
  // The third sense counts although its one translation repeats the first sense's «Bank». The size
  // is asserted, not just expected, because the elements are read next.
  ASSERT_EQ(bank.senses.size(), 3u);
  EXPECT_EQ(bank.senses[0].part_of_speech, PartOfSpeech::kNoun);
  EXPECT_TRUE(bank.senses[0].labelled);
  // An indented example belongs to the numbered sense above it, so the bank account counts for the
  // first sense.
  EXPECT_EQ(bank.senses[0].examples, 1);
  // A region is no restriction, and a capitalised word in brackets is a gloss.
  EXPECT_FALSE(bank.senses[1].labelled);
  EXPECT_FALSE(bank.senses[2].labelled);
  EXPECT_EQ(bank.translations, (Strings{"Bank", "Kreditinstitut", "Ufer"}));
  // This list runs parallel to the translations and gives the index of the sense each came from:
  // «Bank» and «Kreditinstitut» from sense 0, «Ufer» from 1. Sense 2 does not appear, as its
  // repeated «Bank» was dropped.
  EXPECT_EQ(bank.translation_senses, (std::vector<uint16_t>{0, 0, 1}));

  // The headword's own tag holds for every sense.
  FreedictDefinition moon =
      ParseFreedictDefinition("moon", "moon /m\xCB\x88u\xCB\x90n/ <v>\nden Hintern zeigen\n");
  ASSERT_EQ(moon.senses.size(), 1u);
  // The translation line has no tag of its own, so the verb can come only from the <v> after the
  // headword's pronunciation.
  EXPECT_EQ(moon.senses[0].part_of_speech, PartOfSpeech::kVerb);
  EXPECT_FALSE(moon.combining_form);

  FreedictDefinition prefix =
      ParseFreedictDefinition("haus", "Haus\xE2\x80\xA6 /h\x61\xCA\x8As/ <adj>\ndomestic <adj>\n");
  // The ellipsis glued to «Haus» is removed from the headword but remembered in the flag, so that
  // the reader can place such a sense after those of the whole word.
  EXPECT_EQ(prefix.headword, "Haus");
  EXPECT_TRUE(prefix.combining_form);
}

// The gender of the headword from the first line's tags, German's and French's; a plural
// is its own.
TEST(FreedictDefinitionTest, ReadsTheHeadwordsGender) {
  // The gender may stand first among the tags, as in <masc, n, sg>, or last, as in <n, fem>, so
  // its place can't be relied on. A headword with no tags or with <v> alone leaves the gender
  // unknown.
  const struct {
    const char* definition;
    Gender gender;
  } cases[] = {
      {"Mond /m\xCB\x88\xC9\x94nt/ <masc, n, sg>\nmoon <n>\n", Gender::kMasculine},
      {"Welt /x/ <fem, n, sg>\nworld <n>\n", Gender::kFeminine},
      {"Haus /x/ <neut, n, sg>\nhouse <n>\n", Gender::kNeuter},
      {"Fl\xC3\xBCgel /x/ <pl>\nwings\n", Gender::kPlural},
      {"maison /x/ <n, fem>\nhouse\n", Gender::kFeminine},
      {"soleil /x/ <n, masc>\nsun\n", Gender::kMasculine},
      {"laufen /x/ <v>\nrun <v>\n", Gender::kUnknown},
      {"Tisch /x/\ntable <n>\n", Gender::kUnknown},
      // Only the headword's tags: a translation's says nothing of it.
      {"house /x/\nHaus <neut>\n", Gender::kUnknown},
  };
  for (const auto& c : cases) {
    // The index form «x» matches none of these headwords. The gender is still read, since it
    // depends on the tags of the first line and not on the match.
    EXPECT_EQ(ParseFreedictDefinition("x", c.definition).headword_gender, c.gender) << c.definition;
  }
}

// An article's note lists its other forms: in the English-German entry they translate
// «the» too, after the main form; the German-English entry's same note lists forms of
// its headword, no translations. Another word's note stays a note.
TEST(FreedictDefinitionTest, AnArticlesNoteGivesItsFormsAsTranslations) {
  FreedictDefinition the = ParseFreedictDefinition(
      "the", "the /\xC3\xB0\xCB\x88\xC9\x99/\nder <art>\n         Note: des; dem; den\n");
  EXPECT_EQ(the.translations, (Strings{"der", "des", "dem", "den"}));
  // The forms from the note join the sense of «der», so all four translations carry index 0.
  EXPECT_EQ(the.translation_senses, (std::vector<uint16_t>{0, 0, 0, 0}));
  // The note separates its forms with both commas and semicolons. Its second «einer» and its
  // «eine» and «ein» repeat earlier ones, which leaves six translations out of nine forms.
  FreedictDefinition a = ParseFreedictDefinition(
      "a", "a /x/\nein, eine <art>\n         Note: eines, einer; einem, einer; einen, eine, ein\n");
  EXPECT_EQ(a.translations, (Strings{"ein", "eine", "eines", "einer", "einem", "einen"}));
  // Unlike the entry for «the», this one has <art> after the headword as well, and its note adds
  // no translation.
  FreedictDefinition der =
      ParseFreedictDefinition("der", "der /x/ <art>\nthe <art>\n         Note: des; dem; den\n");
  EXPECT_EQ(der.translations, (Strings{"the"}));
  // The translation begins with an article but is tagged <masc>, not <art>, so the words of the
  // note stay out even though they begin with articles too.
  FreedictDefinition indoors = ParseFreedictDefinition(
      "the indoors",
      "the indoors /x/\nder Innenbereich <masc>\n"
      "         Note: eines Hauses, das Haus <neut>, das Geb\xC3\xA4ude <neut>\n");
  EXPECT_EQ(indoors.translations, (Strings{"der Innenbereich"}));
}

// A headword without grammar tags is mostly a form; its entry refers to its word first,
// read as a translation is. A word with tags is no form, whatever it refers to.
TEST(FreedictDefinitionTest, AFormsEntryNamesItsWord) {
  // An empty lemma means that the entry names no other word. «Stand» has a «see» line but also
  // grammar tags, and «trinkt» has neither, so both give an empty one.
  const struct {
    const char* definition;
    const char* lemma;
  } cases[] = {
      {"tr\xC3\xA4gt /x/\nbears\n see: {tragen}, {tragend}, {getragen}, {trug}\n", "tragen"},
      {"brachte /x/\nbrought\n    Synonyms: {bescherte}\n\n see: {jdm. etw. bringen}, "
       "{bescheren}\n",
       "bringen"},
      {"Stand /x/ <masc, n, sg>\nbooth <n>\n see: {Buden}, {St\xC3\xA4nde}\n", ""},
      {"trinkt /x/\ndrinks\n", ""},
  };
  for (const auto& c : cases) {
    // The first reference is cleaned like a translation: «jdm. etw. bringen» loses its two object
    // slots and becomes «bringen». The synonym «bescherte» stands earlier in that entry but is
    // passed over, because the «see» line is the one that counts.
    EXPECT_EQ(ParseFreedictDefinition("x", c.definition).lemma, c.lemma) << c.definition;
  }
}

TEST(FreedictDefinitionTest, CountsExamplesAndMarksShortForms) {
  FreedictDefinition house = ParseFreedictDefinition(
      "house",
      "house /h\xCB\x88"
      "a\xCA\x8As/\nHaus <neut>\n      \"build a house\"  - ein Haus bauen\n"
      "      \"a house built\"  - ein Haus bauen lassen\n");
  // This count is for the whole entry, next to the count that each sense keeps for itself.
  EXPECT_EQ(house.examples, 2);
  EXPECT_FALSE(house.short_form);
  FreedictDefinition inch = ParseFreedictDefinition(
      "in", "inch /\xCB\x88\xC9\xAAnt\xCA\x83/ (in /\xCB\x88\xC9\xAAn/)\nZoll <neut>\n");
  // The index form «in» picks the bracketed spelling over «inch», and the flag records that
  // choice. The reader needs it to put «Zoll» after the translations of the real word «in».
  EXPECT_EQ(inch.headword, "in");
  EXPECT_TRUE(inch.short_form);
}

// A dictionary in the layout of FreeDict's English-German one, with its meta entries
// first and enough text that offsets take three base-64 digits.
void FillEnglishGerman(DictdFixture& dict) {
  // The 5000 characters push later entries past offset 4095, the largest number two digits can
  // write. These meta entries are counted apart and never reach the handler.
  dict.Add("00databaseinfo",
           "English - German test dictionary\n\n" + std::string(5000, 'x') + "\n");
  dict.Add("00databaseshort", "English - German test dictionary\n");
  dict.Add(" and co",
           "\xE2\x80\xA6 and co. /and k\xCB\x88\xC9\x99\xCA\x8A/\n\xE2\x80\xA6 und Konsorten\n");
  dict.Add("good morning",
           "good morning /\xC9\xA1\xCA\x8A"
           "d m\xCB\x88\xC9\x94\xCB\x90n\xC9\xAA\xC5\x8B/\n"
           "Guten Morgen!\n");
  // The index gives the senses of one headword in no order of preference.
  dict.Add("house",
           "house /h\xCB\x88"
           "a\xCA\x8As/\nGeschlecht <neut>, Familie <fem>\n");
  // This block stands second of the three but has three examples, so its «Haus» must lead the
  // merged entry.
  dict.Add("house",
           "house /h\xCB\x88"
           "a\xCA\x8As/\nHaus <neut>\n"
           "      \"build a house\"  - ein Haus bauen\n"
           "      \"stay in the house\"  - im Haus bleiben\n"
           "      \"I don't get out of the house much.\"  - Ich komme wenig aus dem Haus.\n"
           " see: {houses}\n");
  // «Haus» comes again here and must not be given twice; «House-Musik» is the one new translation.
  dict.Add("house",
           "house /h\xCB\x88"
           "a\xCA\x8As/\nHouse-Musik <fem>, Haus [mus.]\n");
  // «in» as the short form of «inch» comes after «in» itself.
  dict.Add("in", "inch /\xCB\x88\xC9\xAAnt\xCA\x83/ (in /\xCB\x88\xC9\xAAn/)\nZoll <neut>\n");
  dict.Add("in", "in /\xCB\x88\xC9\xAAn/\nin <prep>\n");
  dict.Add("new york", "New York /nju\xCB\x90 j\xCB\x88\xC9\x94\xCB\x90k/\nNew York [geogr.]\n");
  dict.Add("of course",
           "of course /\xC9\x92v k\xCB\x88\xC9\x94\xCB\x90s/\nnat\xC3\xBC"
           "rlich, selbstverst\xC3\xA4ndlich\n");
  dict.Add("symbol", "");  // a definition of no text at all
  // A synonym is no translation, so this entry has none. Together with «symbol» it makes up the
  // two that the reader counts as unusable.
  dict.Add("zero", "zero /z\xCB\x88\xC9\xAA\xC9\x99\xC9\xB9\xC9\x99\xCA\x8A/\n   Synonym: {nil}\n");
}

// Writes an entry as one string, such as «in: in; Zoll;», so that a whole reading is compared at
// once and a failure shows headwords and translations together.
Strings Lines(const std::vector<FreedictEntry>& entries) {
  Strings lines;
  for (const FreedictEntry& entry : entries) {
    std::string line = entry.headword + ":";
    for (const std::string& translation : entry.translations) line += " " + translation + ";";
    lines.push_back(line);
  }
  return lines;
}

TEST(ReadFreedictTest, ReadsEntriesInIndexOrder) {
  // The same dictionary is read compressed and plain, and both readings must agree in entries and
  // counts.
  for (bool compressed : {true, false}) {
    DictdFixture dict;
    FillEnglishGerman(dict);
    dict.Write(compressed);
    std::vector<FreedictEntry> entries;
    FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry& entry) {
      // The entry is copied, because the handler is given a reference and the comparison takes
      // place after the reading has ended.
      entries.push_back(entry);
      return true;
    });
    ASSERT_TRUE(result.ok()) << result.status.message();
    EXPECT_FALSE(result.stopped);
    // The senses of «house» are one entry, the one with examples first.
    EXPECT_EQ(Lines(entries), (Strings{"and co: und Konsorten;", "good morning: Guten Morgen;",
                                       "house: Haus; Geschlecht; Familie; House-Musik;",
                                       "in: in; Zoll;", "New York: New York;",
                                       "of course: nat\xC3\xBC"
                                       "rlich; selbstverst\xC3\xA4ndlich;"}))
        << (compressed ? "dict.dz" : "dict");
    // The 13 lines are two meta entries, two unusable ones and nine that merge into six entries,
    // as «house» has three lines and «in» has two.
    EXPECT_EQ(result.counts.index_lines, 13);
    EXPECT_EQ(result.counts.meta_entries, 2);
    // The sum is checked and not its parts, which leaves open whether «symbol» counts as lacking a
    // headword or a translation.
    EXPECT_EQ(result.counts.without_headword + result.counts.without_translation, 2);
    EXPECT_EQ(result.counts.entries, 6);
    // Counted after merging and without repeats: 1 + 1 + 4 + 2 + 1 + 2 = 11, in the order of the
    // entries.
    EXPECT_EQ(result.counts.translations, 11);
  }
}

// Every entry of `dict`, in the order read, and what the reader counted into `counts`
// when given; a failed read fails the test.
std::vector<FreedictEntry> ReadAll(const DictdFixture& dict, FreedictCounts* counts = nullptr) {
  std::vector<FreedictEntry> entries;
  const FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry& entry) {
    entries.push_back(entry);
    return true;
  });
  // EXPECT is used because a fatal ASSERT returns without a value and can't stand in a function
  // that returns one. The entries read so far are therefore still returned after a failure.
  EXPECT_TRUE(result.ok()) << result.status.message();
  if (counts != nullptr) *counts = result.counts;
  return entries;
}

// FreeDict's English-Swedish, English-Spanish and English-Serbian cut some phrases to
// their first word and kept the phrase's pronunciation («the /ðæntɑːktik/: Sydpolen»):
// such an entry is left out and counted, so that «the» does not mean «Sydpolen». A
// pronunciation with stresses or syllable marks, or no longer than a word's, is kept.
TEST(FreedictReaderTest, AnEntryWhoseHeadwordIsCutToItsFirstWordIsLeftOut) {
  // The name makes this an English-Swedish dictionary, one of those in which the cut phrases
  // occur.
  DictdFixture dict("freedict-eng-swe");
  dict.Add("00databaseshort", "English - Swedish test dictionary\n");
  // «the» is followed by the sounds of a far longer word and by no stress mark, which gives away
  // the cut. The second «the» below has a pronunciation of its own length and is kept.
  dict.Add("the", "the /\xC3\xB0\xC3\xA6nt\xC9\x91\xCB\x90kt\xC9\xAAk/\nSydpolen\n");
  dict.Add("a", "a /\xC9\x99l\xC9\x94\xC5\x8Bta\xC9\xAAm/\nl\xC3\xA4nge\n");
  dict.Add("the", "the /\xC3\xB0\xC9\x99/\nden\n");
  dict.Add("house", "house /ha\xCA\x8As/\nhus\n");
  // Long for two letters, but the stress marks show that the letters are spelled out; in the next
  // entry the dots between syllables do the same.
  dict.Add("tv", "tv /t\xCB\x8Ci\xCB\x90v\xCB\x88i\xCB\x90/\nteve\n");
  dict.Add("rsvp", "RSVP /\xC9\x9B.\xCA\x81\xE2\x80\xBF\xC9\x9Bs.ve.pe/\nosa\n");
  dict.Write();
  FreedictCounts counts;
  // «a» vanishes altogether, since its single line is cut, while «the» survives through its other
  // line with «den» alone.
  EXPECT_EQ(Lines(ReadAll(dict, &counts)),
            (Strings{"the: den;", "house: hus;", "tv: teve;", "RSVP: osa;"}));
  // Counts index lines left out, one for «the» and one for «a», not headwords lost.
  EXPECT_EQ(counts.cut_headword, 2);
}

// The main part of speech is the one most senses have; a labelled sense, one of
// another part of speech and a combining form's come after the plain main senses.
TEST(ReadFreedictTest, OrdersSensesMainPartOfSpeechAndUnlabelledFirst) {
  DictdFixture dict;
  // The lines are added in an order that differs from the expected one: a labelled noun, a verb,
  // two plain nouns and a combining form. Nouns are three of the five, so they set the main part
  // of speech.
  dict.Add("spring", "spring /x/\nFeder <fem> [techn.]\n");
  dict.Add("spring", "spring /x/ <v>\nspringen <v, intr>\n");
  dict.Add("spring", "spring /x/\nFr\xC3\xBChling <masc>, Fr\xC3\xBChjahr <neut>\n");
  dict.Add("spring", "spring /x/\nQuelle <fem>\n");
  dict.Add("spring", "spring\xE2\x80\xA6 /x/\nFr\xC3\xBChlings- <adj>\n");
  dict.Write();
  const std::vector<FreedictEntry> entries = ReadAll(dict);
  ASSERT_EQ(entries.size(), 1u);
  // «Frühling» and «Quelle» are equally good and keep their index order. «Feder» follows as a
  // labelled noun, then the verb, and the combining form comes last.
  EXPECT_EQ(entries[0].translations, (Strings{"Fr\xC3\xBChling", "Fr\xC3\xBChjahr", "Quelle",
                                              "Feder", "springen", "Fr\xC3\xBChlings-"}));
  std::vector<std::pair<int, int>> ranks;
  // A rank also carries the number of examples; here just the sense and the position are taken, as
  // pairs that can be compared as a list.
  for (const FreedictMeaningRank& rank : entries[0].ranks)
    ranks.emplace_back(rank.sense, rank.position);
  // Senses are numbered in the new order, not that of the index. «Frühling» and «Frühjahr» share
  // sense 0 at positions 0 and 1, and «Feder», first in the index, has become sense 2.
  EXPECT_EQ(ranks,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

// A form in brackets on the main headword's line («was» of «be») takes that entry's
// translations after its own, without the main headword's examples: they say how common
// the sense is for «be».
TEST(ReadFreedictTest, AFormInBracketsHasNoneOfTheMainHeadwordsExamples) {
  DictdFixture dict;
  // The index leads to this entry by «was», while the line begins with «be». Its two examples
  // would normally raise it above the plain entry added next.
  dict.Add("was",
           "be /x/ (was /x/, were /x/) <v>\nsein <v, intr>\n"
           "      \"I have been\"  - ich bin gewesen\n"
           "      \"I had been\"  - ich war gewesen\n");
  dict.Add("was", "was /x/\nwar\n");
  dict.Write();
  const std::vector<FreedictEntry> entries = ReadAll(dict);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].headword, "was");
  EXPECT_EQ(entries[0].translations, (Strings{"war", "sein"}));
  // One rank belongs to each translation, in the same order, so index 1 below is the rank of
  // «sein».
  ASSERT_EQ(entries[0].ranks.size(), 2u);
  // The two quoted sentences are not credited to «was», and this is also what lets «war» come
  // first.
  EXPECT_EQ(entries[0].ranks[1].examples, 0);
}

TEST(ReadFreedictTest, StopsWhenTheHandlerAsks) {
  DictdFixture dict;
  FillEnglishGerman(dict);
  dict.Write();
  int calls = 0;
  // The handler returns true on the first call and false on the second, as 2 < 2 does not hold. No
  // third call may follow, although the dictionary has six entries.
  FreedictResult result =
      ReadFreedict(dict.IndexPath(), [&](const FreedictEntry&) { return ++calls < 2; });
  // Stopping on request is no failure: the status stays good and the separate flag tells it from a
  // reading that reached the end.
  EXPECT_TRUE(result.ok()) << result.status.message();
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(calls, 2);
}

TEST(ReadFreedictTest, SkipsTextThatIsNotUtf8) {
  DictdFixture dict;
  // The byte \xE9 followed by a space or a line end is not valid UTF-8. The entry is left out and
  // counted, and the reading goes on to the next one.
  dict.Add("caf",
           "caf\xE9 /k\xCB\x88"
           "af\xC9\x99\xC9\xAA/\nCaf\xE9\n");
  dict.Add("tea", "tea /t\xCB\x88i\xCB\x90/\nTee\n");
  dict.Write();
  Strings headwords;
  FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry& entry) {
    headwords.push_back(entry.headword);
    return true;
  });
  ASSERT_TRUE(result.ok()) << result.status.message();
  EXPECT_EQ(headwords, Strings{"tea"});
  EXPECT_EQ(result.counts.not_utf8, 1);
}

// Every failure names the file at fault, and no entry is handed over.
TEST(ReadFreedictTest, ReportsMissingAndDamagedFilesByName) {
  // A case damages a dictionary that has already been written properly, then tells which text the
  // error message must contain: the path of the file at fault or, for a bad index line, the path
  // with the line number.
  struct Damage {
    std::string name;
    // Runs after Write, because it removes or overwrites the files that Write makes.
    std::function<void(DictdFixture&)> apply;
    // A function and not a fixed string, since the paths are known only once the fixture of that
    // round exists.
    std::function<std::string(const DictdFixture&)> file_named;
  };
  const std::vector<Damage> damages = {
      {"no index", [](DictdFixture& d) { fs::remove(d.IndexPath()); },
       [](const DictdFixture& d) { return d.IndexPath(); }},
      {"index is a folder",
       [](DictdFixture& d) {
         // The index file has to go first, as a folder can't be created under a name that a file
         // holds.
         fs::remove(d.IndexPath());
         fs::create_directory(d.IndexPath());
       },
       [](const DictdFixture& d) { return d.IndexPath(); }},
      {"empty index", [](DictdFixture& d) { WriteFileBytes(d.IndexPath(), ""); },
       [](const DictdFixture& d) { return d.IndexPath(); }},
      {"no definitions file", [](DictdFixture& d) { fs::remove(d.DictPath()); },
       [](const DictdFixture& d) { return d.DictPath(); }},
      {"definitions not compressed",
       [](DictdFixture& d) { WriteFileBytes(d.DictPath(), d.Text()); },
       [](const DictdFixture& d) { return d.DictPath(); }},
      {"compressed data cut short",
       [](DictdFixture& d) {
         std::string bytes = ReadFileBytes(d.DictPath());
         // The first half keeps the gzip header, so the file is recognised as compressed and the
         // fault shows while it is being unpacked.
         WriteFileBytes(d.DictPath(), bytes.substr(0, bytes.size() / 2));
       },
       [](const DictdFixture& d) { return d.DictPath(); }},
      {"compressed data altered",
       [](DictdFixture& d) {
         std::string bytes = ReadFileBytes(d.DictPath());
         // Starts beyond the ten fixed bytes of a gzip header and stops before the eight bytes of
         // checksum and length at the end, so the damage falls between them. Inverting all bits
         // makes sure that a touched byte really changes.
         for (size_t i = 20; i < bytes.size() - 8; i += 7) bytes[i] = static_cast<char>(~bytes[i]);
         WriteFileBytes(d.DictPath(), bytes);
       },
       [](const DictdFixture& d) { return d.DictPath(); }},
      {"index line without numbers",
       [](DictdFixture& d) {
         WriteFileBytes(d.IndexPath(), ReadFileBytes(d.IndexPath()) + "broken line\n");
       },
       [](const DictdFixture& d) { return d.IndexPath() + ":14:"; }},
      {"offset past the end",
       [](DictdFixture& d) {
         // The line itself is well formed, but five «/» make 2^30 - 1 = 1073741823, far beyond the
         // few thousand bytes of text. It can be refused only by comparing it with the size of the
         // definitions.
         WriteFileBytes(d.IndexPath(), ReadFileBytes(d.IndexPath()) + "far\t/////\tB\n");
       },
       [](const DictdFixture& d) { return d.IndexPath() + ":14:"; }},
  };
  for (const Damage& damage : damages) {
    // A new fixture for each round keeps one kind of damage from reaching the next.
    DictdFixture dict;
    FillEnglishGerman(dict);
    dict.Write();
    damage.apply(dict);
    int entries = 0;
    FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry&) {
      ++entries;
      return true;
    });
    EXPECT_FALSE(result.ok()) << damage.name;
    EXPECT_NE(result.status.message().find(damage.file_named(dict)), std::string::npos)
        << damage.name << ": " << result.status.message();
    // The bad index lines come after good ones, so a count of 0 requires the whole index to be
    // checked before the first entry is handed over.
    EXPECT_EQ(entries, 0) << damage.name;
  }
}

TEST(DictPathOfIndexTest, PrefersTheCompressedFile) {
  DictdFixture dict;
  dict.Add("tea", "tea\nTee\n");
  // At first just the uncompressed file has been written, so it is the answer. Once the compressed
  // one exists, the same index path must lead to that.
  dict.Write(false);
  EXPECT_EQ(DictPathOfIndex(dict.IndexPath()), dict.DictPath(false));
  dict.Write(true);
  EXPECT_EQ(DictPathOfIndex(dict.IndexPath()), dict.DictPath(true));
}

TEST(FreedictLanguagesTest, ComeFromTheFileName) {
  // The languages are the last two parts of the file name, each of exactly three small letters, so
  // «deutsch» and «ENG» are refused. The folder, the «freedict-» prefix and the «.index» ending
  // may be absent.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/share/dictd/freedict-eng-deu.index", "eng>deu"},
      {"freedict-deu-eng.index", "deu>eng"},
      {"/tmp/x/epo-eng.index", "epo>eng"},
      {"/usr/share/dictd/freedict-eng-deu", "eng>deu"},
      {"/usr/share/dictd/wordnet.index", ""},
      {"freedict-eng-deutsch.index", ""},
      {"freedict-ENG-deu.index", ""}};
  for (const auto& [path, languages] : cases) {
    // A name without languages gives no value, which is turned into an empty string so that it
    // compares with the table like the others.
    std::optional<FreedictLanguages> found = FreedictLanguagesOfIndex(path);
    EXPECT_EQ(found ? found->headwords + ">" + found->translations : "", languages) << path;
  }
}

}  // namespace
}  // namespace corvane
