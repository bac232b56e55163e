/*
 * Runs a text through a sentence loop and lays the results out as one output string.
 * TranslateDocument resets the shared TranslationState, then for each sentence has the callback
 * fill the translation and AppendSentence add it in one of three layouts: the source's lines,
 * source and translation in pairs, or running text. The origins kept beside a sentence travel with
 * its bytes through formatting and trimming, so the output can tell which bytes were copied from
 * the source. Positions in the state count from 1.
 */
#include "translate/document_translation.h"

#include <algorithm>
#include <utility>

#include "translate/segmentation.h"
#include "translate/source_origins.h"

namespace corvane {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kLineWidth = 80;
constexpr int kLineCountLimit = 40;

// Appends `text` formatted and trimmed, with the runs of it that came from the source.
void AppendFormatted(TranslationState& state, std::string_view text,
                     const std::vector<int32_t>& origins) {
  // Without one origin for each byte there is nothing to carry along, so the text is laid out the
  // same way but no source range is noted for it.
  if (origins.size() != text.size()) {
    state.output_text += TrimSpaces(LineFormat(text));
    return;
  }
  std::vector<int32_t> formatted_origins = origins;
  // Formatting comes before trimming because it turns line ends into blanks: a line end at either
  // edge of the text is then trimmed off too.
  std::string formatted = LineFormat(text, formatted_origins);
  TrimSpaces(formatted, formatted_origins);
  AppendToOutput(state, formatted, formatted_origins);
}

// Appends `text` trimmed, with the runs of it that came from the source.
void AppendTrimmed(TranslationState& state, std::string_view text,
                   const std::vector<int32_t>& origins) {
  std::string trimmed(text);
  std::vector<int32_t> trimmed_origins = origins;
  TrimSpaces(trimmed, trimmed_origins);
  AppendToOutput(state, trimmed, trimmed_origins);
}

// The layout that keeps the source's lines. The terminator is the sentence's mark, then
// one CR LF for each line end that follows it.
void AppendLineSentence(TranslationState& state, bool include_source) {
  std::string& output = state.output_text;
  const std::string_view terminator = state.sentence_terminator;
  // With no CR in the terminator, find gives npos, the mark is the whole terminator and line_ends
  // is 0. For ".\r\n\r\n" the mark is "." and line_ends is (5 - 1) / 2 = 2.
  const std::string_view mark = terminator.substr(0, terminator.find('\r'));
  const size_t line_ends = (terminator.size() - mark.size()) / kLineBreak.size();
  if (include_source) {
    AppendTrimmed(state, state.current_sentence, state.sentence_origins);
    output += mark;
    output += kLineBreak;
    AppendTrimmed(state, state.translated_sentence, state.translated_origins);
    output += mark;
    output += kLineBreak;
    // One line end was already written after the translation, so counting starts at 1: two line
    // ends in the source add one more here, which keeps the empty line after the pair.
    for (size_t i = 1; i < line_ends; ++i) output += kLineBreak;
    return;
  }
  // A blank translation gets no indent, only the terminator below, so empty lines of the source
  // stay empty.
  if (HasNonBlank(state.translated_sentence)) {
    // The blanks before the sentence in the source: kept at the start of a line, one
    // blank after another sentence.
    const std::string_view source = state.source_text;
    size_t blanks = 0;
    // sentence_start counts from 1 and source from 0. The floor of 1 keeps a start of 0 from
    // wrapping to a huge offset. The blanks are written apart from the sentence because
    // AppendTrimmed takes them off it.
    for (size_t i = static_cast<size_t>(std::max(state.sentence_start, 1) - 1);
         i < source.size() && source[i] == ' '; ++i) {
      ++blanks;
    }
    if (output.empty() || output.back() == '\n') {
      output.append(blanks, ' ');
    } else if (blanks > 0) {
      output += ' ';
    }
  }
  AppendTrimmed(state, state.translated_sentence, state.translated_origins);
  output += terminator;
}

}  // namespace

