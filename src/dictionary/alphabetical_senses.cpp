#include "dictionary/alphabetical_senses.h"

#include <algorithm>

namespace corvane {
namespace {

// The plain letters of U+00C0..U+00FF, small; 0 where the character is no such letter.
constexpr char kPlainOfLatin1[] =
    "aaaaaaaceeeeiiii"     // À..Ï
    "dnooooo\0ouuuuy\0s"   // Ð..ß
    "aaaaaaaceeeeiiii"     // à..ï
    "dnooooo\0ouuuuy\0y";  // ð..ÿ

// The next letter of `text` from `at` on, folded for comparing; other characters
// compare by their first byte.
unsigned char NextKey(std::string_view text, size_t& at) {
  const auto c = static_cast<unsigned char>(text[at++]);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  if ((c == 0xC3) && at < text.size()) {
    const auto next = static_cast<unsigned char>(text[at]);
    if (next >= 0x80 && next <= 0xBF) {
      ++at;
      const char plain = kPlainOfLatin1[next - 0x80];
      return plain != '\0' ? static_cast<unsigned char>(plain) : next;
    }
  }
  return c;
}

}  // namespace

bool AlphabeticallyInOrder(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char x = NextKey(a, i);
    const unsigned char y = NextKey(b, j);
    if (x != y) return x < y;
  }
  return i == a.size();
}

void AlphabeticalSenses::Add(std::span<const std::string> translations) {
  if (translations.size() < 3) return;
  ++judged_;
  bool sorted = true;
  for (size_t i = 0; i + 1 < translations.size() && sorted; ++i) {
    sorted = AlphabeticallyInOrder(translations[i], translations[i + 1]);
  }
  if (sorted) ++sorted_;
}

}  // namespace corvane
