// Farsi as a Persian keyboard types it, through the real corvane-cli: its kaf «ک», the
// Farsi yeh «ی», the zero-width non-joiner of compound words and the other letters come
// back exactly as typed from import, export, lookup in both directions and translate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/cli_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::WriteFileBytes;

struct FarsiWord {
  const char* english;
  const char* farsi;
};

// clang-format off
constexpr FarsiWord kWords[] = {
    {"book", "کتاب"},              // kaf at the start
    {"small", "کوچک"},             // kaf at the start and the end
    {"one", "یک"},                 // Farsi yeh, final kaf
    {"library", "کتاب‌خانه"},      // non-joiner between the parts of a compound
    {"go", "می‌روم"},              // non-joiner after a prefix
    {"speakers", "سخن‌گویان"},     // non-joiner, gaf
    {"cat", "گربه"},               // gaf
    {"father", "پدر"},             // peh
    {"dew", "ژاله"},               // jeh
    {"tea", "چای"},                // tcheh
    {"water", "آب"},               // alef with madda
    {"problem", "مسئله"},          // yeh with hamza
    {"question", "سؤال"},          // waw with hamza
    {"morning", "صبح"},
};
// clang-format on

class CliFarsiTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    for (const FarsiWord& word : kWords) {
      tsv_ += std::string(word.english) + "\t" + word.farsi + "\n";
    }
    WriteFileBytes(folder_ / "fa.tsv", tsv_);
    const CliResult result =
        Run({"import", "--lang", "far", "--tsv", (folder_ / "fa.tsv").string()});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    ASSERT_EQ(result.out.substr(0, result.out.find(';')), "stored 14 rows");
  }

  CliResult Translate(const std::vector<std::string>& options, const std::string& text) {
    WriteFileBytes(folder_ / "in.txt", text);
    std::vector<std::string> arguments = {"translate", "--lang", "far"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return cli_.Run(arguments, folder_ / "in.txt");
  }

  std::string tsv_;
};

TEST_F(CliFarsiTest, ExportGivesTheWordsAsTyped) {
  const CliResult result = Run({"export", "--lang", "far"});
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // One line a word (in the order of the stored forms, which is not alphabetical).
  std::vector<std::string> expected;
  for (const FarsiWord& word : kWords) {
    expected.push_back(std::string(word.english) + "\t" + word.farsi);
  }
  std::vector<std::string> exported;
  for (size_t start = 0; start < result.out.size();) {
    const size_t end = result.out.find('\n', start);
    exported.push_back(result.out.substr(start, end - start));
    start = end == std::string::npos ? result.out.size() : end + 1;
  }
  std::sort(expected.begin(), expected.end());
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, expected);
  EXPECT_EQ(result.out.back(), '\n');
}

TEST_F(CliFarsiTest, LookUpAndTranslateBothWays) {
  for (const FarsiWord& word : kWords) {
    CliResult result = Run({"lookup", "--lang", "far", word.english});
    EXPECT_EQ(result.out, std::string(word.farsi) + "\n") << word.english << result.err;
    result = Run({"lookup", "--lang", "far", "--reverse", word.farsi});
    EXPECT_EQ(result.out, std::string(word.english) + "\n") << word.english << result.err;

    result = Translate({}, std::string(word.english) + ".");
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, std::string(word.farsi) + ".") << word.english;
    result = Translate({"--reverse"}, std::string(word.farsi) + ".");
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, std::string(word.english) + ".") << word.english;
  }
}

// The Arabic kaf typed into a Farsi text finds the same entry, which shows the Farsi
// letter; an Arabic dictionary keeps showing the Arabic one.
TEST_F(CliFarsiTest, EitherKafFindsTheEntry) {
  CliResult result = Run({"lookup", "--lang", "far", "--reverse", "كتاب"});
  EXPECT_EQ(result.out, "book\n") << result.err;
  result = Run({"add", "--lang", "ara", "book", "كتاب"});
  ASSERT_EQ(result.exit_status, 2);  // no Arabic dictionary yet
  WriteFileBytes(folder_ / "ar.tsv", "book\tكتاب\nsmall\tکوچک\n");
  ASSERT_EQ(Run({"import", "--lang", "ara", "--tsv", (folder_ / "ar.tsv").string()}).exit_status,
            0);
  EXPECT_EQ(Run({"export", "--lang", "ara"}).out, "book\tكتاب\nsmall\tكوچك\n");
}

}  // namespace
}  // namespace corvane
