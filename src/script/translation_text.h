// A translation's bytes back to UTF-8: what was copied from the source text is in the
// source's code page, the meanings in the target's.
#ifndef CORVANE_SCRIPT_TRANSLATION_TEXT_H_
#define CORVANE_SCRIPT_TRANSLATION_TEXT_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "script/code_page.h"

namespace corvane {

// A run of a translation's bytes copied from the source text, byte for byte.
struct SourceRange {
  size_t begin = 0;   // offset of its first byte in the translation
  size_t length = 0;  // bytes
  size_t source = 0;  // offset of its first byte in the source text

  friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

// The UTF-8 of a translation: the bytes of `source_ranges` (in the order of the text,
// not overlapping) decoded with the source's code page, where a kHeldCharacter that
// stands for one of `held` (offsets in the source text) gives that character back; every
// other byte decoded with the target's code page.
std::string TranslationToUtf8(std::string_view bytes, std::span<const SourceRange> source_ranges,
                              const TextLanguage& source, const TextLanguage& target,
                              std::span<const HeldCharacter> held = {});

}  // namespace corvane

#endif  // CORVANE_SCRIPT_TRANSLATION_TEXT_H_
