/*
 * Line ends are changed only while the text is UTF-8, before encoding on the way in and after
 * decoding on the way out, so the searches never meet code page bytes.
 */
#include "app/text_box_text.h"

namespace corvane {

std::string WithBoxLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  size_t start = 0;
  for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
    if (lf > 0 && text[lf - 1] == '\r') continue;
    result.append(text.substr(start, lf - start));
    result += '\r';
    // The LF itself is copied with the next piece: "a\nb" is built as "a", CR, "\nb".
    start = lf;
  }
  result.append(text.substr(start));
  return result;
}

std::string WithFileLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  for (size_t crlf = text.find("\r\n"); crlf != std::string_view::npos;
       crlf = text.find("\r\n", crlf + 2)) {
    result.append(text.substr(start, crlf - start));
    // Skips the CR and keeps the LF for the next piece; a CR without an LF stays in the text.
    start = crlf + 1;
  }
  result.append(text.substr(start));
  return result;
}

Utf8ToCodePage BoxTextToEngine(std::string_view utf8, const TextLanguage& language,
                               std::vector<HeldCharacter>* held) {
  return ToCodePage(WithBoxLineEnds(utf8), language, held);
}

std::string EngineTextToBox(std::string_view bytes, const TextLanguage& language) {
  return WithFileLineEnds(FromCodePage(bytes, language));
}

}  // namespace corvane
