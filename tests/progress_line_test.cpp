/*
 * Drives ProgressLine with a hand-set clock and a string as its output, so timing and control
 * bytes are checked exactly and without sleeping. Wait moves now_, Update reads it through the
 * clock lambda, and what gets written piles up in written_, which a test empties between steps.
 * The line must be destroyed before the last check, hence the inner braces: its end is what clears
 * the terminal line.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace corvane::cli {
namespace {

using std::chrono::milliseconds;

class ProgressLineTest : public ::testing::Test {
 protected:
  // Both lambdas hold the fixture's this pointer, so the line must not outlive the test.
  ProgressLine Line() {
    return ProgressLine(
        "importing engger.dic", "rows", [this] { return now_; },
        [this](std::string_view text) { written_ += text; });
  }
  void Wait(int ms) { now_ += milliseconds(ms); }

  std::chrono::steady_clock::time_point now_{milliseconds(5000)};
  std::string written_;
};

TEST_F(ProgressLineTest, ShowsNothingInTheFirstSecond) {
  {
    ProgressLine line = Line();
    for (int i = 0; i < 9; ++i) {
      Wait(100);
      line.Update(i, 10);
    }
  }
  EXPECT_EQ(written_, "");  // nor anything to clear
}

TEST_F(ProgressLineTest, RewritesOneLineAtMostTenTimesASecondAndClearsIt) {
  {
    ProgressLine line = Line();
    Wait(1000);
    line.Update(12345, 806987);
    EXPECT_EQ(written_, "\rimporting engger.dic: 12 345 of 806 987 rows (1%)\x1B[K");
    written_.clear();
    Wait(50);
    line.Update(20000, 806987);  // too soon
    EXPECT_EQ(written_, "");
    Wait(50);
    line.Update(806987, 806987);
    EXPECT_EQ(written_, "\rimporting engger.dic: 806 987 of 806 987 rows (100%)\x1B[K");
    written_.clear();
  }
  EXPECT_EQ(written_, "\r\x1B[K");
}

TEST(ProgressLineText, CountsWithAndWithoutATotal) {
  // The percentage is cut, not rounded: 99.9 shows as 99. A total of 0 means unknown and drops
  // both total and percentage, while a count past the total stops at 100.
  EXPECT_EQ(ProgressLine::Text("reading", "rows", 999, 1000), "reading: 999 of 1 000 rows (99%)");
  EXPECT_EQ(ProgressLine::Text("reading", "rows", 1234567, 0), "reading: 1 234 567 rows");
  EXPECT_EQ(ProgressLine::Text("reading", "rows", 7, 5), "reading: 7 of 5 rows (100%)");
  EXPECT_EQ(ProgressLine::Text("reading", "rows", 0, 3), "reading: 0 of 3 rows (0%)");
}

}  // namespace
}  // namespace corvane::cli
