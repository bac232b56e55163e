#include "dictionary/sentence_lines.h"

#include <cstdint>

namespace corvane {
namespace {

constexpr int64_t kLeastLines = 100;
// A sentence of one word of at most this many bytes, with more after it, is a label.
constexpr size_t kLabelLength = 4;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A letter: ASCII, or a byte of a UTF-8 sequence (Turkish «ı», «ş», ...).
bool IsLetterByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '.')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The place of the period that ends the first sentence of `text`, or its size when none
// does: a period after a letter followed by a blank, a comma («ing., ...») or the end,
// or one after a blank (« .beyond compare», «akü .»).
size_t SentenceEnd(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '.') continue;
    const bool after_letter = i > 0 && IsLetterByte(text[i - 1]);
    const bool ends = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == ',';
    const bool after_blank = i > 0 && text[i - 1] == ' ';
    if ((after_letter && ends) || after_blank) return i;
  }
  return text.size();
}

// True when `text` begins with the first word of `headword`, in small or capital letters.
bool BeginsWithHeadword(std::string_view text, std::string_view headword) {
  const size_t word = headword.find(' ');
  const std::string_view first = headword.substr(0, word);
  if (first.empty() || text.size() < first.size()) return false;
  for (size_t i = 0; i < first.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(text[i]) != lower(first[i])) return false;
  }
  return text.size() == first.size() || !IsLetterByte(text[first.size()]);
}

}  // namespace

bool WritesSenseLinesAsSentences(std::string_view dict_text) {
  int64_t numbered = 0;
  int64_t with_period = 0;
  dict_text = dict_text.substr(0, kSampledBytes);
  size_t start = 0;
  while (start < dict_text.size()) {
    size_t end = dict_text.find('\n', start);
    if (end == std::string_view::npos) end = dict_text.size();
    std::string_view line = dict_text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || !IsDigit(line.front())) continue;
    size_t digits = 0;
    while (digits < line.size() && IsDigit(line[digits])) ++digits;
    if (line.substr(digits, 2) != ". ") continue;
    ++numbered;
    if (line.size() >= 2 && line.back() == '.' && IsLetterByte(line[line.size() - 2])) {
      ++with_period;
    }
  }
  return numbered >= kLeastLines && with_period * 4 >= numbered;
}

std::string_view FirstSentence(std::string_view line, std::string_view headword) {
  std::string_view rest = Trimmed(line);
  while (true) {
    const size_t end = SentenceEnd(rest);
    const std::string_view sentence = Trimmed(rest.substr(0, end));
    const std::string_view after = end < rest.size() ? Trimmed(rest.substr(end + 1)) : "";
    const bool label = !after.empty() && sentence.size() <= kLabelLength &&
                       sentence.find(' ') == std::string_view::npos &&
                       !BeginsWithHeadword(after, headword);
    if (!label) return sentence;
    rest = after;
  }
}

bool PointsAtAnotherHeadword(std::string_view line) { return Trimmed(line).starts_with("(bak.)"); }

std::string_view AfterStrayBracket(std::string_view line) {
  int depth = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '(') {
      ++depth;
    } else if (line[i] == ')' && depth-- == 0) {
      return line.substr(i + 1);
    }
  }
  return line;
}

}  // namespace corvane
