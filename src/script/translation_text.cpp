#include "script/translation_text.h"

#include <algorithm>

namespace corvane {
namespace {

// Decodes the source bytes `bytes`, which stand at offset `source` of the source text,
// putting the held characters back.
void AppendSourcePart(std::string& utf8, std::string_view bytes, size_t source,
                      const TextLanguage& language, std::span<const HeldCharacter> held) {
  auto next = std::lower_bound(
      held.begin(), held.end(), source,
      [](const HeldCharacter& character, size_t offset) { return character.offset < offset; });
  size_t done = 0;
  for (; next != held.end() && next->offset < source + bytes.size(); ++next) {
    const size_t at = next->offset - source;
    if (bytes[at] != kHeldCharacter) continue;
    utf8 += FromCodePage(bytes.substr(done, at - done), language);
    utf8 += next->utf8;
    done = at + 1;
  }
  utf8 += FromCodePage(bytes.substr(done), language);
}

}  // namespace

std::string TranslationToUtf8(std::string_view bytes, std::span<const SourceRange> source_ranges,
                              const TextLanguage& source, const TextLanguage& target,
                              std::span<const HeldCharacter> held) {
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 2);
  size_t done = 0;
  for (const SourceRange& range : source_ranges) {
    // A range out of order or beyond the text is not trusted: its bytes stay the target's.
    if (range.begin < done || range.begin >= bytes.size()) continue;
    const size_t length = std::min(range.length, bytes.size() - range.begin);
    utf8 += FromCodePage(bytes.substr(done, range.begin - done), target);
    AppendSourcePart(utf8, bytes.substr(range.begin, length), range.source, source, held);
    done = range.begin + length;
  }
  utf8 += FromCodePage(bytes.substr(done), target);
  return utf8;
}

}  // namespace corvane
