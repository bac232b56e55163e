/*
 * Checks the table of language pairs, each joining English to another entry, and the defaults kept
 * per language. Two numberings meet here: pairs are counted as rows 1 to 35, languages by ids,
 * where the id is the row plus one. Asking for a row outside the range throws, while an unknown id
 * gives an empty name and an unknown file code gives 0.
 */
#include "languages/language_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

TEST(LanguageCatalogue, RowsAreComplete) {
  std::set<std::string_view> codes;
  for (int row = 1; row <= kPairCount; ++row) {
    const LanguagePair& pair = PairRow(row);
    EXPECT_TRUE(pair.file_code.starts_with("eng")) << row;
    EXPECT_FALSE(pair.language_name.empty()) << row;
    EXPECT_FALSE(pair.direction_caption[0].empty()) << row;
    EXPECT_FALSE(pair.direction_caption[1].empty()) << row;
    codes.insert(pair.file_code);
    // The code must lead back to its own row, which works only while no two rows share a code; the
    // set size of 35 checks the same.
    EXPECT_EQ(PairRowOfFileCode(pair.file_code), row);
  }
  EXPECT_EQ(codes.size(), 35u);
  EXPECT_THROW(PairRow(0), std::out_of_range);
  EXPECT_THROW(PairRow(36), std::out_of_range);
}

TEST(LanguageCatalogue, SingledOutRows) {
  struct Case {
    LanguageId id;
    std::string_view name, code, to, from;
    int16_t charset;
  };
  const Case cases[] = {
      {2, "German", "engger", "Engl/Germ", "Germ/Engl", 0},
      {4, "Russian", "engrus", "Engl/Rus", "Rus/Engl", 204},
      {10, "PowerTools", "engpt", "Engl/PT", "PT/Engl", 0},
      {16, "Greek", "enggre", "Engl/Gre", "Gre/Engl", 161},
      {19, "Ukraine", "engukr", "Engl/Ukr", "Ukr/Engl", 0},
      {24, "Arabic", "engara", "Eng/Arab", "Arab/Eng", 0},
      {27, "Turkish", "engtur", "Eng/Turk", "Turk/Eng", 162},
      {30, "Chinese", "engchi", "Eng/China", "China/Eng", 0},
      {35, "Croatian", "engcro", "Engl/Cro", "Cro/Engl", 238},
      {36, "user", "engusr", "Engl/user", "user/Engl", 0},
  };
  for (const Case& c : cases) {
    // German, id 2, is row 1, and user, id 36, is the last row, 35.
    const LanguagePair& pair = PairRow(c.id - 1);
    EXPECT_EQ(pair.language_name, c.name);
    EXPECT_EQ(LanguageName(c.id), c.name);
    EXPECT_EQ(pair.file_code, c.code);
    EXPECT_EQ(pair.direction_caption[0], c.to);
    EXPECT_EQ(pair.direction_caption[1], c.from);
    EXPECT_EQ(DefaultCharset(c.id), c.charset);
  }
  EXPECT_EQ(LanguageName(kEnglish), "English");
  EXPECT_EQ(LanguageName(0), "");
  EXPECT_EQ(LanguageName(37), "");
}

TEST(LanguageCatalogue, DefaultFaces) {
  EXPECT_EQ(DefaultFont(1), "Arial");
  EXPECT_EQ(DefaultFont(12), "IPT Thai 1");
  EXPECT_EQ(DefaultFont(24), "Arabic");
  EXPECT_EQ(DefaultFont(25), "Hebrew");
  EXPECT_EQ(DefaultFont(26), "Heo May 1.1");
  EXPECT_EQ(DefaultFont(31), "Farsi");
  EXPECT_EQ(DefaultFont(11), std::string_view("\xB9\xD9\xC5\xC1\xC3\xBC UWKDEF"));
  EXPECT_EQ(DefaultFont(23), std::string_view("\x93\xFA\x96\x7B\x8C\xEA UWJDEF"));
  EXPECT_EQ(DefaultFont(30), std::string_view("\xA3\x45\xA2\xB4\xA4\xA4 UWCDEF"));
  // Six bytes written as escapes, a blank and six letters make 13, so the names are kept in their
  // own encoding and not lengthened by a change to UTF-8.
  EXPECT_EQ(DefaultFont(11).size(), 13u);
  EXPECT_EQ(DefaultFont(23).size(), 13u);
  EXPECT_EQ(DefaultFont(30).size(), 13u);
  LanguageFonts fonts = DefaultLanguageFonts();
  EXPECT_EQ(fonts[4].charset, 204);
  EXPECT_EQ(fonts[36].font, "Arial");
  // The index is a language id and is checked, 36 being the last one.
  EXPECT_THROW(fonts[37], std::out_of_range);
}

TEST(LanguageCatalogue, FileCodeMatchIsExact) {
  EXPECT_EQ(PairRowOfFileCode("engrus"), 3);
  // 0 means no row, as rows start at 1.
  EXPECT_EQ(PairRowOfFileCode("ENGRUS"), 0);
  EXPECT_EQ(PairRowOfFileCode("engrus "), 0);
  EXPECT_EQ(PairRowOfFileCode(""), 0);
}

}  // namespace
}  // namespace corvane
