#include "dictionary/meaning_ranking_words.h"

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

void WordTextCounts::AddText(std::string_view text) {
  // A text of one word holds only itself, which TextsWith counts without a look-up.
  if (std::all_of(text.begin(), text.end(), IsWordByte)) return;
  // A word met twice in one text counts once («Hand in Hand»).
  std::vector<std::string_view>& words = words_;
  words.clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !IsWordByte(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && IsWordByte(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  if (words.size() > 1) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
  }
  for (std::string_view word : words) {
    bool created = false;
    ++counts_.CountOf(word, &created);
  }
}

int64_t WordTextCounts::TextsWith(std::string_view word) const {
  if (word.empty() || !std::all_of(word.begin(), word.end(), IsWordByte)) return 0;
  // Every meaning is one of the texts given, so a meaning of one word holds itself.
  return counts_.Find(word) + 1;
}

}  // namespace corvane
