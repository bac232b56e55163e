// Translating a whole text sentence by sentence and laying the sentences out.
#ifndef CORVANE_TRANSLATE_DOCUMENT_TRANSLATION_H_
#define CORVANE_TRANSLATE_DOCUMENT_TRANSLATION_H_

#include <functional>
#include <string>
#include <string_view>

#include "script/language_direction.h"
#include "translate/translation_options.h"
#include "translate/translation_state.h"

namespace corvane {

inline constexpr size_t kOutputLimit = 32000;
inline constexpr std::string_view kOutputLimitMessage =
    "Output text size more than 32K. Thanslation ended.";

// The progress measure of a run, between 0 and a real maximum. Every change is
// reported to the listener, which a window turns into its progress bar.
class TranslationProgress {
 public:
  using Listener = std::function<void(double value, double max)>;

  TranslationProgress() = default;
  explicit TranslationProgress(Listener listener) : listener_(std::move(listener)) {}

  double max() const { return max_; }
  double value() const { return value_; }
  void SetMax(double max);
  void SetValue(double value);

 private:
  Listener listener_;
  double max_ = 0;
  double value_ = 0;
};

// Fills state.translated_sentence with the translation of state.current_sentence.
using SentenceTranslator = std::function<void(TranslationState& state)>;

// Translates `source` sentence by sentence with `translate_sentence` and gives the
// laid-out output (also left in state.output_text). Resets the untranslated words.
// Stops once the output holds more than 32 000 characters: state.rest_position is then
// where the untranslated rest begins (0 when all was translated), and the progress is
// left where it stood, for the caller to show kOutputLimitMessage over it and then set
// it to 0, as the run itself does when it ends otherwise.
std::string TranslateDocument(std::string_view source, TranslationState& state,
                              const LanguageDirection& direction, const TranslationOptions& options,
                              const SentenceTranslator& translate_sentence,
                              TranslationProgress& progress);

// Appends the current sentence's translation to state.output_text and moves the
// progress; false, and nothing appended, when the output is already too long.
bool AppendSentence(TranslationState& state, const LanguageDirection& direction,
                    const TranslationOptions& options, TranslationProgress& progress);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_DOCUMENT_TRANSLATION_H_
