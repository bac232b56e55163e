// `corvane-cli translate` as a whole process over dictionaries in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "languages/language_catalogue.h"
#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"
#include "translate/document_translation.h"

namespace corvane {
namespace {

using ::corvane::testing::CliResult;
using ::corvane::testing::CliTest;
using ::corvane::testing::WriteFileBytes;

// Gives the plain and the table-driven tests one way to build a dictionary and one to run the
// command. Dictionary comes first, since Translate's process looks for the file it leaves behind.
class CliTranslateTest : public CliTest {
 protected:
  // Builds the pair's dictionary from UTF-8 TSV lines with `corvane-cli import --tsv`.
  void Dictionary(LanguageId other, std::string_view tsv) {
    const std::filesystem::path lines = folder_ / "entries.tsv";
    WriteFileBytes(lines, tsv);
    // Drops the eng in front of the file code: engfre gives fre, the code that --lang takes.
    const std::string code = std::string(PairRow(other - 1).file_code.substr(3));
    const CliResult result = cli_.Run({"import", "--lang", code, "--tsv", lines.string()});
    ASSERT_EQ(result.exit_status, 0) << result.err;
  }

  // Runs `corvane-cli translate` with the options `options` (words the test fixed, between
  // single blanks), then `file` when given, and `input` on standard input.
  CliResult Translate(std::string_view options, std::string_view input,
                      const std::string& file = "") {
    std::vector<std::string> arguments = {"translate"};
    for (size_t begin = 0; begin < options.size();) {
      // When no blank is left find returns npos, which min turns into the end of the text. For
      // --lang fre the words are 0 to 6 and 7 to 10; begin then becomes 11, past the size of 10,
      // and the loop stops.
      const size_t end = std::min(options.find(' ', begin), options.size());
      arguments.emplace_back(options.substr(begin, end - begin));
      begin = end + 1;
    }
    if (!file.empty()) arguments.push_back(file);
    const std::filesystem::path in = folder_ / "in.txt";
    WriteFileBytes(in, input);
    return cli_.Run(arguments, in);
  }

