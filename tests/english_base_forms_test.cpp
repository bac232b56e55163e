/*
 * Checks how an English word is led back to the words it may be a form of, by regular endings and
 * by a list of irregular forms. A default-made object knows the endings alone; ReadIrregular adds
 * a list from a file and returns a status to be checked before the value is used. Of then gives
 * the candidates, or nothing for a phrase.
 */
#include "dictionary/english_base_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace corvane {
namespace {

// Looks for one candidate and ignores the others, since a word may have several.
bool Has(const std::vector<std::string>& forms, const std::string& form) {
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

TEST(EnglishBaseFormsTest, RegularEndingsLeadToTheWord) {
  const EnglishBaseForms forms;
  const struct {
    const char* word;
    const char* base;
    bool found;
  } cases[] = {
      {"carries", "carry", true}, {"watches", "watch", true}, {"opens", "open", true},
      {"stopped", "stop", true},  {"lived", "live", true},    {"worked", "work", true},
      {"cried", "cry", true},     {"glass", "glas", false},   {"bus", "bu", false},
      {"open", "open", false},  // a word is no form of itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Has(forms.Of(c.word), c.base), c.found) << c.word << " -> " << c.base;
  }
  EXPECT_TRUE(forms.Of("looks for").empty());
}

TEST(EnglishBaseFormsTest, WordNetsListGivesTheIrregularOnes) {
  testing::TempFolder folder;
  const std::string file = (folder / "verb.exc").string();
  // Each line gives a form and then its base words; "found" has two, and their order is kept.
  testing::WriteFileBytes(file, "bore bear\nfound find found\nleft_off leave_off\nwritten write\n");
  StoreResult<EnglishBaseForms> forms = EnglishBaseForms::ReadIrregular(file);
  ASSERT_TRUE(forms.status.ok()) << forms.status.message();
  EXPECT_EQ(forms.value.Of("bore"), (std::vector<std::string>{"bear"}));
  EXPECT_EQ(forms.value.Of("found")[0], "find");
  EXPECT_TRUE(Has(forms.value.Of("found"), "found"));  // the verb «to found» as well
  EXPECT_TRUE(forms.value.Of("left off").empty());

  // A form without a base word is no entry, so this file is refused like a missing one.
  testing::WriteFileBytes(file, "nothing\n");
  StoreResult<EnglishBaseForms> empty = EnglishBaseForms::ReadIrregular(file);
  EXPECT_FALSE(empty.status.ok());
  EXPECT_NE(empty.status.message().find("verb.exc"), std::string::npos);
  EXPECT_FALSE(EnglishBaseForms::ReadIrregular((folder / "none").string()).status.ok());
}

}  // namespace
}  // namespace corvane
