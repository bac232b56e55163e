// The two options of a document translation.
#ifndef CORVANE_TRANSLATE_TRANSLATION_OPTIONS_H_
#define CORVANE_TRANSLATE_TRANSLATION_OPTIONS_H_

namespace corvane {

struct TranslationOptions {
  bool include_source_text = false;  // each sentence's source line before its translation
  bool alternative_meaning = false;  // the other meanings of a phrase as well
};

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_TRANSLATION_OPTIONS_H_
