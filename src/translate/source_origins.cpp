/*
 * Tracks which offset of the source text each byte of a sentence and its translation was copied
 * from, and turns those offsets into runs for decoding. AppendMeaning and AppendFromSentence build
 * translated_sentence, AppendToOutput adds text and its runs to the output, and the two Utf8
 * functions pass text and runs to the decoder. translated_origins is kept either empty or exactly
 * as long as translated_sentence, so code that adds text another way has to keep the two in step.
 */
#include "translate/source_origins.h"

#include <algorithm>
#include <numeric>

namespace corvane {

bool NeedsOrigins(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || c == kHeldCharacter;
  });
}

void SetCurrentSentence(TranslationState& state, std::string_view text) {
  state.current_sentence.assign(text);
  state.sentence_length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
  state.word_position = 1;
  state.translated_sentence.clear();
  state.translated_origins.clear();
  state.sentence_start = 1;
  state.sentence_origins.clear();
  if (NeedsOrigins(text)) {
    state.sentence_origins.resize(text.size());
    // The text is the whole source here, so offsets start at 0 and sentence_start is 1.
    std::iota(state.sentence_origins.begin(), state.sentence_origins.end(), 0);
  }
}

void AppendMeaning(TranslationState& state, std::string_view text) {
  state.translated_sentence += text;
  // An empty list stays empty, since it already means that no byte has an origin.
  if (!state.translated_origins.empty()) {
    state.translated_origins.insert(state.translated_origins.end(), text.size(), kNotFromSource);
  }
}

void AppendFromSentence(TranslationState& state, int32_t position, std::string_view text) {
  std::vector<int32_t>& origins = state.translated_origins;
  const std::vector<int32_t>& known = state.sentence_origins;
  // Tracking starts with the first piece that needs it; once started, plain ASCII is tracked too,
  // or the list would fall behind the text.
  if (origins.empty() && (known.empty() || !NeedsOrigins(text))) {
    state.translated_sentence += text;
    return;
  }
  // The bytes so far had no origin worth keeping.
  if (origins.empty()) origins.assign(state.translated_sentence.size(), kNotFromSource);
  state.translated_sentence += text;
  // A position below 1 points past the known origins, so every byte appended gets kNotFromSource,
  // as do bytes beyond the end of the list.
  const size_t first = position >= 1 ? static_cast<size_t>(position - 1) : known.size();
  for (size_t i = 0; i < text.size(); ++i) {
    origins.push_back(first + i < known.size() ? known[first + i] : kNotFromSource);
  }
}

// Origins {4, 5, -1, 9} with base 10 give two runs: 2 bytes at 10 from source 4, and 1 byte at 13
// from source 9.
std::vector<SourceRange> SourceRangesOf(std::span<const int32_t> origins, size_t base) {
  std::vector<SourceRange> ranges;
  for (size_t i = 0; i < origins.size();) {
    if (origins[i] == kNotFromSource) {
      ++i;
      continue;
    }
    SourceRange range{base + i, 1, static_cast<size_t>(origins[i])};
    for (++i; i < origins.size() && origins[i] == origins[i - 1] + 1; ++i) ++range.length;
    ranges.push_back(range);
  }
  return ranges;
}

void AppendToOutput(TranslationState& state, std::string_view text,
                    std::span<const int32_t> origins) {
  // Taken before the append, because the new runs count from where this text begins in
  // output_text.
  const size_t base = state.output_text.size();
  state.output_text += text;
  if (origins.empty()) return;
  std::vector<SourceRange> ranges =
      SourceRangesOf(origins.first(std::min(origins.size(), text.size())), base);
  std::vector<SourceRange>& output = state.output_source_ranges;
  for (const SourceRange& range : ranges) {
    // A run that goes on where the last one stopped, in the output and the source, is one.
    if (!output.empty() && output.back().begin + output.back().length == range.begin &&
        output.back().source + output.back().length == range.source) {
      output.back().length += range.length;
    } else {
      output.push_back(range);
    }
  }
}

std::string OutputToUtf8(const TranslationState& state, const TextLanguage& source,
                         const TextLanguage& target, std::span<const HeldCharacter> held) {
  return TranslationToUtf8(state.output_text, state.output_source_ranges, source, target, held);
}

std::string TranslatedSentenceToUtf8(const TranslationState& state, const TextLanguage& source,
                                     const TextLanguage& target,
                                     std::span<const HeldCharacter> held) {
  return TranslationToUtf8(state.translated_sentence, SourceRangesOf(state.translated_origins),
                           source, target, held);
}

}  // namespace corvane
