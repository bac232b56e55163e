/*
 * Sums tagged counts into four counters for each word, one per part of speech. Read passes each
 * line to ReadLine, which takes out the lemma, the type and the count, and Add puts them into
 * uses_, where UsesOf finds them. Senses of one word that share a part of speech end up in one
 * sum.
 */
#include "dictionary/english_word_uses.h"

#include <charconv>

#include "dictionary/wordnet_lines.h"

namespace corvane {
namespace {

// WordNet's synset types: 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite.
PartOfSpeech PartOfType(char type) {
  switch (type) {
    case '1':
      return PartOfSpeech::kNoun;
    case '2':
      return PartOfSpeech::kVerb;
    case '3':
    // Satellites count as adjectives, so both types add to the same counter.
    case '5':
      return PartOfSpeech::kAdjective;
    case '4':
      return PartOfSpeech::kAdverb;
    default:
      return PartOfSpeech::kUnknown;
  }
}

// One line: the lemma, its part of speech and its count; false when it is not one.
bool ReadLine(std::string_view line, std::string& lemma, PartOfSpeech& part, uint32_t& count) {
  const size_t percent = line.find('%');
  const size_t first_blank = line.find(' ');
  const size_t last_blank = line.rfind(' ');
  // Refuses an empty lemma, a key with no type character after its «%», and a line of fewer than
  // three fields. In «fast%3:00 1 18» the «%» is at 4, the type «3» at 5 and the blanks at 9 and
  // 11, so the count is 18.
  if (percent == 0 || percent == std::string_view::npos || first_blank == std::string_view::npos ||
      percent + 1 >= first_blank || last_blank == first_blank) {
    return false;
  }
  part = PartOfType(line[percent + 1]);
  const std::string_view number = line.substr(last_blank + 1);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
  // The end must be reached too, or «12x» would pass as 12; an empty or overflowing number sets
  // the error.
  if (part == PartOfSpeech::kUnknown || error != std::errc() ||
      end != number.data() + number.size()) {
    return false;
  }
  // WordNet joins the words of a lemma with underscores and writes some with capitals.
  lemma.assign(line.substr(0, percent));
  // Gives the lemma the form the lookups expect: blanks between words and small letters.
  for (char& c : lemma) {
    if (c == '_') c = ' ';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return true;
}

}  // namespace

// These places fix the order of the counters in Uses; Add drops a part that gets -1.
int EnglishWordUses::IndexOfUse(PartOfSpeech part) {
  switch (part) {
    case PartOfSpeech::kNoun:
      return 0;
    case PartOfSpeech::kVerb:
      return 1;
    case PartOfSpeech::kAdjective:
      return 2;
    case PartOfSpeech::kAdverb:
      return 3;
    default:
      return -1;
  }
}

StoreResult<EnglishWordUses> EnglishWordUses::Read(const std::string& file) {
  StoreResult<EnglishWordUses> result;
  std::string lemma;
  result.status = ReadWordNetLines(
      file, "WordNet's tagged counts (lines «sense_key number count»)", [&](std::string_view line) {
        PartOfSpeech part = PartOfSpeech::kUnknown;
        uint32_t count = 0;
        if (!ReadLine(line, lemma, part, count) || IndexOfUse(part) < 0 || lemma.empty()) {
          return false;
        }
        result.value.Add(lemma, part, count);
        return true;
      });
  return result;
}

void EnglishWordUses::Add(std::string_view word, PartOfSpeech part, uint32_t count) {
  const int index = IndexOfUse(part);
  if (index < 0 || word.empty()) return;
  auto found = uses_.find(word);
  // A new word starts with four zeros, so adding 18 and then 2 gives 20.
  if (found == uses_.end()) found = uses_.emplace(std::string(word), Uses{}).first;
  found->second[static_cast<size_t>(index)] += count;
}

// The pointer leads into uses_ and must not outlive this object. A word added with a count of 0
// has an entry too, so a result that is not null may be all zeros.
const EnglishWordUses::Uses* EnglishWordUses::UsesOf(std::string_view word) const {
  const auto found = uses_.find(word);
  return found == uses_.end() ? nullptr : &found->second;
}

}  // namespace corvane
