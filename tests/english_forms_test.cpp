#include "dictionary/english_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace corvane {
namespace {

using Forms = std::vector<std::pair<std::string, uint8_t>>;
constexpr uint8_t kPlural = EnglishForms::kPlural;
constexpr uint8_t kVerb = EnglishForms::kVerbForm;
constexpr uint8_t kComparison = EnglishForms::kComparison;

Forms FormsOf(const EnglishForms& forms, std::string_view word) {
  Forms out;
  for (const EnglishForms::Form& form : forms.Of(word)) out.emplace_back(form.text, form.of);
  return out;
}

TEST(EnglishFormsTest, RegularEndingsAndTheListsIrregularForms) {
  EnglishForms forms;
  for (const char* noun :
       {"house",       "city",  "box",  "church", "day",   "photo",   "child",   "walk",
        "sheep",       "kiss",  "bus",  "index",  "woman", "fire",    "fireman", "police",
        "policewoman", "human", "pile", "piles",  "news",  "physics", "species", "glass",
        "glasses",     "gas",   "ga",   "axe",    "axes",  "thesis"}) {
    forms.AddNoun(noun);
  }
  for (const char* verb : {"walk", "carry", "live", "go", "be", "stop", "see", "die", "play",
                           "kiss", "echo", "cut", "sue"}) {
    forms.AddVerb(verb);
  }
  for (const char* adjective : {"old", "large", "big", "good", "careful", "free", "grey", "new",
                                "dried", "dying", "loyal", "shy", "worn"}) {
    forms.AddAdjective(adjective);
  }
  forms.AddIrregularComparison("bigger", "big");
  forms.AddIrregularComparison("biggest", "big");
  forms.AddIrregularComparison("better", "good");
  forms.AddIrregularComparison("best", "good");
  forms.AddIrregularPlural("children", "child");
  forms.AddIrregularPlural("sheep", "sheep");
  forms.AddIrregularPlural("busses", "bus");
  forms.AddIrregularPlural("indices", "index");
  for (const auto& [form, verb] :
       std::vector<std::pair<const char*, const char*>>{{"went", "go"},
                                                        {"gone", "go"},
                                                        {"is", "be"},
                                                        {"was", "be"},
                                                        {"been", "be"},
                                                        {"stopped", "stop"},
                                                        {"stopping", "stop"},
                                                        {"saw", "see"},
                                                        {"seen", "see"},
                                                        {"dying", "die"},
                                                        {"cutting", "cut"},
                                                        {"worn", "wear"},
                                                        {"to_be", "be"}}) {
    forms.AddIrregularVerbForm(form, verb);
  }
  const std::vector<std::pair<std::string, Forms>> cases = {
      {"house", {{"houses", kPlural}}},
      {"city", {{"cities", kPlural}}},
      {"box", {{"boxes", kPlural}}},
      {"church", {{"churches", kPlural}}},
      {"day", {{"days", kPlural}}},
      {"photo", {{"photos", kPlural}}},
      {"child", {{"children", kPlural}}},
      // the list's plurals in «-s» are spellings beside the regular one
      {"bus", {{"busses", kPlural}, {"buses", kPlural}}},
      {"index", {{"indices", kPlural}, {"indexes", kPlural}}},
      // a word of «man», which the list leaves to a rule
      {"woman", {{"women", kPlural}}},
      {"fireman", {{"firemen", kPlural}}},
      {"policewoman", {{"policewomen", kPlural}}},
      {"human", {{"humans", kPlural}}},
      // a plural spelled like the word gives nothing: the word has its meanings
      {"sheep", {}},
      // a noun that reads as a plural has none of its own; «gas» is none («ga» is a symbol)
      {"piles", {}},
      {"news", {}},
      {"physics", {}},
      {"species", {}},
      {"glasses", {}},
      {"axes", {}},
      {"glass", {{"glasses", kPlural}}},
      {"gas", {{"gases", kPlural}}},
      {"thesis", {{"theses", kPlural}}},
      // a noun and a verb: one «-s» form of both
      {"walk", {{"walks", kPlural | kVerb}, {"walked", kVerb}, {"walking", kVerb}}},
      {"kiss", {{"kisses", kPlural | kVerb}, {"kissed", kVerb}, {"kissing", kVerb}}},
      {"carry", {{"carries", kVerb}, {"carried", kVerb}, {"carrying", kVerb}}},
      {"live", {{"lives", kVerb}, {"lived", kVerb}, {"living", kVerb}}},
      {"play", {{"plays", kVerb}, {"played", kVerb}, {"playing", kVerb}}},
      {"echo", {{"echoes", kVerb}, {"echoed", kVerb}, {"echoing", kVerb}}},
      {"sue", {{"sues", kVerb}, {"sued", kVerb}, {"suing", kVerb}}},
      // irregular forms stand for the past: no «goed»
      {"go", {{"went", kVerb}, {"gone", kVerb}, {"goes", kVerb}, {"going", kVerb}}},
      // «is» for the third person, the past's forms for the past: no «bes», «beed»; «being»
      // keeps its «e»
      {"be", {{"is", kVerb}, {"was", kVerb}, {"been", kVerb}, {"being", kVerb}}},
      // a doubled last letter comes from the list: no «stoped», «stoping»
      {"stop", {{"stopped", kVerb}, {"stopping", kVerb}, {"stops", kVerb}}},
      {"see", {{"saw", kVerb}, {"seen", kVerb}, {"sees", kVerb}, {"seeing", kVerb}}},
      {"die", {{"dying", kVerb}, {"dies", kVerb}, {"died", kVerb}}},
      // a doubled participle without a past in the list: the past is «cut», no «cuted»
      {"cut", {{"cutting", kVerb}, {"cuts", kVerb}}},
      // adjectives of one syllable by «-er», «-est»; the list's forms; none for longer ones
      {"old", {{"older", kComparison}, {"oldest", kComparison}}},
      {"large", {{"larger", kComparison}, {"largest", kComparison}}},
      {"free", {{"freer", kComparison}, {"freest", kComparison}}},
      {"grey", {{"greyer", kComparison}, {"greyest", kComparison}}},
      {"big", {{"bigger", kComparison}, {"biggest", kComparison}}},
      {"good", {{"better", kComparison}, {"best", kComparison}}},
      {"careful", {}},
      {"loyal", {}},  // two syllables: the «y» before a vowel is none
      {"shy", {{"shyer", kComparison}, {"shyest", kComparison}}},
      // a participle takes «more»
      {"dried", {}},
      {"dying", {}},
      {"worn", {}},
      // none of these, a phrase, or not letters a to z
      {"quickly", {}},
      {"ice cream", {}},
      {"caf\xE9", {}},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(FormsOf(forms, word), expected) << word;
}

TEST(EnglishFormsTest, ReadsWordNetsFilesAndRefusesAMissingOneByName) {
  testing::TempFolder folder;
  const std::string licence = "  1 This software and database is being provided\n";
  testing::WriteFileBytes(folder / "index.noun",
                          licence + "house n 2 1 @ 2 0 08000000\nice_cream n 1 0 1 0 07000000\n");
  testing::WriteFileBytes(folder / "index.verb", licence + "go v 3 1 @ 3 0 01000000\n");
  testing::WriteFileBytes(folder / "noun.exc", "mice mouse\n");
  testing::WriteFileBytes(folder / "verb.exc", "went go\ngone go\n");
  testing::WriteFileBytes(folder / "index.adj", licence + "old a 8 6 ! & ^ = + 8 4 01643620  \n");
  testing::WriteFileBytes(folder / "adj.exc", "better good\n");
  StoreResult<EnglishForms> read = EnglishForms::Read(folder.path().string());
  ASSERT_TRUE(read.status.ok()) << read.status.message();
  EXPECT_EQ(FormsOf(read.value, "house"), (Forms{{"houses", kPlural}}));
  EXPECT_EQ(FormsOf(read.value, "go"),
            (Forms{{"went", kVerb}, {"gone", kVerb}, {"goes", kVerb}, {"going", kVerb}}));
  EXPECT_EQ(FormsOf(read.value, "mouse"), Forms{});  // a plural of no noun of the index
  EXPECT_EQ(FormsOf(read.value, "old"), (Forms{{"older", kComparison}, {"oldest", kComparison}}));

  for (const char* name : EnglishForms::kFiles) {
    const std::string kept = testing::ReadFileBytes(folder / name);
    std::filesystem::remove(folder / name);
    read = EnglishForms::Read(folder.path().string());
    EXPECT_FALSE(read.status.ok()) << name;
    EXPECT_NE(read.status.message().find(name), std::string::npos) << read.status.message();
    testing::WriteFileBytes(folder / name, kept);
  }
}

}  // namespace
}  // namespace corvane
