// Dictionaries that end their sense lines with a period and run phrases on after it:
// telling them from the others, and reading the translations of such a line.
#include "dictionary/sentence_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/freedict_reader.h"
#include "support/dictd_fixture.h"

namespace corvane {
namespace {

using testing::DictdFixture;

// `lines` numbered sense lines, `with_period` of them ending with one.
std::string NumberedLines(int lines, int with_period) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += "word /x/\n1. kelime";
    text += i < with_period ? ".\n" : "\n";
  }
  return text;
}

TEST(SentenceLinesTest, ADictionaryEndingAQuarterOfItsNumberedLinesWithAPeriod) {
  struct Case {
    const char* name;
    std::string text;
    bool sentences;
  };
  const std::vector<Case> cases = {
      {"a quarter of a hundred", NumberedLines(100, 25), true},
      {"fewer than a quarter", NumberedLines(100, 24), false},
      {"too few numbered lines to tell", NumberedLines(99, 99), false},
      {"an abbreviation's period after a digit or a period ends no sentence",
       std::string(100, '\n') + "1. 18.\n" + NumberedLines(99, 0), false},
      {"lines without numbers do not count",
       "house /x/\nHaus, Heim usw.\n" + NumberedLines(100, 24), false},
  };
  for (const Case& c : cases) EXPECT_EQ(WritesSenseLinesAsSentences(c.text), c.sentences) << c.name;
}

TEST(SentenceLinesTest, TheTranslationsAreTheFirstSentenceAfterItsLabels) {
  struct Case {
    const char* line;
    const char* headword;
    const char* translations;
  };
  for (const Case& c : {
           Case{"m\xC3\xBCze.", "museum", "m\xC3\xBCze"},
           Case{"erkek. male chauvinist kad\xC4\xB1nlar\xC4\xB1 hor g\xC3\xB6ren erkek.", "male",
                "erkek"},
           // A short word before a phrase of the headword is its translation, not a label.
           Case{"k\xC4\xB1z. tomato can teneke", "tomato", "k\xC4\xB1z"},
           Case{"ing. hokey oyunu", "bandy", "hokey oyunu"},
           Case{"ing., avukat", "barrister", "avukat"},
           Case{"b.h. a.b.d okulu", "school", "a.b.d okulu"},
           Case{"mukayese, k\xC4\xB1yas .beyond compare, without compare", "compare",
                "mukayese, k\xC4\xB1yas"},
           Case{"ak\xC3\xBC .", "accumulator", "ak\xC3\xBC"},
           Case{".s\xC4\xB1k\xC4\xB1", "taut", "s\xC4\xB1k\xC4\xB1"},
           Case{"18. s\xC4\xB1"
                "f\xC4\xB1rl\xC4\xB1",
                "trillion",
                "18. s\xC4\xB1"
                "f\xC4\xB1rl\xC4\xB1"},
       }) {
    EXPECT_EQ(FirstSentence(c.line, c.headword), c.translations) << c.line;
  }
}

TEST(SentenceLinesTest, AStrayClosingBracketEndsARemarkThatOpensTheLine) {
  struct Case {
    const char* line;
    const char* after;
  };
  for (const Case& c : {Case{"(\xC3\xA7o\xC4\x9F.) -es) domates", " domates"},
                        Case{"-ta) son teklif", " son teklif"},
                        Case{"(bot.) erkek (\xC3\xA7i\xC3\xA7"
                             "ek)",
                             "(bot.) erkek (\xC3\xA7i\xC3\xA7"
                             "ek)"},
                        Case{"domates", "domates"}}) {
    EXPECT_EQ(AfterStrayBracket(c.line), c.after) << c.line;
  }
}

// Read from a dictionary written so, a line's run-on phrases and final period are no
// translations, nor is the headword a line points at («(bak.) abide.», see «abide»); in
// one written as the others are, a line runs on as it stands and a short word keeps its
// period as an abbreviation («usw.»).
TEST(SentenceLinesTest, TheReaderReadsEachDictionaryAsItIsWritten) {
  for (const bool sentences : {true, false}) {
    DictdFixture dict("freedict-eng-tur");
    dict.Add("00databaseshort", "English - Turkish test dictionary\n");
    dict.Add("male",
             "male /x/\n1. erkek. male chauvinist kad\xC4\xB1nlar\xC4\xB1 hor g\xC3\xB6ren "
             "erkek.\n2. (bot.) erkek \xC3\xA7i\xC3\xA7"
             "ek.\n");
    dict.Add("museum", "museum /x/\n1. m\xC3\xBCze.\n");
    dict.Add("abode", "abode /x/\n1. (bak.) abide.\n2. mesken.\n");
    dict.Add("tomato", "tomato /x/\n1. (\xC3\xA7o\xC4\x9F.) -es) domates\n");
    dict.Add("zzz", "zzz /x/\n1. usw.\n");
    for (int i = 0; i < 100; ++i) {
      dict.Add("word", sentences ? "word /x/\n1. kelime.\n" : "word /x/\n1. kelime\n");
    }
    dict.Write();
    std::vector<std::string> lines;
    FreedictResult result = ReadFreedict(dict.IndexPath(), [&](const FreedictEntry& entry) {
      std::string line = entry.headword + ":";
      for (const std::string& translation : entry.translations) line += " " + translation + ";";
      if (entry.headword != "word") lines.push_back(line);
      return true;
    });
    ASSERT_TRUE(result.ok()) << result.status.message();
    if (sentences) {
      EXPECT_EQ(lines, (std::vector<std::string>{"male: erkek; erkek \xC3\xA7i\xC3\xA7"
                                                 "ek;",
                                                 "museum: m\xC3\xBCze;", "abode: mesken;",
                                                 "tomato: domates;", "zzz: usw;"}));
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{
                           "male: erkek. male chauvinist kad\xC4\xB1nlar\xC4\xB1 hor "
                           "g\xC3\xB6ren erkek.; erkek \xC3\xA7i\xC3\xA7"
                           "ek;",
                           "museum: m\xC3\xBCze.;", "abode: abide; mesken;", "tomato: -es domates;",
                           "zzz: usw.;"}));
    }
  }
}

}  // namespace
}  // namespace corvane
