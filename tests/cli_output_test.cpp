// corvane-cli's exit status when its output cannot be written or its input read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::CliResult;
using testing::CliTest;
using testing::WriteFileBytes;

// Starts its tests from a German dictionary and a long text, both made anew for each test by
// SetUp.
class CliOutputTest : public CliTest {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so it has to be called by hand, and before folder_ and
    // Run are used.
    CliTest::SetUp();
    std::string tsv;
    for (int i = 0; i < 3000; ++i) tsv += "dog" + std::to_string(i) + "\thund\n";
    tsv += "dog\thund\n";
    WriteFileBytes(folder_ / "in.tsv", tsv);
    CliResult result = Run({"import", "--lang", "ger", "--tsv", (folder_ / "in.tsv").string()});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string text;
    // 20 characters 20,000 times over give 400,000 bytes of text to translate.
    for (int i = 0; i < 20000; ++i) text += "The dog sees a dog. ";
    WriteFileBytes(folder_ / "text.txt", text);
  }
};

TEST_F(CliOutputTest, AFullDeviceGivesTheOutputErrorStatusWithTheReason) {
  const std::vector<std::vector<std::string>> commands = {
      {"lookup", "--lang", "ger", "dog"},
      {"pairs"},
      {"languages"},
      {"help"},
      {"--version"},
      {"export", "--lang", "ger"},
      {"translate", "--lang", "ger", (folder_ / "text.txt").string()},
      {"translate", "--lang", "ger", "--limit", (folder_ / "text.txt").string()},
      {"add", "--lang", "ger", "dog", "hund"},  // says it is a meaning already
  };
  for (const std::vector<std::string>& arguments : commands) {
    // /dev/full opens like a usual file and refuses each write, so short output such as the
    // version may fail only when its buffer is flushed; that late failure has to reach the exit
    // status too. With --limit the status is 4 as well, not the 5 of a translation cut short.
    CliResult result = cli_.RunInto(arguments, "/dev/full");
    EXPECT_EQ(result.exit_status, 4) << arguments[0] << ": " << result.err;
    EXPECT_NE(result.err.find("standard output: cannot be written: No space left on device"),
              std::string::npos)
        << arguments[0] << ": " << result.err;
  }
  // Compaction's one line of report is output too; a look-up that finds nothing writes
  // nothing there and keeps its status.
  CliResult result = cli_.RunInto({"compact", "--lang", "ger"}, "/dev/full");
  EXPECT_EQ(result.exit_status, 4);
  result = cli_.RunInto({"lookup", "--lang", "ger", "cow"}, "/dev/full");
  EXPECT_EQ(result.exit_status, 1) << result.err;
}

TEST_F(CliOutputTest, AnInputThatCannotBeReadIsNamedWithTheReason) {
  std::filesystem::create_directory(folder_ / "a folder");
  struct Case {
    std::filesystem::path input;
    const char* reason;
  };
  // On Linux a folder can be opened for reading and fails at the first read, while a missing file
  // fails at opening; both have to end in the same form of message.
  for (const Case& c : {Case{folder_ / "a folder", "Is a directory"},
                        Case{folder_ / "missing.txt", "No such file or directory"}}) {
    CliResult result = Run({"translate", "--lang", "ger", c.input.string()});
    EXPECT_EQ(result.exit_status, 2) << c.input;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "corvane-cli: " + c.input.string() + ": cannot be read: " + c.reason + "\n");
  }
  // Standard input that is a folder.
  CliResult result = cli_.Run({"translate", "--lang", "ger"}, folder_ / "a folder");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.err, "corvane-cli: standard input: cannot be read: Is a directory\n");
}

}  // namespace
}  // namespace corvane
