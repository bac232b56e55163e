// The phrases found at every word of a text, worked out for the whole text before it is
// translated. The dictionary is asked about each distinct phrase once, in the byte order
// of the stored forms, so the index is read in one sweep from its start to its end, and
// the meanings in the order of their rows; in the order of the text the same pages are
// read again and again.
#ifndef CORVANE_TRANSLATE_PHRASE_PLAN_H_
#define CORVANE_TRANSLATE_PHRASE_PLAN_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/language_direction.h"
#include "translate/phrase_lookup.h"
#include "translate/translation_state.h"

namespace corvane {

class PhrasePlan {
 public:
  // Plans the sentences of `source` as the translation cuts them (of a text longer than
  // the output can take, the beginning), asking `lookup` in fast mode, which then holds
  // the phrases found and the meanings the translation will take. `state` is scratch; the
  // translation sets it up anew.
  PhrasePlan(std::string_view source, TranslationState& state, const LanguageDirection& direction,
             PhraseLookup& lookup);

  // What the plan found at one word.
  struct Word {
    // Bit k - 1 set: the phrase of k words here is in the dictionary and a translation
    // standing here tries it (the words before its last have no punctuation after them,
    // and every shorter phrase here begins some stored text).
    uint32_t found = 0;
    // What Find gives for the longest of them, where the plan expects the translation to
    // stand; else null (always so with alternatives).
    const PhraseMeanings* meanings = nullptr;
  };
  // The words of sentence number `sentence` (from 0) when it is the one `state` holds
  // with its words read, else null.
  const Word* FoundAt(size_t sentence, const TranslationState& state) const;

 private:
  struct Sentence {
    std::string text;
    int32_t length = 0;
    int16_t word_count = 0;
    uint32_t first_word = 0;  // index of its first word in words_
  };
  std::vector<Sentence> sentences_;
  std::vector<Word> words_;  // of all planned sentences
};

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_PLAN_H_
