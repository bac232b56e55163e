// The document driver: sentence layout, the progress measure and the output limit,
// over real dictionary files.
#include "translate/document_translation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "script/code_page.h"
#include "support/translation_fixture.h"
#include "translate/phrase_translation.h"
#include "translate/source_origins.h"

namespace corvane {
namespace {

using ::corvane::testing::Direction;
using ::corvane::testing::RecordingSink;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

// Each line holds an English text, a tab and its meaning. The meanings are in small letters, so a
// capital in an expected output such as "Bonjour." was carried over from the source sentence.
constexpr std::string_view kHelloWorld =
    "hello\tbonjour\n"
    "world\tmonde\n"
    "one\tun\n"
    "two\tdeux\n";

// Each helper run writes and opens a new dictionary, but state_ and messages_ carry over from run
// to run within a test. Tests read both after a run for what the returned text does not show.
class DocumentTest : public ::testing::Test {
 protected:
  // Runs the whole document driver once and returns the output in the code page bytes the driver
  // produced. A failed status is recorded, yet the output is still returned, since gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  std::string Translate(std::string_view tsv, std::string_view source, const ProgramState& program,
                        LookupMode mode = LookupMode::kFast) {
    // A dictionary pairs English with one other language, so its language is whichever side of the
    // program is not English: the target for English into French, the source for Russian into
    // English.
    const LanguageId other =
        program.source_language == kEnglish ? program.target_language : program.source_language;
    // A test may translate several times, so each dictionary gets its own numbered folder,
    // starting at "1", and never lands on an earlier one.
    const std::filesystem::path folder = folder_.path() / std::to_string(++dictionaries_);
    std::filesystem::create_directory(folder);
    auto database = ::corvane::testing::OpenDictionary(WriteDictionary(folder, other, tsv));
    // Cleared before the progress object exists, so front() and back() of the log belong to the
    // latest run alone.
    progress_log_.clear();
    TranslationProgress progress(
        [this](double value, double max) { progress_log_.emplace_back(value, max); });
    const StoreStatus status =
        TranslateWithDictionary(source, database, state_, DirectionOf(program),
                                TranslationOptionsOf(program), progress, messages_, mode);
    EXPECT_TRUE(status.ok()) << status.message();
    return state_.output_text;
  }

  // Translates the UTF-8 text `utf8` as the main window does: into the source's code
  // page with the characters it cannot hold kept aside, and the output back to UTF-8.
  std::string TranslateText(std::string_view tsv, std::string_view utf8,
                            const ProgramState& program) {
    // Filled by ToCodePage and handed on to OutputToUtf8. Both calls must see the same list, or
    // characters such as «☃» could not return to their places.
    std::vector<HeldCharacter> held;
    const std::string source = ToCodePage(utf8, SideText(program, 1), &held).bytes;
    // The returned bytes are not used: they may mix two code pages, and OutputToUtf8 takes the
    // whole state to tell copied source from meanings.
    Translate(tsv, source, program);
    return OutputToUtf8(state_, SideText(program, 1), SideText(program, 2), held);
  }

  // The value 2 switches the source lines on and 1 leaves them off. The program is taken by value,
  // so the caller's settings stay as they were.
  static ProgramState IncludingSource(ProgramState program) {
    program.include_source_text = 2;
    return program;
  }

