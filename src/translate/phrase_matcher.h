// Translating one sentence by the longest phrases that the dictionary holds.
#ifndef CORVANE_TRANSLATE_PHRASE_MATCHER_H_
#define CORVANE_TRANSLATE_PHRASE_MATCHER_H_

#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "script/language_direction.h"
#include "translate/phrase_lookup.h"
#include "translate/phrase_plan.h"
#include "translate/translation_options.h"
#include "translate/translation_state.h"

namespace corvane {

inline constexpr std::string_view kWordLimitMessage =
    "Number of words in sentence has reach limits for this version.";

// The languages of the direction, and whether alternatives are collected (Alternative
// Meaning on).
LookupSides LookupSidesOf(const LanguageDirection& direction, const TranslationOptions& options);

class PhraseMatcher {
 public:
  // The matcher translates in `direction` and looks up through `lookup`, which collects
  // alternatives when the option asks for them; `lookup` and `messages` must outlive it.
  PhraseMatcher(PhraseLookup& lookup, const LanguageDirection& direction, MessageSink& messages);

  // Appends the translation of `state.current_sentence` to `state.translated_sentence`
  // (the caller sets the sentence, its length and word position 1 first) and
  // remembers the words that found no translation.
  void TranslateSentence(TranslationState& state);

  // The sentences `plan` covers take the phrases it found instead of asking for each;
  // the output is the same. `plan` must be made with this matcher's look-up for the text
  // being translated and outlive the translation; null: none.
  void UsePlan(const PhrasePlan* plan) {
    plan_ = plan;
    sentence_number_ = 0;
  }

  // Sets match_found[k] and, when found, match_text[k] for the phrase of k words
  // (1..25) at state.word_cursor.
  void TryPhrase(TranslationState& state, int k);

 private:
  void ReadWords(TranslationState& state);
  void TryKey(TranslationState& state, int k, const std::string& key);
  // TryKey with what Find gave for the key.
  void TakeMeanings(TranslationState& state, int k, const PhraseMeanings& meanings);
  // The lengths 1..window (bit k - 1 for k words) of the phrases at state.word_cursor
  // that the dictionary holds, as TryPhrase would find them, but no longer looking once a
  // phrase could only go on across punctuation or no stored key begins with it.
  uint32_t FoundInWindow(TranslationState& state, int window);
  // The longest of the phrases at state.word_cursor whose lengths `found` holds that
  // gives a meaning, with its match_found and match_text set; 0 when none does.
  // `longest`: what Find gives for the longest, when known.
  int TakeLongest(TranslationState& state, uint32_t found, const PhraseMeanings* longest);

  PhraseLookup& lookup_;
  MessageSink& messages_;
  TextLanguage source_text_;
  TextLanguage target_text_;
  bool double_byte_source_;
  bool double_byte_target_;
  const PhrasePlan* plan_ = nullptr;
  size_t sentence_number_ = 0;  // of the next sentence to translate, from 0
};

// The folded words k words from state.word_cursor on, joined by one space, or by
// nothing for a double-byte source language.
std::string PhraseKey(const TranslationState& state, int k, LanguageId source_language);

// Adds `word` to the untranslated words unless it is there already (exactly) or the
// list is full.
void RememberUntranslated(TranslationState& state, const std::string& word);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_MATCHER_H_
