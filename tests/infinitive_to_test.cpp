/*
 * Checks that a leading «to» is taken off an English text only where a known verb follows it. The
 * verbs come either one by one through Add or from a WordNet index through EnglishVerbs::Read,
 * whose result carries a status to be checked before its value is used.
 */
#include "dictionary/infinitive_to.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace corvane {
namespace {

TEST(InfinitiveToTest, OnlyAVerbLosesItsTo) {
  EnglishVerbs verbs;
  for (const char* verb : {"eat", "break", "get", "be", "break down"}) verbs.Add(verb);
  struct Case {
    const char* english;
    const char* stored;
  };
  // The verb need not be the whole rest: «break bread» was not added, yet «break» was, and in
  // «get, got» the comma ends the verb. «brick» was not added, so its text keeps the «to».
  for (const Case& c : {Case{"to eat", "eat"}, Case{"to break bread", "break bread"},
                        Case{"to get, got", "get, got"}, Case{"to be", "be"},
                        // not a verb after it, or no «to» of an infinitive
                        Case{"to the", "to the"}, Case{"to a man", "to a man"}, Case{"to", "to"},
                        Case{"to ", "to "}, Case{"tomato", "tomato"}, Case{"eat", "eat"},
                        Case{"go to eat", "go to eat"}, Case{"to brick", "to brick"}}) {
    EXPECT_EQ(WithoutInfinitiveTo(c.english, verbs), c.stored) << c.english;
  }
}

TEST(InfinitiveToTest, WordNetsIndexOfVerbsGivesThem) {
  testing::TempFolder folder;
  const std::string file = (folder / "index.verb").string();
  // The first line, which starts with blanks, must give no entry, and the underscore of
  // break_bread must come out as a blank.
  testing::WriteFileBytes(file,
                          "  1 This software and database is being provided\n"
                          "abase v 1 2 @ ; 1 0 01799794  \n"
                          "break_bread v 1 1 @ 1 0 01168468  \n"
                          "eat v 6 4 @ ~ * + 6 4 01168468 01157517  \n");
  StoreResult<EnglishVerbs> verbs = EnglishVerbs::Read(file);
  ASSERT_TRUE(verbs.status.ok()) << verbs.status.message();
  EXPECT_TRUE(verbs.value.Contains("abase"));
  EXPECT_TRUE(verbs.value.Contains("break bread"));
  EXPECT_TRUE(verbs.value.Contains("eat"));
  EXPECT_FALSE(verbs.value.Contains("this"));
  EXPECT_FALSE(verbs.value.Contains("1"));

  // A file of no verbs, or none at all, is refused by name.
  testing::WriteFileBytes(file, "table n 1 1 @ 1 0 08266235  \n");
  StoreResult<EnglishVerbs> none = EnglishVerbs::Read(file);
  EXPECT_FALSE(none.status.ok());
  EXPECT_NE(none.status.message().find("index.verb"), std::string::npos);
  EXPECT_FALSE(EnglishVerbs::Read((folder / "missing").string()).status.ok());
}

}  // namespace
}  // namespace corvane
