#include "dictionary/mueller_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

// «кот; кошка» ... in the layout of the dictionary: homonyms, parts of speech, numbered
// senses, wrapped lines, labels and English examples with their translations.
TEST(MuellerDefinitionTest, TakesEachSensesRussianBeforeItsExamples) {
  const std::string cat =
      "cat\n"
      "   _I  [k\xC3\xA6t]\n"
      "      1. _n.\n"
      "         1) \xD0\xBA\xD0\xBE\xD1\x82; \xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0; tom cat "
      "\xD0\xBA\xD0\xBE\xD1\x82\n"
      "         2) _\xD1\x80\xD0\xB0\xD0\xB7\xD0\xB3. \xD1\x81\xD0\xB2\xD0\xB0\xD1\x80\xD0\xBB\xD0"
      "\xB8\xD0\xB2\xD0\xB0\xD1\x8F\n"
      "         \xD0\xB6\xD0\xB5\xD0\xBD\xD1\x89\xD0\xB8\xD0\xBD\xD0\xB0 (\xD0\xBE "
      "\xD0\xBD\xD0\xB5\xD0\xB9)\n"
      "      2. _v.\n"
      "         1) \xD0\xB1\xD0\xB8\xD1\x82\xD1\x8C {\xD1\x81\xD0\xBC. whip}\n"
      "   _II [k\xC3\xA6t] _n. \xD1\x82\xD1\x80\xD0\xB0\xD0\xBA\xD1\x82\xD0\xBE\xD1\x80\n";
  FreedictDefinition parsed = ParseMuellerDefinition("cat", cat);
  EXPECT_EQ(parsed.headword, "cat");
  // «кот», «кошка», «сварливая женщина» (a wrapped line, its remark gone), «бить», «трактор»
  EXPECT_EQ(parsed.translations,
            (Strings{"\xD0\xBA\xD0\xBE\xD1\x82", "\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0",
                     "\xD1\x81\xD0\xB2\xD0\xB0\xD1\x80\xD0\xBB\xD0\xB8\xD0\xB2\xD0\xB0\xD1\x8F "
                     "\xD0\xB6\xD0\xB5\xD0\xBD\xD1\x89\xD0\xB8\xD0\xBD\xD0\xB0",
                     "\xD0\xB1\xD0\xB8\xD1\x82\xD1\x8C",
                     "\xD1\x82\xD1\x80\xD0\xB0\xD0\xBA\xD1\x82\xD0\xBE\xD1\x80"}));
  EXPECT_EQ(parsed.translation_senses, (std::vector<uint16_t>{0, 0, 1, 2, 3}));
  ASSERT_EQ(parsed.senses.size(), 4u);
  std::vector<std::pair<PartOfSpeech, bool>> senses;
  for (const FreedictSense& sense : parsed.senses) {
    senses.emplace_back(sense.part_of_speech, sense.labelled);
  }
  EXPECT_EQ(senses, (std::vector<std::pair<PartOfSpeech, bool>>{{PartOfSpeech::kNoun, false},
                                                                 {PartOfSpeech::kNoun, true},
                                                                 {PartOfSpeech::kVerb, false},
                                                                 {PartOfSpeech::kNoun, false}}));
}

TEST(MuellerDefinitionTest, OneLineEntriesAndPointers) {
  struct Case {
    std::string definition;
    Strings translations;
  };
  const std::vector<Case> cases = {
      // «пароход» on the line of the pronunciation and the part of speech
      {"steamboat\n   [\xE2\x86\x97sti:mb\xC9\x9C\xCA\x8At] _n. "
       "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4\n",
       {"\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD1\x85\xD0\xBE\xD0\xB4"}},
      // an entry that only points at another gives nothing
      {"mail-coach\n   [\xE2\x86\x97m\xC9\x9B\xC9\xAAl] = mail-cart 1\n", {}},
      // a sense of English only gives nothing
      {"ok\n   _n. OK\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseMuellerDefinition("x", c.definition).translations, c.translations)
        << c.definition;
  }
}

}  // namespace
}  // namespace corvane
