// The document driver: sentence layout, the progress measure and the output limit,
// over real dictionary files.
#include "translate/document_translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "script/code_page.h"
#include "support/translation_fixture.h"
#include "translate/phrase_translation.h"

namespace corvane {
namespace {

using ::corvane::testing::Direction;
using ::corvane::testing::RecordingSink;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

constexpr std::string_view kHelloWorld =
    "hello\tbonjour\n"
    "world\tmonde\n"
    "one\tun\n"
    "two\tdeux\n";

class DocumentTest : public ::testing::Test {
 protected:
  std::string Translate(std::string_view tsv, std::string_view source, const ProgramState& program,
                        LookupMode mode = LookupMode::kFast) {
    const LanguageId other =
        program.source_language == kEnglish ? program.target_language : program.source_language;
    const std::filesystem::path folder = folder_.path() / std::to_string(++dictionaries_);
    std::filesystem::create_directory(folder);
    auto database = ::corvane::testing::OpenDictionary(WriteDictionary(folder, other, tsv));
    progress_log_.clear();
    TranslationProgress progress(
        [this](double value, double max) { progress_log_.emplace_back(value, max); });
    const StoreStatus status =
        TranslateWithDictionary(source, database, state_, program, progress, messages_, mode);
    EXPECT_TRUE(status.ok()) << status.message();
    return state_.output_text;
  }

  static ProgramState IncludingSource(ProgramState program) {
    program.include_source_text = 2;
    return program;
  }

  TempFolder folder_;
  int dictionaries_ = 0;
  TranslationState state_;
  RecordingSink messages_;
  std::vector<std::pair<double, double>> progress_log_;
};

TEST_F(DocumentTest, ShortSentencesFollowEachOtherDirectly) {
  EXPECT_EQ(Translate(kHelloWorld, "Hello. World.", Direction(kFrench)), "Bonjour.Monde.");
  EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(DocumentTest, IncludeSourceTextGivesSourceAndTranslationLines) {
  EXPECT_EQ(Translate(kHelloWorld, "Hello. World.", IncludingSource(Direction(kFrench))),
            "Hello.\r\nBonjour.\r\nWorld.\r\nMonde.\r\n");
}

TEST_F(DocumentTest, IncludeSourceTextKeepsTheParagraphBreakAfterBothLines) {
  EXPECT_EQ(Translate(kHelloWorld, "One.\r\n\r\nTwo", IncludingSource(Direction(kFrench))),
            "One.\r\n\r\n\r\nUn.\r\n\r\n\r\nTwo\r\nDeux\r\n");
}

TEST_F(DocumentTest, ParagraphBreakFollowsTheTerminator) {
  EXPECT_EQ(Translate(kHelloWorld, "One.  \r\n\r\nTwo.", Direction(kFrench)), "Un.\r\n\r\nDeux.");
}

TEST_F(DocumentTest, LineBreakOnceTheCountPassesForty) {
  // 45 characters of translation: the counter passes 40 at the first sentence.
  const std::string long_word(44, 'w');
  const std::string tsv = "long\t" + long_word + "\n" + std::string(kHelloWorld);
  EXPECT_EQ(Translate(tsv, "Long. Hello. World.", Direction(kFrench)),
            "W" + long_word.substr(1) + ".\r\nBonjour.Monde.");
  // A paragraph break counts too: 2 + 5 after 36 passes 40.
  const std::string word_36(36, 'w');
  const std::string tsv_36 = "long\t" + word_36 + "\n" + std::string(kHelloWorld);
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
  for (int i = 0; i < 20; ++i) {
    expected += "bonjour";
    if (i < 19) expected += (i == 9) ? "\r\n" : " ";
  }
  EXPECT_EQ(output, expected);
}

TEST_F(DocumentTest, JapaneseTargetSpacesEveryDoubleByteCharacterButTheFirst) {
  const TextLanguage ja{kJapanese, DefaultCharset(kJapanese)};
  const std::string output =
      Translate("hello\tこんにちは\nworld\t世界\n", "Hello world. World", Direction(kJapanese));
  EXPECT_EQ(FromCodePage(output, ja), "こ ん に ち は 世 界.世 界");
}

TEST_F(DocumentTest, StopsOnceTheOutputPassesTheLimitWithOneMessage) {
  const std::string meaning(25, 'x');
  const std::string tsv = "a\t" + meaning + "\n";
  std::string source;
  for (int i = 0; i < 3000; ++i) source += "a.";
  const std::string output = Translate(tsv, source, Direction(kFrench));
  EXPECT_EQ(messages_.errors, (std::vector<std::string>{std::string(kOutputLimitMessage)}));
  // The sentence that passed the limit is the last one appended.
  EXPECT_GT(output.size(), kOutputLimit);
  std::string before_last = output.substr(0, output.size() - meaning.size() - 1);
  if (before_last.ends_with("\r\n")) before_last.resize(before_last.size() - 2);
  EXPECT_LE(before_last.size(), kOutputLimit);
  EXPECT_TRUE(output.ends_with(meaning + ".") || output.ends_with(meaning + ".\r\n"));
}

TEST_F(DocumentTest, OutputJustPastTheLimitWithNoFurtherSentenceShowsNoMessage) {
  const std::string tsv = "a\t" + std::string(32001, 'x') + "\nb\ty\n";
  const std::string output = Translate(tsv, "b. a", Direction(kFrench));
  EXPECT_TRUE(messages_.errors.empty()) << messages_.errors.front();
  EXPECT_GT(output.size(), kOutputLimit);
}

TEST_F(DocumentTest, ProgressRunsFromZeroToZeroWithinItsMaximum) {
  const std::string source = "Hello. World. One.";  // 18 characters: maximum 9.5
  Translate(kHelloWorld, source, Direction(kFrench));
  ASSERT_GE(progress_log_.size(), 3u);
  EXPECT_EQ(progress_log_.front().first, 0);
  EXPECT_EQ(progress_log_.back().first, 0);
  EXPECT_EQ(progress_log_.back().second, 9.5);
  // Each sentence adds half its length: 2.5, 2.5, 1.5.
  std::vector<double> values;
  for (size_t i = 1; i + 1 < progress_log_.size(); ++i) values.push_back(progress_log_[i].first);
  EXPECT_EQ(values, (std::vector<double>{0, 2.5, 5, 6.5}));
}

TEST_F(DocumentTest, ProgressStopsAtItsMaximum) {
  TranslationState state;
  ProgramState program = Direction(kFrench);
  TranslationProgress progress;
  progress.SetMax(3);
  state.current_sentence = "ten chars!";
  EXPECT_TRUE(AppendSentence(state, program, progress));
  EXPECT_EQ(progress.value(), 3);
}

TEST_F(DocumentTest, EmptySourceGivesNothingAndForgetsTheLastUntranslatedWords) {
  Translate(kHelloWorld, "Cat.", Direction(kFrench));
  EXPECT_EQ(state_.untranslated_count, 1);
  EXPECT_EQ(Translate(kHelloWorld, "", Direction(kFrench)), "");
  EXPECT_EQ(state_.untranslated_count, 0);
  EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(DocumentTest, UntranslatedWordsOfTheRunInFirstOccurrenceOrder) {
  Translate(kHelloWorld, "Cat. Dog hello cat. Dog? Bird!", Direction(kFrench));
  ASSERT_EQ(state_.untranslated_count, 4);
  EXPECT_EQ(std::vector<std::string>(state_.untranslated_words.begin() + 1,
                                     state_.untranslated_words.begin() + 5),
            (std::vector<std::string>{"Cat", "Dog", "cat", "Bird"}));
}

}  // namespace
}  // namespace corvane