  // Counts line feeds, so a last line without one is left out: two lines joined by one line feed
  // give 1.
  static int Lines(std::string_view text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
  }
};

// new york stands beside new and york, which tells a longest match from a match word by word. bank
// has three meanings, and their order matters: the first is the translation and the others are the
// alternatives.
constexpr std::string_view kFrenchTsv =
    "new\tnouveau\n"
    "york\tyork\n"
    "new york\tnouvelle york\n"
    "is\test\n"
    "big\tgrand\n"
    "hello\tbonjour\n"
    "world\tmonde\n"
    "one\tun\n"
    "two\tdeux\n"
    "bank\tbanque\n"
    "bank\trive\n"
    "bank\tbord\n";

// One run of the command with the exact output expected. GoogleTest takes name into the test's
// name, so it must be unique in the table and hold letters, digits or underscores alone.
struct Example {
  const char* name;
  const char* args;
  const char* input;
  const char* output;
};

class CliExampleTest : public CliTranslateTest, public ::testing::WithParamInterface<Example> {};

TEST_P(CliExampleTest, WindowLayoutWithLineFeeds) {
  Dictionary(kFrench, kFrenchTsv);
  const CliResult result = Translate(GetParam().args, GetParam().input);
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().output);
  EXPECT_EQ(result.err, "");
}

// Without --keep-lines the blank between sentences goes, a lone line break becomes a blank and a
// paragraph break stays: Hello. World. gives Bonjour.Monde. With it line breaks stay, two blanks
// between sentences shrink to one, and none is added inside 3.14. Either way \r\n comes out as \n.
// A phrase takes its capital from its first letter: New York becomes Nouvelle york, but after a
// comma York is matched by itself and stays York.
INSTANTIATE_TEST_SUITE_P(
    Examples, CliExampleTest,
    ::testing::Values(
        Example{"LongestPhrase", "--lang fre", "New York is big", "Nouvelle york est grand"},
        Example{"NoPhraseAcrossPunctuation", "--lang fre", "New, York", "Nouveau, York"},
        Example{"Alternatives", "--lang fre --alternatives", "bank", "banque[rive,bord]"},
        Example{"AlternativesOff", "--lang fre", "bank", "banque"},
        Example{"SentencesFollowEachOther", "--lang fre", "Hello. World.", "Bonjour.Monde."},
        Example{"IncludeSource", "--lang fre --include-source", "Hello. World.",
                "Hello.\nBonjour.\nWorld.\nMonde.\n"},
        Example{"ParagraphBreakAfterTerminator", "--lang fre", "One.\n\nTwo.", "Un.\n\nDeux."},
        Example{"LineBreakInsideASentence", "--lang fre", "Hello\nworld", "Bonjour monde"},
        Example{"DosLineEndsAsGiven", "--lang fre", "One.\r\n\r\nTwo.", "Un.\n\nDeux."},
        Example{"Reverse", "--lang fre --reverse", "Nouvelle York est grand. Rive!",
                "New york is big.Bank!"},
        Example{"Empty", "--lang fre", "", ""},
        Example{"KeepLinesEachLineOnItsOwn", "--lang fre --keep-lines",
                "Hello world. Hello!\nworld\n", "Bonjour monde. Bonjour!\nmonde\n"},
        Example{"KeepLinesBlankLinesAndIndentation", "--lang fre --keep-lines",
                "One.\n\n   Two.  One\n\n\n", "Un.\n\n   Deux. Un\n\n\n"},
        Example{"KeepLinesNoBlankWhereTheSourceHadNone", "--lang fre --keep-lines",
                "One!!! 3.14 two", "Un!!! 3.14 deux"},
        Example{"KeepLinesDosLineEnds", "--lang fre --keep-lines", "One.\r\nTwo\r\n",
                "Un.\nDeux\n"},
        Example{"KeepLinesWithSourceLines", "--lang fre --keep-lines --include-source",
                "Hello. World\n\nOne", "Hello.\nBonjour.\nWorld\nMonde\n\nOne\nUn\n"}),
    [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

TEST_F(CliTranslateTest, KeepLinesBreaksNoLongLine) {
  Dictionary(kFrench, kFrenchTsv);
  std::string line;
  std::string translated;
  for (int i = 0; i < 40; ++i) {
    line += i % 10 == 9 ? "hello. " : "hello ";
    translated += i % 10 == 9 ? "bonjour. " : "bonjour ";
  }
  // The input line keeps its final blank but the output line has none. That leaves 323 characters
  // of translation for an input line of 244, made of four sentences of ten words.
  translated.pop_back();
  const CliResult result = Translate("--lang fre --keep-lines", line + "\n" + line + "\n");
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, translated + "\n" + translated + "\n");
  // The window's layout breaks the same text.
  EXPECT_GT(Lines(Translate("--lang fre", line + "\n" + line + "\n").out), 2);
}

TEST_F(CliTranslateTest, JapaneseSourceReadsOneCharacterAWord) {
  // The source has no blanks between words, yet 日本 is still found as one entry of two characters,
  // followed by 語 by itself.
  Dictionary(kJapanese, "japan\t日本\nlanguage\t語\nbig\t大\n");
  const CliResult result = Translate("--lang jap --reverse", "日本語, 大.");
  EXPECT_EQ(result.exit_status, 0) << result.err;
  // Every matched phrase is followed by one space.
  EXPECT_EQ(result.out, "japan language,  big.");
}

TEST_F(CliTranslateTest, ChineseTargetSpacesEveryCharacterAndDropsBlankTrails) {
  Dictionary(kChinese, "hello\t你好\nworld\t世界\nfriend\t朋友\n");
  const CliResult result = Translate("--lang chi", "Hello world, friend.");
  EXPECT_EQ(result.exit_status, 0) << result.err;
  // Blanks go inside a meaning too, 你好 becoming 你 好, but the one that would stand before a comma
  // or full stop is dropped.
  EXPECT_EQ(result.out, "你 好 世 界, 朋 友.");
}

TEST_F(CliTranslateTest, LimitStopsAfterTheOutputPassesItAndExitsWithFive) {
  Dictionary(kFrench, "a\t" + std::string(30, 'x') + "\n");
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "a. ";
  const CliResult result = Translate("--lang fre --limit", input);
  EXPECT_EQ(result.exit_status, 5);
  EXPECT_EQ(result.err, "corvane-cli: " + std::string(kOutputLimitMessage) + "\n");
  // Output ends with a whole sentence of 31 characters, so the size is held to a range around the
  // limit and not to one number.
  EXPECT_GT(result.out.size(), kOutputLimit - 2000);
  EXPECT_LT(result.out.size(), kOutputLimit + 100);
}

TEST_F(CliTranslateTest, TranslatesAllOfALongTextPieceByPieceAsTheWindowWould) {
  const std::string meaning(30, 'x');
  Dictionary(kFrench, "a\t" + meaning + "\n");
  std::string input;
  for (int i = 0; i < 3000; ++i) input += i % 7 == 6 ? "a.\n\n" : "a. ";
  const CliResult whole = Translate("--lang fre", input);
  EXPECT_EQ(whole.exit_status, 0);
  EXPECT_EQ(whole.err, "");
  size_t sentences = 0;
  // Moving on by one cannot count a meaning twice: from its second letter just 29 of the 30 are
  // left before the full stop.
  for (size_t at = whole.out.find(meaning); at != std::string::npos;
       at = whole.out.find(meaning, at + 1)) {
    ++sentences;
  }
  EXPECT_EQ(sentences, 3000u);

  // The first piece is what the window shows; the rest, from the next sentence on, is
  // what the window gives for the rest of the text pasted in anew, and so on.
  const CliResult first = Translate("--lang fre --limit", input);
  ASSERT_EQ(first.exit_status, 5);
  ASSERT_TRUE(whole.out.starts_with(first.out));
  size_t taken = 0;
  for (size_t at = first.out.find(meaning); at != std::string::npos;
       at = first.out.find(meaning, at + 1)) {
    ++taken;
  }
  size_t rest = 0;
  // Each sentence of the input has one full stop, so passing as many as were translated finds
  // where the rest begins. With two taken from "a. a. a." the offset goes from 0 to 2 and then to
  // 5, just after the second full stop.
  for (size_t i = 0; i < taken; ++i) rest = input.find('.', rest) + 1;
  const CliResult remainder = Translate("--lang fre", input.substr(rest));
  EXPECT_EQ(remainder.exit_status, 0);
  EXPECT_EQ(first.out + remainder.out, whole.out);
}

TEST_F(CliTranslateTest, HeldCharactersOfALaterPieceComeBackToo) {
  Dictionary(kFrench, "a\t" + std::string(30, 'x') + "\n");
  std::string input;
  // 2,000 meanings of 30 letters with a snowman each pass the output limit, so the text takes more
  // than one piece, and characters without a code have to be put back in the later ones as well.
  for (int i = 0; i < 2000; ++i) input += "a ☃. ";
  const CliResult result = Translate("--lang fre", input);
  EXPECT_EQ(result.exit_status, 0);
  // 0x1A is the ASCII substitute character; none may be left where a snowman belongs.
  EXPECT_EQ(result.out.find('\x1A'), std::string::npos);
  size_t snowmen = 0;
  for (size_t at = result.out.find("☃"); at != std::string::npos;
       at = result.out.find("☃", at + 1)) {
    ++snowmen;
  }
  EXPECT_EQ(snowmen, 2000u);
}

TEST_F(CliTranslateTest, CharacterOutsideTheCodePagePassesUnchangedWithOneWarning) {
  Dictionary(kGerman, "hello\thallo\nworld\twelt\n");
  const CliResult result = Translate("--lang ger", "Hello 日本 ☃ world\n");
  EXPECT_EQ(result.exit_status, 0);
  // No sentence ends at them and no word changes.
  EXPECT_EQ(result.out, "Hallo 日本 ☃ welt");
  // Three characters have no code, yet there is one line of warning, which names the first of them
  // and the code page. The status stays 0.
  EXPECT_EQ(Lines(result.err), 1) << result.err;
  EXPECT_TRUE(result.err.starts_with("corvane-cli: standard input: ")) << result.err;
  EXPECT_NE(result.err.find("日"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("windows-1252"), std::string::npos) << result.err;
}

// Unlike Example, each case brings its own pair and entries.
struct MixedExample {
  const char* name;
  LanguageId other;
  const char* tsv;
  const char* args;
  const char* input;
  const char* output;
};

class CliMixedTest : public CliTranslateTest, public ::testing::WithParamInterface<MixedExample> {};

// Untranslated text is written in the source's letters, the meanings in the target's.
TEST_P(CliMixedTest, EachPartInItsOwnLetters) {
  Dictionary(GetParam().other, GetParam().tsv);
  const CliResult result = Translate(GetParam().args, GetParam().input);
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().output);
  EXPECT_EQ(result.err, "");
}

// Кошка has no entry and stays Cyrillic while спит becomes sleeps. The é of café comes through
// into Russian although windows-1251 has no code for it, and without a warning, since untranslated
// text keeps to the source's code page.
INSTANTIATE_TEST_SUITE_P(
    Examples, CliMixedTest,
    ::testing::Values(MixedExample{"RussianReverse", kRussian, "dog\tсобака\n",
                                   "--lang rus --reverse", "Кошка спит.\n", "Кошка спит."},
                      MixedExample{"RussianReverseHalfTranslated", kRussian, "sleeps\tспит\n",
                                   "--lang rus --reverse", "Кошка спит.\n", "Кошка sleeps."},
                      MixedExample{"AccentIntoRussian", kRussian, "dog\tсобака\n", "--lang rus",
                                   "the café\n", "the café"},
                      MixedExample{"JapaneseCommaIntoEnglish", kJapanese, "i\t私\nsee\t見る\n",
                                   "--lang jap --reverse", "私、見る.", "i  、see."},
                      MixedExample{"RussianSourceLines", kRussian, "sleeps\tспит\n",
                                   "--lang rus --reverse --include-source", "Кошка спит.",
                                   "Кошка спит.\nКошка sleeps.\n"}),
    [](const ::testing::TestParamInfo<MixedExample>& info) {
      return std::string(info.param.name);
    });

TEST_F(CliTranslateTest, AccentedLettersKeepTheirCode) {
  Dictionary(kFrench, "summer\tété\n");
  // The capital É has to be matched with the small é of the entry, and the result gets its capital
  // back.
  const CliResult result = Translate("--lang fre --reverse", "Été");
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "Summer");
}

TEST_F(CliTranslateTest, WithoutLangUsesTheDictionaryFoundAtStartUp) {
  Dictionary(kFrench, kFrenchTsv);
  const CliResult result = Translate("", "Hello.");
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "Bonjour.");
}

