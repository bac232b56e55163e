#include "script/import_spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(ImportSpellingTest, LettersTheCodePageLacksTakeTheLanguagesStandardSpelling) {
  struct Case {
    LanguageId language;
    std::string text;
    std::string spelled;
  };
  const std::vector<Case> cases = {
      // «ёлка», «Ёж» with е
      {kRussian, "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\x81\xD0\xB6",
       "\xD0\xB5\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\x95\xD0\xB6"},
      {kDutch,
       "altij\xCC\x88"
       "d \xC4\xB3s \xC4\xB2sland",
       "altij\xCC\x88"
       "d ijs IJsland"},
      // «rossz hírû» -> «rossz hírű», «Õ» -> «Ő»
      {kHungarian, "rossz h\xC3\xADr\xC3\xBB \xC3\x95", "rossz h\xC3\xADr\xC5\xB1 \xC5\x90"},
      // «rendôr», «Ôsz» -> «rendőr», «Ősz»; ó and ö stay
      {kHungarian, "rend\xC3\xB4r \xC3\x94sz \xC3\xB3 \xC3\xB6",
       "rend\xC5\x91r \xC5\x90sz \xC3\xB3 \xC3\xB6"},
      // «ĉiuĵaŭde» in the h-spelling
      {kEsperanto,
       "\xC4\x89iu\xC4\xB5"
       "a\xC5\xAD"
       "de \xC5\x9C",
       "chiujhaude Sh"},
      // «кућа» in Latin letters
      {kSerbian, "\xD0\xBA\xD1\x83\xD1\x9B\xD0\xB0",
       "ku\xC4\x87"
       "a"},
      // the other languages keep what they have
      {kGerman, "\xC3\xBC\xC3\xBB \xC4\xB3", "\xC3\xBC\xC3\xBB \xC4\xB3"},
      {kFrench, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImportSpelling(c.language, c.text), c.spelled) << c.spelled;
  }
}

}  // namespace
}  // namespace corvane
