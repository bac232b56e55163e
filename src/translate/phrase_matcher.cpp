/*
 * Translates a sentence by taking, at each word, the longest run of words that gives a meaning.
 * TranslateSentence has the sentence cut into the state's word table, then walks word_cursor from
 * 1 to word_count. The matching lengths come from the plan, from a growing key in fast mode, or
 * from trying each length; all three ways leave their result in match_found and match_text, from
 * which the walk appends. A running sentence number finds the plan's entry, so sentences must come
 * in the order the plan read them.
 */
#include "translate/phrase_matcher.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "script/case_folding.h"
#include "translate/segmentation.h"
#include "translate/source_origins.h"

namespace corvane {

LookupSides LookupSidesOf(const LanguageDirection& direction, const TranslationOptions& options) {
  LookupSides sides;
  sides.source_language = direction.source.language;
  sides.target_language = direction.target.language;
  sides.collect_alternatives = options.alternative_meaning;
  return sides;
}

PhraseMatcher::PhraseMatcher(PhraseLookup& lookup, const LanguageDirection& direction,
                             MessageSink& messages)
    : lookup_(lookup),
      messages_(messages),
      source_text_(direction.source),
      target_text_(direction.target),
      double_byte_source_(IsDoubleByteLanguage(direction.source.language)),
      double_byte_target_(IsDoubleByteLanguage(direction.target.language)) {}

std::string PhraseKey(const TranslationState& state, int k, LanguageId source_language) {
  const std::string_view joint = PhraseJoint(source_language);
  std::string key;
  for (int i = 0; i < k; ++i) {
    if (i > 0) key += joint;
    key += state.word_table[state.word_cursor + i].lower;
  }
  return key;
}

void RememberUntranslated(TranslationState& state, const std::string& word) {
  if (state.untranslated_count >= kMaxUntranslatedWords) return;
  // Entries are numbered from 1, and the count, not the vector's size, says how many are in use.
  for (int i = 1; i <= state.untranslated_count; ++i) {
    if (state.untranslated_words[i] == word) return;
  }
  ++state.untranslated_count;
  const auto place = static_cast<size_t>(state.untranslated_count);
  if (state.untranslated_words.size() <= place) state.untranslated_words.resize(place + 1);
  state.untranslated_words[place] = word;
}

void PhraseMatcher::ReadWords(TranslationState& state) {
  // The words after the limit are dropped; one message per sentence is enough. It is
  // shown here, as the sentence is read in the middle of a run, not after the run.
  if (ReadSentenceWords(state, source_text_, double_byte_source_)) {
    messages_.ShowError(kWordLimitMessage);
  }
}

void PhraseMatcher::TryPhrase(TranslationState& state, int k) {
  // The last word's own trail is not tested, for punctuation may follow a phrase but not stand
  // inside it. For "red, wine" k = 2 fails here without a look-up.
  for (int i = 0; k > 1 && i < k - 1; ++i) {
    if (HasNonBlank(state.word_table[state.word_cursor + i].trail)) {
      state.match_found[k] = 0;
      return;
    }
  }
  TryKey(state, k, PhraseKey(state, k, source_text_.language));
}

void PhraseMatcher::TryKey(TranslationState& state, int k, const std::string& key) {
  TakeMeanings(state, k, lookup_.Find(key));
}

void PhraseMatcher::TakeMeanings(TranslationState& state, int k, const PhraseMeanings& meanings) {
  if (!meanings.found) {
    state.match_found[k] = 0;
    return;
  }
  // The first word's case pattern shapes the meaning and every alternative, whatever the case of
  // the later words.
  const CasePattern& pattern = state.word_table[state.word_cursor].case_pattern;
  std::string text = ApplyCase(meanings.meaning, pattern, target_text_);
  if (lookup_.sides().collect_alternatives) {
    std::string list = "[";
    for (const std::string& alternative : meanings.alternatives) {
      list += ApplyCase(alternative, pattern, target_text_);
      list += ',';
    }
    // Drops the last comma: "[a,b," becomes "[a,b]". With no alternatives it drops the bracket
    // itself, leaving "]", which the size test below keeps out of the text.
    list.pop_back();
    list += ']';
    if (list.size() > 2) text += list;
  }
  state.match_found[k] = 1;
  state.match_text[k] = std::move(text);
}

uint32_t PhraseMatcher::FoundInWindow(TranslationState& state, int window) {
  const int cursor = state.word_cursor;
  const std::string_view joint = PhraseJoint(source_text_.language);
  uint32_t found = 0;
  std::string key;
  for (int k = 1; k <= window; ++k) {
    const WordEntry& word = state.word_table[cursor + k - 1];
    if (k > 1) key += joint;
    key += word.lower;
    const PhraseLookup::KeyAnswer answer = lookup_.Answer(key);
    if (answer.exists) found |= uint32_t{1} << (k - 1);
    // Tested after the key is asked about, so punctuation after word 2 still lets two words match
    // and rules out three.
    if (HasNonBlank(word.trail) || !answer.may_go_on) break;
  }
  return found;
}

int PhraseMatcher::TakeLongest(TranslationState& state, uint32_t found,
                               const PhraseMeanings* longest) {
  // Takes the highest set bit first: found = 0b101 gives k = 3, then k = 1 if that has no meaning.
  // `longest` belongs to the first length alone, so it is cleared after one round and shorter
  // phrases are looked up by key.
  for (; found != 0; longest = nullptr) {
    const int k = std::bit_width(found);
    found &= ~(uint32_t{1} << (k - 1));
    if (longest != nullptr) {
      TakeMeanings(state, k, *longest);
    } else {
      TryKey(state, k, PhraseKey(state, k, source_text_.language));
    }
    if (state.match_found[k] == 1) return k;
  }
  return 0;
}

void PhraseMatcher::TranslateSentence(TranslationState& state) {
  ReadWords(state);
  const bool fast = lookup_.mode() == LookupMode::kFast;
  // Needs the words already read, since FoundAt compares the sentence's text, length and word
  // count with the plan's. On null the sentence is looked up directly.
  const PhrasePlan::Word* planned =
      plan_ != nullptr ? plan_->FoundAt(sentence_number_, state) : nullptr;
  // Counted even when no plan covers the sentence, to keep later ones in step.
  ++sentence_number_;
  state.word_cursor = 1;
  while (state.word_cursor <= state.word_count) {
    const int left = state.word_count - state.word_cursor;
    // With 10 words and the cursor at 8, left is 2 and the window 3: words 8, 9 and 10.
    const int window = left >= kMaxPhraseWords ? kMaxPhraseWords : left + 1;
    int m = 0;
    if (planned != nullptr) {
      const PhrasePlan::Word& word = planned[state.word_cursor - 1];
      m = TakeLongest(state, word.found, word.meanings);
    } else if (fast) {
      m = TakeLongest(state, FoundInWindow(state, window), nullptr);
    } else {
      // Sets match_found for the whole window before the scan reads it; entries above the window
      // may remain from an earlier word.
      for (int k = 1; k <= window; ++k) TryPhrase(state, k);
      for (int k = window; k >= 1; --k) {
        if (state.match_found[k] == 1) {
          m = k;
          break;
        }
      }
    }
    if (m > 0) {
      AppendMeaning(state, state.match_text[m]);
      const WordEntry& last = state.word_table[state.word_cursor + m - 1];
      // The trail is the source's, right after the phrase's last word.
      const int32_t trail_position = last.position + static_cast<int32_t>(last.text.size());
      if (double_byte_target_) {
        const std::string_view trimmed = TrimSpaces(last.trail);
        // `trimmed` points into the trail, so the pointer difference is the number of leading
        // characters dropped, and the source position moves on by as much.
        AppendFromSentence(
            state, trail_position + static_cast<int32_t>(trimmed.data() - last.trail.data()),
            trimmed);
      } else {
        AppendFromSentence(state, trail_position, last.trail);
      }
      if (double_byte_source_) AppendMeaning(state, " ");
      state.word_cursor += m;
    } else {
      // The word is copied in its original case, not folded, and the cursor still advances, so the
      // loop ends.
      const WordEntry& word = state.word_table[state.word_cursor];
      AppendFromSentence(state, word.position, word.text);
      AppendFromSentence(state, word.position + static_cast<int32_t>(word.text.size()), word.trail);
      RememberUntranslated(state, word.text);
      state.word_cursor += 1;
    }
  }
}

}  // namespace corvane