TEST_F(CliTranslateTest, ReadsTheNamedFile) {
  Dictionary(kFrench, kFrenchTsv);
  WriteFileBytes(folder_ / "text.txt", "Hello.\n");
  // Standard input is empty here, so Bonjour can come from the file alone.
  const CliResult result = Translate("--lang fre", "", (folder_ / "text.txt").string());
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, "Bonjour.");
}

TEST_F(CliTranslateTest, UsageErrorsExitWithTwoAndSayWhy) {
  Dictionary(kFrench, kFrenchTsv);
  struct Case {
    std::string args;
    std::string named;  // what standard error must name
    std::string file;
  } cases[] = {
      {"--lang xyz", "xyz", ""},
      {"--lang ger", "engger.dic", ""},
      {"--bogus", "usage", ""},
      {"--lang", "usage", ""},
      {"--lang fre", "missing.txt", (folder_ / "missing.txt").string()},
  };
  // ger is a known code without a dictionary here, so the missing .dic file is named; xyz is not
  // known at all. In the last case Hello. waits on standard input, and the empty output shows that
  // it does not stand in for the missing file.
  for (const Case& c : cases) {
    const CliResult result = Translate(c.args, "Hello.", c.file);
    EXPECT_EQ(result.exit_status, 2) << c.args;
    EXPECT_EQ(result.out, "") << c.args;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << c.args << ": " << result.err;
  }
}

TEST_F(CliTranslateTest, NoDictionaryAtAllExitsWithTwo) {
  const CliResult result = Translate("", "Hello.");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("Not found any dictionary"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace corvane
