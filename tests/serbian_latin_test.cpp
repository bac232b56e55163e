#include "script/serbian_latin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(SerbianLatinTest, SpellsEveryLetterInLatin) {
  struct Case {
    std::string cyrillic;
    std::string latin;
  };
  const std::vector<Case> cases = {
      // «абвгдђежзијклљмнњопрстћуфхцчџш», the whole alphabet in its order
      {"\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD1\x92\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD1\x98"
       "\xD0\xBA\xD0\xBB\xD1\x99\xD0\xBC\xD0\xBD\xD1\x9A\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82"
       "\xD1\x9B\xD1\x83\xD1\x84\xD1\x85\xD1\x86\xD1\x87\xD1\x9F\xD1\x88",
       "abvgd\xC4\x91"
       "e\xC5\xBEzijklljmnnjoprst\xC4\x87ufhc\xC4\x8D"
       "d\xC5\xBE\xC5\xA1"},
      // «Љубав», «ЉУБАВ», «Џеп», «ЏЕП», «Њ»: a digraph capital before small and capital letters
      {"\xD0\x89\xD1\x83\xD0\xB1\xD0\xB0\xD0\xB2", "Ljubav"},
      {"\xD0\x89\xD0\xA3\xD0\x91\xD0\x90\xD0\x92", "LJUBAV"},
      {"\xD0\x8F\xD0\xB5\xD0\xBF",
       "D\xC5\xBE"
       "ep"},
      {"\xD0\x8F\xD0\x95\xD0\x9F",
       "D\xC5\xBD"
       "EP"},
      {"\xD0\x8A", "Nj"},
      // «Ђорђе Шапић, 3 куће!»: capitals, digits and punctuation
      {"\xD0\x82\xD0\xBE\xD1\x80\xD1\x92\xD0\xB5 \xD0\xA8\xD0\xB0\xD0\xBF\xD0\xB8\xD1\x9B, 3 "
       "\xD0\xBA\xD1\x83\xD1\x9B\xD0\xB5!",
       "\xC4\x90or\xC4\x91"
       "e \xC5\xA0"
       "api\xC4\x87, 3 ku\xC4\x87"
       "e!"},
      // Latin text, other scripts and malformed bytes stay; Russian «ы» is no Serbian letter
      {"ku\xC4\x87"
       "a \xCE\xB1 \xD1\x8B \xD0",
       "ku\xC4\x87"
       "a \xCE\xB1 \xD1\x8B \xD0"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SerbianCyrillicToLatin(c.cyrillic), c.latin) << c.latin;
}

}  // namespace
}  // namespace corvane
