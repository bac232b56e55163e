// LineFormat copies runs of text at once; on any text it gives what the rule applied
// character by character gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "translate/segmentation.h"

namespace corvane {
namespace {

// The rule one character at a time: CR and LF become one blank (a CR LF too), and a
// blank in column 80 or later of the input since the last break becomes CR LF.
std::string CharacterByCharacter(std::string_view text) {
  std::string formatted;
  size_t column = 0;
  bool after_cr = false;
  for (char c : text) {
    ++column;
    if (c == '\r') {
      formatted += ' ';
      after_cr = true;
    } else if (c == '\n') {
      if (!after_cr) formatted += ' ';
      after_cr = false;
    } else if (c == ' ' && column >= 80) {
      formatted += "\r\n";
      column = 0;
    } else {
      formatted += c;
      after_cr = false;
    }
  }
  return formatted;
}

TEST(LineFormatRuns, RandomTextsAsCharacterByCharacter) {
  std::mt19937 random(17);
  const char alphabet[] = {'a', 'b', ' ', ' ', '\r', '\n', '.'};
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const size_t length = random() % (round < 2000 ? 24 : 600);
    for (size_t i = 0; i < length; ++i) text += alphabet[random() % sizeof alphabet];
    ASSERT_EQ(LineFormat(text), CharacterByCharacter(text)) << "text of " << length;
  }
}

}  // namespace
}  // namespace corvane