  TempFolder folder_;
  int dictionaries_ = 0;
  // Kept across runs on purpose: one test checks that a second run clears the untranslated words
  // of the first, another that the chosen layout survives.
  TranslationState state_;
  RecordingSink messages_;
  std::vector<std::pair<double, double>> progress_log_;
};

// The blank between the two source sentences is dropped, and nothing takes its place while the
// output line is still short.
TEST_F(DocumentTest, ShortSentencesFollowEachOtherDirectly) {
  EXPECT_EQ(Translate(kHelloWorld, "Hello. World.", Direction(kFrench)), "Bonjour.Monde.");
  EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(DocumentTest, IncludeSourceTextGivesSourceAndTranslationLines) {
  EXPECT_EQ(Translate(kHelloWorld, "Hello. World.", IncludingSource(Direction(kFrench))),
            "Hello.\r\nBonjour.\r\nWorld.\r\nMonde.\r\n");
}

// Each line keeps the two CR LF of the paragraph break and then gets the one that ends every line
// in this layout, which makes three. "Two" has no break of its own and gets just the one.
TEST_F(DocumentTest, IncludeSourceTextKeepsTheParagraphBreakAfterBothLines) {
  EXPECT_EQ(Translate(kHelloWorld, "One.\r\n\r\nTwo", IncludingSource(Direction(kFrench))),
            "One.\r\n\r\n\r\nUn.\r\n\r\n\r\nTwo\r\nDeux\r\n");
}

// The two blanks between the full stop and the line end are dropped, while both CR LF of the break
// are kept.
TEST_F(DocumentTest, ParagraphBreakFollowsTheTerminator) {
  EXPECT_EQ(Translate(kHelloWorld, "One.  \r\n\r\nTwo.", Direction(kFrench)), "Un.\r\n\r\nDeux.");
}

TEST_F(DocumentTest, LineBreakOnceTheCountPassesForty) {
  // 45 characters of translation: the counter passes 40 at the first sentence.
  const std::string long_word(44, 'w');
  const std::string tsv = "long\t" + long_word + "\n" + std::string(kHelloWorld);
  // "Bonjour." follows the added break and "Monde." follows it directly, so the count starts again
  // after a break.
  EXPECT_EQ(Translate(tsv, "Long. Hello. World.", Direction(kFrench)),
            "W" + long_word.substr(1) + ".\r\nBonjour.Monde.");
  // A paragraph break counts too: 2 + 5 after 36 passes 40.
  const std::string word_36(36, 'w');
  const std::string tsv_36 = "long\t" + word_36 + "\n" + std::string(kHelloWorld);
  // The first sentence, 36 letters and a full stop, does not pass 40, so "Un." follows on the same
  // line. The third CR LF before "Deux." is the added line break, after the two of the source.
  EXPECT_EQ(Translate(tsv_36, "Long. One.\r\n\r\nTwo.", Direction(kFrench)),
            "W" + word_36.substr(1) + ".Un.\r\n\r\n\r\nDeux.");
}

TEST_F(DocumentTest, SourceWithoutFinalTerminatorEndsWithoutOne) {
  EXPECT_EQ(Translate(kHelloWorld, "Hello. World", Direction(kFrench)), "Bonjour.Monde");
}

TEST_F(DocumentTest, LongSentenceIsBrokenAfterEightyCharacters) {
  std::string source;
  for (int i = 0; i < 20; ++i) source += "hello ";
  const std::string output = Translate(kHelloWorld, source, Direction(kFrench));
  // 20 words of 8 letters: the space at the 81st character becomes a line break.
  std::string expected;
  // The break replaces the blank after the tenth word instead of being added to it, and the blank
  // at the end of the source leaves no trace.
  for (int i = 0; i < 20; ++i) {
    expected += "bonjour";
    if (i < 19) expected += (i == 9) ? "\r\n" : " ";
  }
  EXPECT_EQ(output, expected);
}

// The spacing starts anew with each sentence: «世» has a blank before it inside the first sentence
// but none after the full stop. The blank between the two source words does not add a second one.
TEST_F(DocumentTest, JapaneseTargetSpacesEveryDoubleByteCharacterButTheFirst) {
  // The output bytes are in the Japanese code page, so they are decoded before the comparison with
  // UTF-8 text.
  const TextLanguage ja{kJapanese, DefaultCharset(kJapanese)};
  const std::string output =
      Translate("hello\tこんにちは\nworld\t世界\n", "Hello world. World", Direction(kJapanese));
  EXPECT_EQ(FromCodePage(output, ja), "こ ん に ち は 世 界.世 界");
}

TEST_F(DocumentTest, StopsOnceTheOutputPassesTheLimitWhereTheRestBegins) {
  const std::string meaning(25, 'x');
  const std::string tsv = "a\t" + meaning + "\n";
  std::string source;
  for (int i = 0; i < 3000; ++i) source += "a.";
  const std::string output = Translate(tsv, source, Direction(kFrench));
  // The caller shows the message, over the progress as the run left it.
  EXPECT_TRUE(messages_.errors.empty()) << messages_.errors.front();
  // Positions count from 1, and 0 means that nothing is left over. A value above 1 shows that at
  // least one sentence was done before the stop.
  ASSERT_GT(state_.rest_position, 1);
  // Every source sentence is two bytes long, so sentences start at 1, 3, 5 and so on, and an even
  // position would point at a full stop.
  EXPECT_EQ(state_.rest_position % 2, 1);  // at the start of a sentence "a."
  ASSERT_FALSE(progress_log_.empty());
  // A run that reaches the end of its source sets the progress back to 0; a stopped one leaves it
  // where it was.
  EXPECT_GT(progress_log_.back().first, 0);
  // The sentence that passed the limit is the last one appended.
  EXPECT_GT(output.size(), kOutputLimit);
  // Each sentence gives 25 letters and a full stop, so cutting 26 bytes takes off the last one. A
  // line break left at the end is cut too, since it is layout and not part of the sentence before.
  std::string before_last = output.substr(0, output.size() - meaning.size() - 1);
  if (before_last.ends_with("\r\n")) before_last.resize(before_last.size() - 2);
  EXPECT_LE(before_last.size(), kOutputLimit);
  EXPECT_TRUE(output.ends_with(meaning + ".") || output.ends_with(meaning + ".\r\n"));
}

// The source has just two sentences, of 500 and 300 words with 45 letters of meaning each. When
// the second one carries the output past the limit nothing remains to be translated, so the run
// ends like a complete one: no rest position, and progress back at 0.
TEST_F(DocumentTest, OutputJustPastTheLimitWithNoFurtherSentenceShowsNoMessage) {
  const std::string tsv = "a\t" + std::string(45, 'x') + "\n";
  std::string source;
  for (int i = 0; i < 500; ++i) source += "a ";
  source += ". ";
  for (int i = 0; i < 300; ++i) source += "a ";
  const std::string output = Translate(tsv, source, Direction(kFrench));
  EXPECT_TRUE(messages_.errors.empty()) << messages_.errors.front();
  EXPECT_EQ(state_.rest_position, 0);
  EXPECT_EQ(progress_log_.back().first, 0);
  EXPECT_GT(output.size(), kOutputLimit);
}

TEST_F(DocumentTest, ProgressRunsFromZeroToZeroWithinItsMaximum) {
  // The maximum is half the length plus a half: 18 / 2 + 0.5.
  const std::string source = "Hello. World. One.";  // 18 characters: maximum 9.5
  Translate(kHelloWorld, source, Direction(kFrench));
  ASSERT_GE(progress_log_.size(), 3u);
  EXPECT_EQ(progress_log_.front().first, 0);
  EXPECT_EQ(progress_log_.back().first, 0);
  EXPECT_EQ(progress_log_.back().second, 9.5);
  // Each sentence adds half its length: 2.5, 2.5, 1.5.
  std::vector<double> values;
  // The first and the last entry are left out, as they were checked above. The log reads 0, 0,
  // 2.5, 5, 6.5, 0; "Hello" counts for 5 / 2, without its full stop, and the blanks between
  // sentences add nothing.
  for (size_t i = 1; i + 1 < progress_log_.size(); ++i) values.push_back(progress_log_[i].first);
  EXPECT_EQ(values, (std::vector<double>{0, 2.5, 5, 6.5}));
}

// Calls AppendSentence directly, without a dictionary or the driver, to reach a case where half
// the sentence's length is more than the maximum of 3. The value must stop at 3 and not run past
// it.
TEST_F(DocumentTest, ProgressStopsAtItsMaximum) {
  TranslationState state;
  ProgramState program = Direction(kFrench);
  TranslationProgress progress;
  progress.SetMax(3);
  state.current_sentence = "ten chars!";
  EXPECT_TRUE(AppendSentence(state, DirectionOf(program), TranslationOptionsOf(program), progress));
  EXPECT_EQ(progress.value(), 3);
}

TEST_F(DocumentTest, EmptySourceGivesNothingAndForgetsTheLastUntranslatedWords) {
  // This first run leaves one untranslated word in state_, so that the second one has something to
  // clear.
  Translate(kHelloWorld, "Cat.", Direction(kFrench));
  EXPECT_EQ(state_.untranslated_count, 1);
  EXPECT_EQ(Translate(kHelloWorld, "", Direction(kFrench)), "");
  EXPECT_EQ(state_.untranslated_count, 0);
  EXPECT_TRUE(messages_.errors.empty());
}

// One run given in UTF-8. The dictionary lines put the English text first in both directions, so
// into_english alone decides which column is looked up and which gives the meanings.
struct MixedCase {
  const char* name;
  LanguageId other;
  bool into_english;
  bool include_source;
  const char* tsv;
  const char* source;
  const char* output;
};

// DocumentTest is a plain fixture without a parameter, so the parameter interface is added beside
// it; the helpers and the state stay shared with the tests above.
class MixedOutputTest : public DocumentTest, public ::testing::WithParamInterface<MixedCase> {};

// What stays untranslated is shown in the source's letters, the meanings in the target's.
TEST_P(MixedOutputTest, EachPartInItsOwnLetters) {
  const MixedCase& c = GetParam();
  ProgramState program = Direction(c.other, c.into_english);
  if (c.include_source) program = IncludingSource(program);
  EXPECT_EQ(TranslateText(c.tsv, c.source, program), c.output);
  EXPECT_TRUE(messages_.errors.empty());
}

// The cases mix bytes of two code pages in one output, where decoding everything by one page would
// garble the rest. The held ones contain characters the source's code page lacks. Such a character
// belongs to the word it touches: "hello☃" is not found as "hello" and stays, while the separate
// "hello" becomes "hallo". One standing alone is copied, and can even be a whole sentence, as in
// "☃!". With source lines on, it must return in both the source line and the translation.
INSTANTIATE_TEST_SUITE_P(
    Examples, MixedOutputTest,
    ::testing::Values(
        MixedCase{"RussianUntranslated", kRussian, true, false, "sleeps\tспит\n", "Кошка спит.",
                  "Кошка sleeps."},
        MixedCase{"RussianNothingFound", kRussian, true, false, "dog\tсобака\n", "Кошка спит.",
                  "Кошка спит."},
        MixedCase{"AccentedEnglishIntoRussian", kRussian, false, false, "big\tбольшое\n",
                  "the big café", "the большое café"},
        MixedCase{"RussianSourceLines", kRussian, true, true, "sleeps\tспит\n", "Кошка спит. Кот!",
                  "Кошка спит.\r\nКошка sleeps.\r\nКот!\r\nКот!\r\n"},
        MixedCase{"JapaneseCommaIntoEnglish", kJapanese, true, false, "i\t私\nsee\t見る\n",
                  "私、見る", "i  、see"},
        MixedCase{"JapaneseSourceLines", kJapanese, true, true, "see\t見る\n", "猫、見る.",
                  "猫、見る.\r\n猫 、see.\r\n"},
        MixedCase{"HeldCharactersStayInTheirWords", kGerman, false, false,
                  "hello\thallo\nworld\twelt\n", "Hello 日本 ☃ world", "Hallo 日本 ☃ welt"},
        MixedCase{"HeldCharacterInsideAWord", kGerman, false, false, "hello\thallo\n",
                  "hello☃ hello. ☃!", "hello☃ hallo.☃!"},
        MixedCase{"HeldCharactersInSourceLines", kGerman, false, true, "world\twelt\n",
                  "Big ☃ world. ☂", "Big ☃ world.\r\nBig ☃ welt.\r\n☂\r\n☂\r\n"},
        MixedCase{"HeldCharactersInARussianText", kRussian, true, false, "cat\tкот\n", "кот ♞ Кот",
                  "cat ♞ Cat"}),
    [](const ::testing::TestParamInfo<MixedCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, AccentedWordOfTheOtherLanguageGetsNoDoubleByteSpacing) {
  // An English word with «é» into Japanese: «é» is no lead byte of a Japanese character.
  // (A blank trail after a meaning is dropped for a double-byte target.)
  EXPECT_EQ(TranslateText("hello\tこんにちは\n", "Hello café", Direction(kJapanese)),
            "こ ん に ち はcafé");
}

TEST_F(DocumentTest, SourceRangesOfALongTextCopyTheSourceAcrossLineBreaks) {
  // Each line ends in CR LF, which the sentence takes as one blank, and the long sentence
  // is broken after 80 characters: the runs still point at the source bytes.
  std::string utf8;
  // Gives ten lines of five words with no terminator until the final full stop, so all of it is
  // one sentence far longer than 80 characters.
  for (int i = 0; i < 30; ++i) utf8 += i % 3 == 2 ? "кот\r\n" : "кот собака ";
  utf8 += "☃.";
  const ProgramState program = Direction(kRussian, true);
  const std::string output = TranslateText("cat\tкот\n", utf8, program);
  EXPECT_EQ(output.find("Êîò"), std::string::npos) << output;
  EXPECT_NE(output.find("собака"), std::string::npos);
  EXPECT_TRUE(output.ends_with("☃.")) << output;
  // The source's line ends became blanks, so a CR LF here proves that the sentence was broken, and
  // that the ranges below are tested on broken output.
  EXPECT_NE(state_.output_text.find("\r\n"), std::string::npos);
  // begin counts in the output, source in the source text, both from 0, and one length serves for
  // both. A break that shifted the output without moving begin would make the two pieces differ.
  for (const SourceRange& range : state_.output_source_ranges) {
    EXPECT_EQ(state_.output_text.substr(range.begin, range.length),
              state_.source_text.substr(range.source, range.length));
  }
}

TEST_F(DocumentTest, KeepingTheLinesShowsEachPartInItsOwnLettersToo) {
  // Set once on the shared state and used by both runs below. In this layout line ends and the
  // blanks that open a line are kept, though two blanks between sentences become one.
  state_.layout = DocumentLayout::kLines;
  EXPECT_EQ(TranslateText("cat\tкот\n", "Кот спит.  Кот!\r\n  ☃ кот", Direction(kRussian, true)),
            "Cat спит. Cat!\r\n  ☃ cat");
  // The empty line is given once and not doubled, and the last line gets a CR LF although the
  // source has none.
  EXPECT_EQ(TranslateText("cat\tкот\n", "Кот спит.\r\n\r\nКот",
                          IncludingSource(Direction(kRussian, true))),
            "Кот спит.\r\nCat спит.\r\n\r\nКот\r\nCat\r\n");
  // A later run keeps the caller's layout.
  EXPECT_EQ(state_.layout, DocumentLayout::kLines);
}

// The second "Dog" is not listed again, but "Cat" and "cat" count as two words because the
// comparison heeds capitals.
TEST_F(DocumentTest, UntranslatedWordsOfTheRunInFirstOccurrenceOrder) {
  Translate(kHelloWorld, "Cat. Dog hello cat. Dog? Bird!", Direction(kFrench));
  // Asserted first, since the copy below reads four entries. The words stand from index 1 on,
  // hence the offset.
  ASSERT_EQ(state_.untranslated_count, 4);
  EXPECT_EQ(std::vector<std::string>(state_.untranslated_words.begin() + 1,
                                     state_.untranslated_words.begin() + 5),
            (std::vector<std::string>{"Cat", "Dog", "cat", "Bird"}));
}

}  // namespace
}  // namespace corvane

// The fast look-up path gives exactly what the plain one gives.
namespace corvane {
namespace {

// One language pair and direction for the random comparison of the two look-up modes.
struct AgreementCase {
  const char* name;
  LanguageId other;
  bool into_english;
  // The words phrases and documents are made of, UTF-8, in the source language.
  std::vector<std::string> vocabulary;
};

class FastPathAgreementTest : public ::testing::TestWithParam<AgreementCase> {};

// Varies the capitals by `how`: 1 raises the first letter, 2 all of them, 3 just the second, and
// any other value changes nothing. It works byte by byte, and in the C locale toupper alters only
// a to z, so the UTF-8 bytes of other scripts pass unharmed. The casts are needed because toupper
// is undefined for negative values.
std::string Capitalised(const std::string& word, int how) {
  std::string result = word;
  if (how == 1 && !result.empty()) {
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  }
  if (how == 2) {
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (how == 3 && result.size() > 1) {
    result[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[1])));
  }
  return result;
}

// Compares output, source ranges and untranslated words of both modes. Each language case makes 2
// dictionaries of 12 documents, each run with 4 option settings in 2 modes: 192 runs.
TEST_P(FastPathAgreementTest, SameOutputAndUntranslatedWords) {
  const AgreementCase& c = GetParam();
  const std::vector<std::string>& words = c.vocabulary;
  // Japanese source words are written without blanks, so phrases are joined and a separator
  // follows a word only about one time in three.
  const bool joined = c.other == kJapanese && c.into_english;
  // These must stay plain ASCII: the check on bytes outside the source ranges depends on it.
  const std::vector<std::string> english_meanings = {"alpha", "beta", "gamma", "delta", "eps"};
  const std::vector<std::string> other_meanings =
      c.other == kChinese ? std::vector<std::string>{"你好", "世界", "朋友", "山"}
      : c.other == kRussian ? std::vector<std::string>{"дом", "кот", "река", "берег", "банк"}
                            : std::vector<std::string>{"un", "deux", "trois", "quatre", "cinq"};
  const std::vector<std::string> separators = {" ",  " ",    " ",        "  ",  ", ", ". ",
                                               "! ", "\r\n", "\r\n\r\n", "\"",  "(",  ") ",
                                               "; ", "? ",   " - ",      "  . "};
  // The seed is fixed for each language, so a failing dictionary and document come back when the
  // test is run again.
  std::mt19937 random(4711 + c.other);
  auto pick = [&random](const auto& list) -> const auto& { return list[random() % list.size()]; };

  TempFolder folder;
  for (int dictionary = 0; dictionary < 2; ++dictionary) {
    // Phrases of 1 to 4 words, some with several meanings.
    std::string tsv;
    for (int entry = 0; entry < 120; ++entry) {
      const int length = 1 + static_cast<int>(random() % 4);
      std::string phrase;
      for (int w = 0; w < length; ++w) {
        if (w > 0 && !joined) phrase += ' ';
        phrase += pick(words);
      }
      const int meanings = 1 + static_cast<int>(random() % 3);
      // Several meanings are written as several lines with the same phrase. The picks are
      // independent, so the same line can occur twice and repeated entries are covered as well.
      for (int m = 0; m < meanings; ++m) {
        const std::string meaning = c.into_english ? pick(english_meanings) : pick(other_meanings);
        tsv += c.into_english ? meaning + "\t" + phrase + "\n" : phrase + "\t" + meaning + "\n";
      }
    }
    const std::filesystem::path sub = folder.path() / std::to_string(dictionary);
    std::filesystem::create_directory(sub);
    auto database = ::corvane::testing::OpenDictionary(WriteDictionary(sub, c.other, tsv));
    const LanguageId source_language = c.into_english ? c.other : kEnglish;
    const TextLanguage source_text{source_language, DefaultCharset(source_language)};

    for (int document = 0; document < 12; ++document) {
      std::string utf8;
      const int tokens = 5 + static_cast<int>(random() % 150);
      for (int t = 0; t < tokens; ++t) {
        utf8 += Capitalised(pick(words), static_cast<int>(random() % 5));
        if (!joined || random() % 3 == 0) utf8 += pick(separators);
      }
      const std::string source = ToCodePage(utf8, source_text).bytes;
      // The two low bits are the settings: bit 0 asks for alternative meanings, bit 1 for source
      // lines. The value 3, for example, turns both on.
      for (int options = 0; options < 4; ++options) {
        ProgramState program = Direction(c.other, c.into_english);
        program.alternative_meaning = options & 1 ? 2 : 1;
        program.include_source_text = options & 2 ? 2 : 1;
        std::string outputs[2];
        std::vector<SourceRange> ranges[2];
        std::vector<std::string> untranslated[2];
        // Path 0 is the plain mode and path 1 the fast one. State, progress and messages are new
        // for each, so the second run can take nothing from the first.
        for (int path = 0; path < 2; ++path) {
          TranslationState state;
          TranslationProgress progress;
          RecordingSink messages;
          const StoreStatus status = TranslateWithDictionary(
              source, database, state, DirectionOf(program), TranslationOptionsOf(program),
              progress, messages, path == 0 ? LookupMode::kPlain : LookupMode::kFast);
          ASSERT_TRUE(status.ok()) << status.message();
          outputs[path] = state.output_text;
          ranges[path] = state.output_source_ranges;
          // Every run copies the source, and with English meanings every other byte of
          // the output is plain ASCII: nothing copied is left without its origin.
          size_t copied = 0;
          for (const SourceRange& range : state.output_source_ranges) {
            ASSERT_EQ(state.output_text.substr(range.begin, range.length),
                      source.substr(range.source, range.length));
            // Ranges must come in ascending order without overlap: each begins at or after the end
            // of the one before.
            ASSERT_GE(range.begin, copied);
            // Checks the gap before this range. A byte of 0x80 or more there would be source text
            // copied without a range. Into another language the meanings have such bytes
            // themselves, so the loop is skipped.
            for (size_t i = copied; c.into_english && i < range.begin; ++i) {
              ASSERT_LT(static_cast<unsigned char>(state.output_text[i]), 0x80)
                  << "at " << i << " of " << state.output_text;
            }
            copied = range.begin + range.length;
          }
          untranslated[path].assign(
              state.untranslated_words.begin() + 1,
              state.untranslated_words.begin() + 1 + state.untranslated_count);
        }
        // Stops at the first difference and prints the dictionary and document that gave it.
        ASSERT_EQ(outputs[0], outputs[1]) << "dictionary:\n" << tsv << "\ndocument:\n" << utf8;
        ASSERT_EQ(ranges[0], ranges[1]);
        ASSERT_EQ(untranslated[0], untranslated[1]);
      }
    }
  }
}

// With 120 phrases drawn from at most 15 words, phrases often share their beginnings or repeat,
// which gives the look-up many competing matches. The apostrophe, the hyphen and the one-letter
// words are there as word shapes of their own.
INSTANTIATE_TEST_SUITE_P(
    Random, FastPathAgreementTest,
    ::testing::Values(
        AgreementCase{"EnglishToFrench",
                      kFrench,
                      false,
                      {"new", "york", "big", "the", "bank", "river", "is", "a", "cat", "don't",
                       "sky", "zebra", "of", "well-known", "ab"}},
        AgreementCase{"FrenchToEnglish",
                      kFrench,
                      true,
                      {"le", "chat", "est", "grand", "rive", "de", "la", "banque", "ete", "a"}},
        AgreementCase{"RussianToEnglish",
                      kRussian,
                      true,
                      {"дом", "кот", "большой", "и", "река", "берег", "банк", "Москва"}},
        AgreementCase{
            "JapaneseToEnglish", kJapanese, true, {"日", "本", "語", "人", "大", "山", "川", "a"}},
        AgreementCase{"EnglishToChinese",
                      kChinese,
                      false,
                      {"hello", "world", "friend", "big", "mountain", "the", "a"}},
        AgreementCase{"HebrewToEnglish", kHebrew, true, {"שלום", "עולם", "בית", "גדול"}},
        AgreementCase{"ArabicToEnglish", kArabic, true, {"سلام", "كتاب", "بيت", "لا", "من"}},
        AgreementCase{"EnglishToRussian",
                      kRussian,
                      false,
                      {"house", "cat", "big", "the", "river", "a", "bank"}}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace corvane
