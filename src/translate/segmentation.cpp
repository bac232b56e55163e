/*
 * Cuts the source text into sentences and the sentences into words, moving cursors kept in the
 * shared TranslationState. NextSentence cuts at scan_position, leaves a trimmed current_sentence
 * with its origins and resets word_position; the word readers then walk that sentence, so they run
 * after it. NextSentence and NextWord return true when nothing is left, not on success. Positions
 * in the state are 1-based while string indexes are 0-based, hence the many steps of one.
 */
#include "translate/segmentation.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "translate/source_origins.h"

namespace corvane {
namespace {

// Positions are 32-bit: characters beyond this one are never searched, so that a
// position, and the position after it, always fit.
constexpr size_t kLastPosition = std::numeric_limits<int32_t>::max() - 2;

int32_t ClampedPosition(int64_t position) {
  return static_cast<int32_t>(std::clamp<int64_t>(position, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// 0-based index of the first member of `set` at or after index `from`, or npos. One scan
// gives what searching once per character of the set gives: the earliest position, and
// the character standing there.
size_t FindMember(std::string_view text, size_t from, const CharacterSet& set) {
  const size_t end = std::min(text.size(), kLastPosition);
  for (size_t i = from; i < end; ++i) {
    if (set.Contains(static_cast<unsigned char>(text[i]))) return i;
  }
  return std::string_view::npos;
}

// The characters of `text` from 1-based `start`, `count` of them, clipped to the text.
std::string_view Middle(std::string_view text, int64_t start, int64_t count) {
  if (start < 1 || count <= 0 || static_cast<uint64_t>(start) > text.size()) return {};
  return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

// Takes the text up to the next separator as the word, then moves past the separators after it. In
// "Hello, world" position 1 gives "Hello" with trail ", " and moves word_position to 8; the second
// call gives "world" and 14, which is past length 12, so the third returns true. A separator at
// the position itself gives an empty word: "(a)" starts with an empty word whose trail is "(".
bool ReadWord(TranslationState& state, const TextLanguage& source, bool double_byte) {
  const std::string& sentence = state.current_sentence;
  // A sentence length beyond the sentence itself would only give empty words.
  const int64_t length =
      std::min<int64_t>(state.sentence_length, std::min(sentence.size(), kLastPosition));
  if (length < state.word_position) return true;
  const int64_t position = std::max<int32_t>(state.word_position, 1);
  const size_t searchable = std::min(sentence.size(), kLastPosition);
  int64_t next;
  // A lead byte takes the next byte with it without a search, because that second byte may have
  // the code of a separator and must not end the word.
  if (double_byte && static_cast<uint64_t>(position) <= searchable &&
      IsLeadByte(static_cast<unsigned char>(sentence[position - 1]))) {
    state.current_word.assign(Middle(sentence, position, 2));
    state.lower_word = FoldCase(state.current_word, state.word_case, source);
    state.word_trail.clear();
    state.found_delimiter.clear();
    next = position + 2;
  } else {
    int64_t end =
        FindFirstDelimiter(static_cast<int32_t>(position), sentence, kWordSeparators, state);
    // No separator is left, so the word ends with the sentence; one past the length makes the
    // subtraction below include the last character.
    if (end == 0) end = length + 1;
    state.current_word.assign(Middle(sentence, position, end - position));
    state.lower_word = FoldCase(state.current_word, state.word_case, source);
    state.word_trail = state.found_delimiter;
    // Steps over the separator already stored in word_trail; otherwise the loop below would add it
    // twice.
    next = end + 1;
  }
  // The word owns the whole run of separators that follows it.
  while (next >= 1 && static_cast<uint64_t>(next) <= searchable &&
         kWordSeparators.Contains(static_cast<unsigned char>(sentence[next - 1]))) {
    state.word_trail.push_back(sentence[next - 1]);
    ++next;
  }
  state.word_position = ClampedPosition(next);
  return false;
}

}  // namespace

int32_t FindFirstDelimiter(int32_t start, std::string_view text, const CharacterSet& set,
                           TranslationState& state) {
  const size_t from = static_cast<size_t>(std::max<int32_t>(start, 1) - 1);
  const size_t found = FindMember(text, from, set);
  if (found == std::string_view::npos) {
    state.found_delimiter.clear();
    return 0;
  }
  state.found_delimiter.assign(1, text[found]);
  return static_cast<int32_t>(found + 1);
}

int32_t FindFirstDelimiter(int32_t start, std::string_view text, std::string_view set,
                           TranslationState& state) {
  return FindFirstDelimiter(start, text, MakeCharacterSet(set), state);
}

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// NextSentence of the layout that keeps the source's lines, from 0-based `start` to `end`.
void CutLineSentence(TranslationState& state, size_t start, size_t end) {
  const std::string_view source = state.source_text;
  // With "Hi. \nYo" from 0 to 7 the cut stops at 2, the terminator becomes "." and one CR LF, and
  // next ends at 5, so scan_position is 6, the Y.
  size_t cut = start;
  while (cut < end && !kSentenceTerminators.Contains(static_cast<unsigned char>(source[cut])) &&
         !IsLineEnd(source[cut])) {
    ++cut;
  }
  size_t next = cut;
  state.sentence_terminator.clear();
  if (cut < end && !IsLineEnd(source[cut])) {
    state.sentence_terminator.assign(1, source[cut]);
    next = cut + 1;
    size_t after = next;
    while (after < end && source[after] == ' ') ++after;
    // Spaces are skipped only when a line end follows them; otherwise they stay for the next
    // sentence, where NextSentence trims them.
    if (after < end && IsLineEnd(source[after])) next = after;
  }
  while (next < end && IsLineEnd(source[next])) {
    next += source[next] == '\r' && next + 1 < end && source[next + 1] == '\n' ? 2 : 1;
    state.sentence_terminator += "\r\n";
  }
  const std::string_view sentence = source.substr(start, cut - start);
  state.current_sentence.assign(sentence);
  state.sentence_origins.clear();
  if (NeedsOrigins(sentence)) {
    state.sentence_origins.resize(sentence.size());
    std::iota(state.sentence_origins.begin(), state.sentence_origins.end(),
              static_cast<int32_t>(start));
  }
  state.sentence_start = static_cast<int32_t>(start + 1);
  state.scan_position = ClampedPosition(static_cast<int64_t>(next) + 1);
}

}  // namespace

bool NextSentence(TranslationState& state) {
  state.word_position = 1;
  state.translated_sentence.clear();
  state.translated_origins.clear();
  if (state.layout == DocumentLayout::kLines) {
    const int64_t end =
        std::min<int64_t>(state.source_end - 1,
                          static_cast<int64_t>(std::min(state.source_text.size(), kLastPosition)));
    const int64_t start = std::max<int32_t>(state.scan_position, 1);
    const bool none_left = start > end;
    // When nothing is left the old sentence stays in the state, so callers must go by the return
    // value.
    if (!none_left) {
      CutLineSentence(state, static_cast<size_t>(start - 1), static_cast<size_t>(end));
    }
    TrimSpaces(state.current_sentence, state.sentence_origins);
    state.sentence_length = ClampedPosition(static_cast<int64_t>(state.current_sentence.size()));
    return none_left;
  }
  bool none_left = true;
  const std::string_view source = state.source_text;
  // An end beyond the text would only give empty sentences.
  const int64_t source_end = std::min<int64_t>(
      state.source_end, static_cast<int64_t>(std::min(source.size(), kLastPosition)) + 1);
  if (state.scan_position < source_end) {
    const int32_t start = std::max<int32_t>(state.scan_position, 1);
    int64_t end = FindFirstDelimiter(start, source, kSentenceTerminators, state);
    state.sentence_terminator = state.found_delimiter;
    if (end != 0) {
      // A blank line after the terminator, spaces aside, is a paragraph break.
      size_t after = static_cast<size_t>(end);
      while (after < source.size() && source[after] == ' ') ++after;
      // The break is noted but not consumed: scan_position stays just after the terminator, and
      // these line ends open the next sentence, where they turn into blanks and are trimmed.
      if (source.substr(after, 4) == "\r\n\r\n") state.sentence_terminator += "\r\n\r\n";
    } else {
      // Without a terminator, this end lets Middle clip at the end of the text and puts
      // scan_position beyond source_end, so the next call finds nothing: for "Hi" source_end is 3,
      // end 4 and scan_position 5.
      end = source_end + 1;
    }
    // Terminators in a row give empty sentences: in "Wait.." the second call has start and end
    // both at 6, a count of 0.
    const std::string_view sentence = Middle(source, start, end - start);
    state.sentence_start = start;
    state.sentence_origins.clear();
    if (NeedsOrigins(sentence)) {
      state.sentence_origins.resize(sentence.size());
      // Filled before formatting, since LineFormat can put in bytes and must carry each offset
      // along with its byte.
      std::iota(state.sentence_origins.begin(), state.sentence_origins.end(), start - 1);
      state.current_sentence = LineFormat(sentence, state.sentence_origins);
    } else {
      state.current_sentence = LineFormat(sentence);
    }
    state.scan_position = ClampedPosition(end + 1);
    none_left = false;
  } else {
    state.current_sentence = LineFormat(state.current_sentence, state.sentence_origins);
  }
  TrimSpaces(state.current_sentence, state.sentence_origins);
  state.sentence_length = ClampedPosition(static_cast<int64_t>(state.current_sentence.size()));
  return none_left;
}

void TrimSpaces(std::string& text, std::vector<int32_t>& origins) {
  const size_t first = text.find_first_not_of(' ');
  // Text that is empty or all spaces gives end 0, and both text and origins come out empty.
  const size_t end = first == std::string::npos ? 0 : text.find_last_not_of(' ') + 1;
  if (origins.size() == text.size()) {
    // The tail goes before the front, here and in the text below, so that `end` still counts from
    // the original start. For "  ab " first is 2 and end is 4.
    origins.erase(origins.begin() + static_cast<ptrdiff_t>(end), origins.end());
    if (end > 0) origins.erase(origins.begin(), origins.begin() + static_cast<ptrdiff_t>(first));
  } else {
    origins.clear();
  }
  if (end == 0) {
    text.clear();
    return;
  }
  text.erase(end);
  text.erase(0, first);
}

bool HasNonBlank(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c != ' ' && c != '\n' && c != '\r'; });
}

// Prefix, word and suffix joined in that order give the whole text again. "(hello) there" splits
// into "(", "hello" and ") there"; a text of separators alone is all prefix, with word and suffix
// empty.
AffixSplit SplitAffixes(std::string_view text, TranslationState& state) {
  size_t prefix_length = 0;
  while (prefix_length < text.size() &&
         kWordSeparators.Contains(static_cast<unsigned char>(text[prefix_length]))) {
    ++prefix_length;
  }
  size_t word_end = FindMember(text, prefix_length, kWordSeparators);
  if (word_end == std::string_view::npos) {
    state.found_delimiter.clear();
    word_end = text.size();
  } else {
    state.found_delimiter.assign(1, text[word_end]);
  }
  AffixSplit split;
  split.prefix.assign(text.substr(0, prefix_length));
  split.word.assign(text.substr(prefix_length, word_end - prefix_length));
  split.suffix.assign(text.substr(word_end));
  return split;
}

bool NextWord(TranslationState& state, const TextLanguage& source) {
  return ReadWord(state, source, false);
}

bool NextWordDoubleByte(TranslationState& state, const TextLanguage& source) {
  return ReadWord(state, source, true);
}

bool ReadSentenceWords(TranslationState& state, const TextLanguage& source, bool double_byte) {
  state.word_count = 0;
  bool dropped = false;
  while (true) {
    // Saved before ReadWord moves it on, and raised to 1 the same way, so it is where this word
    // begins.
    const int32_t position = std::max<int32_t>(state.word_position, 1);
    if (ReadWord(state, source, double_byte)) break;
    // Words past the limit are still read, which brings word_position to the end of the sentence;
    // only their entries are dropped.
    if (state.word_count >= kMaxSentenceWords) {
      dropped = true;
      continue;
    }
    ++state.word_count;
    WordEntry& entry = state.word_table[static_cast<size_t>(state.word_count)];
    entry.case_pattern = state.word_case;
    entry.text = state.current_word;
    entry.lower = state.lower_word;
    entry.trail = state.word_trail;
    entry.position = position;
  }
  return dropped;
}

}  // namespace corvane
