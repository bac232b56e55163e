// The plan of a whole text's phrases, worked out before the text is translated: what it
// finds at each word, which sentences it answers for, and that a translation with it
// gives what the plain look-ups give, also past the planned part of a long text.
#include "translate/phrase_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/table_cursor.h"
#include "dictionary/table_rows.h"
#include "support/translation_fixture.h"
#include "translate/document_translation.h"
#include "translate/phrase_matcher.h"
#include "translate/phrase_translation.h"
#include "translate/segmentation.h"

namespace corvane {
namespace {

using ::corvane::testing::Direction;
using ::corvane::testing::OpenDictionary;
using ::corvane::testing::RecordingSink;
using ::corvane::testing::TempFolder;
using ::corvane::testing::WriteDictionary;

constexpr std::string_view kNewYork =
    "new\tneu\n"
    "york\tYork\n"
    "new york\tNew York\n"
    "new york city\tNew York City\n"
    "big\tgroß\n"
    "is\tist\n";

class PhrasePlanTest : public ::testing::Test {
 protected:
  PhrasePlanTest()
      : database_(OpenDictionary(WriteDictionary(folder_.path(), kGerman, kNewYork))),
        program_(Direction(kGerman)),
        cursor_(database_),
        rows_(cursor_, read_status_),
        lookup_(rows_, LookupSidesOf(DirectionOf(program_), TranslationOptionsOf(program_)),
                LookupMode::kFast) {
    EXPECT_TRUE(cursor_.SetIndex(FieldsOf(program_).source_index));
  }

  // The masks the plan of `text` gives for its sentence `number`, read as the translation
  // reads that sentence; empty when the plan does not answer for it.
  std::vector<uint32_t> FoundIn(const PhrasePlan& plan, std::string_view text, size_t number) {
    TranslationState reader;
    reader.source_text.assign(text);
    reader.source_end = static_cast<int32_t>(text.size()) + 1;
    for (size_t sentence = 0; sentence <= number; ++sentence) {
      if (NextSentence(reader)) return {};
    }
    ReadSentenceWords(reader, SideText(program_, 1), false);
    const PhrasePlan::Word* words = plan.FoundAt(number, reader);
    if (words == nullptr) return {};
    std::vector<uint32_t> found;
    for (int word = 0; word < reader.word_count; ++word) found.push_back(words[word].found);
    return found;
  }

  TempFolder folder_;
  std::shared_ptr<DictionaryDatabase> database_;
  ProgramState program_;
  TableCursor cursor_;
  StoreStatus read_status_;
  TableRows rows_;
  PhraseLookup lookup_;
  TranslationState scratch_;
};

TEST_F(PhrasePlanTest, FindsEveryPhraseATranslationStandingAtAWordWouldTry) {
  const std::string text = "New York is big. The new york city is big, new. York";
  const PhrasePlan plan(text, scratch_, DirectionOf(program_), lookup_);
  // Bit k - 1: the phrase of k words found there.
  EXPECT_EQ(FoundIn(plan, text, 0), (std::vector<uint32_t>{0b11, 0b1, 0b1, 0b1}));
  // «new york city» is found after «new york»; «big, new» stops at the comma, and the
  // sentence ends before «York».
  EXPECT_EQ(FoundIn(plan, text, 1), (std::vector<uint32_t>{0, 0b111, 0b1, 0, 0b1, 0b1, 0b1}));
  EXPECT_EQ(FoundIn(plan, text, 2), (std::vector<uint32_t>{0b1}));
}

TEST_F(PhrasePlanTest, AnswersOnlyForTheSentenceItPlanned) {
  const std::string text = "New York is big. Big is New York.";
  const PhrasePlan plan(text, scratch_, DirectionOf(program_), lookup_);
  EXPECT_FALSE(FoundIn(plan, text, 0).empty());
  // The second sentence read as if it were the first: not what the plan holds there.
  TranslationState reader;
  reader.source_text = "Big is New York.";
  reader.source_end = static_cast<int32_t>(reader.source_text.size()) + 1;
  ASSERT_FALSE(NextSentence(reader));
  ReadSentenceWords(reader, SideText(program_, 1), false);
  EXPECT_EQ(plan.FoundAt(0, reader), nullptr);
  EXPECT_NE(plan.FoundAt(1, reader), nullptr);
  // Past the planned sentences.
  EXPECT_EQ(plan.FoundAt(2, reader), nullptr);
}

TEST_F(PhrasePlanTest, NothingIsPlannedOnThePlainPath) {
  PhraseLookup plain(rows_, LookupSidesOf(DirectionOf(program_), TranslationOptionsOf(program_)),
                     LookupMode::kPlain);
  const std::string text = "New York is big.";
  const PhrasePlan plan(text, scratch_, DirectionOf(program_), plain);
  EXPECT_TRUE(FoundIn(plan, text, 0).empty());
}

// A text whose output stays under the output limit well past the planned part (sentences
// padded with blanks the layout drops): the sentences after it, and the one cut by it,
// are translated without the plan, and the whole must be what the plain look-ups give.
TEST(PhrasePlanAgreementTest, TheSentencesPastThePlannedPartGiveThePlainOutputToo) {
  TempFolder folder;
  auto database = OpenDictionary(
      WriteDictionary(folder.path(), kGerman, std::string(kNewYork) + "new\tneues\nbig\tdick\n"));
  std::string source;
  for (int i = 0; source.size() < 3 * kOutputLimit; ++i) {
    source += i % 3 == 0 ? "New York city is big." : i % 3 == 1 ? "Big new York." : "Is new";
    source += std::string(40 + i % 7, ' ');
  }
  // With alternatives the plan covers less of the text and leaves the meanings out.
  for (const int alternatives : {1, 2}) {
    ProgramState program = Direction(kGerman);
    program.alternative_meaning = static_cast<int16_t>(alternatives);
    std::string outputs[2];
    std::vector<std::string> messages[2];
    for (int path = 0; path < 2; ++path) {
      TranslationState state;
      TranslationProgress progress;
      RecordingSink sink;
      const StoreStatus status = TranslateWithDictionary(
          source, database, state, DirectionOf(program), TranslationOptionsOf(program), progress,
          sink, path == 0 ? LookupMode::kPlain : LookupMode::kFast);
      ASSERT_TRUE(status.ok()) << status.message();
      outputs[path] = state.output_text;
      messages[path] = sink.errors;
    }
    EXPECT_GT(outputs[1].size(), kOutputLimit);
    EXPECT_EQ(outputs[0], outputs[1]) << "alternatives " << alternatives;
    EXPECT_EQ(messages[0], messages[1]);
  }
}

}  // namespace
}  // namespace corvane