// The value is not fitted to the new maximum here; AppendSentence does that when it next moves the
// progress.
void TranslationProgress::SetMax(double max) {
  max_ = max;
  if (listener_) listener_(value_, max_);
}

void TranslationProgress::SetValue(double value) {
  value_ = value;
  if (listener_) listener_(value_, max_);
}

bool AppendSentence(TranslationState& state, const LanguageDirection& direction,
                    const TranslationOptions& options, TranslationProgress& progress) {
  const bool source_double_byte = IsDoubleByteLanguage(direction.source.language);
  const bool target_double_byte = IsDoubleByteLanguage(direction.target.language);
  if (source_double_byte || target_double_byte) {
    // This rewrites the translated sentence in place, so the layouts and the length count below
    // see the text with its added blanks.
    SpaceDoubleByte(state, source_double_byte, target_double_byte);
  }
  // The test looks at the output before this sentence. At 31 990 bytes a sentence of 200 still
  // goes in whole, and the next one is refused.
  if (state.output_text.size() > kOutputLimit) return false;

  std::string& output = state.output_text;
  if (state.layout == DocumentLayout::kLines) {
    AppendLineSentence(state, options.include_source_text);
  } else if (options.include_source_text) {
    AppendFormatted(state, state.current_sentence, state.sentence_origins);
    output += state.sentence_terminator;
    output += kLineBreak;
    AppendFormatted(state, state.translated_sentence, state.translated_origins);
    output += state.sentence_terminator;
    output += kLineBreak;
  } else {
    AppendFormatted(state, state.translated_sentence, state.translated_origins);
    output += state.sentence_terminator;
    // A translation of 95 bytes with a terminator of 2 adds 95 % 80 + 2 = 17. Three such sentences
    // bring the counter to 17, 34 and 51; the last is over 40, so a line break follows it and the
    // count starts again at 0.
    const int counted = static_cast<int>(state.translated_sentence.size() % kLineWidth) +
                        static_cast<int>(state.sentence_terminator.size());
    state.line_counter = static_cast<int16_t>(state.line_counter + counted);
    if (state.line_counter > kLineCountLimit) {
      output += kLineBreak;
      state.line_counter = 0;
    }
  }

  // Each sentence moves the progress by half its source bytes, on the scale TranslateDocument
  // sets: 9 source bytes give a maximum of 5, and a sentence of 4 moves it by 2. The clamps keep
  // rounding and uneven sentence lengths within the range.
  double value = progress.value() + static_cast<double>(state.current_sentence.size()) / 2;
  if (value < 0) value = 0;
  if (value > progress.max()) value = progress.max();
  progress.SetValue(value);
  return true;
}

std::string TranslateDocument(std::string_view source, TranslationState& state,
                              const LanguageDirection& direction, const TranslationOptions& options,
                              const SentenceTranslator& translate_sentence,
                              TranslationProgress& progress) {
  // These resets come before the empty-text return, so an empty source also leaves no output,
  // ranges or rest position from an earlier run.
  state.source_text.assign(source);
  state.scan_position = 1;
  state.current_sentence.clear();
  state.output_text.clear();
  state.output_source_ranges.clear();
  state.rest_position = 0;
  state.untranslated_count = 0;
  progress.SetValue(0);
  state.line_counter = 0;

  const auto length = static_cast<int32_t>(source.size());
  if (length <= 0) return {};
  // One past the last position, since positions count from 1.
  state.source_end = length + 1;
  progress.SetMax(static_cast<double>(length + 1) / 2);

  // NextSentence gives true when there is no further sentence.
  while (!NextSentence(state)) {
    state.translated_sentence.clear();
    translate_sentence(state);
    // A refused sentence has been translated but is not in the output, so the rest begins at its
    // own start.
    if (!AppendSentence(state, direction, options, progress)) {
      // The caller shows the message over the progress as it stands, then resets it.
      state.rest_position = state.sentence_start;
      return state.output_text;
    }
  }
  progress.SetValue(0);
  return state.output_text;
}

}  // namespace corvane
