#include <cstddef>
#include <cstring>

#include "translate/segmentation.h"

namespace corvane {
namespace {

// Where LineFormat writes: the bytes alone.
struct PlainLines {
  std::string& text;

  void Copy(std::string_view from, size_t begin, size_t count) {
    text.append(from.substr(begin, count));
  }
  void Put(std::string_view put) { text.append(put); }
};

// The bytes with the origin of each: a copied byte keeps its own, one put in has none.
struct MarkedLines {
  std::string& text;
  const std::vector<int32_t>& from_origins;
  std::vector<int32_t>& origins;

  void Copy(std::string_view from, size_t begin, size_t count) {
    text.append(from.substr(begin, count));
    origins.insert(origins.end(), from_origins.begin() + static_cast<ptrdiff_t>(begin),
                   from_origins.begin() + static_cast<ptrdiff_t>(begin + count));
  }
  void Put(std::string_view put) {
    text.append(put);
    origins.insert(origins.end(), put.size(), kNotFromSource);
  }
};

template <typename Lines>
void FormatLines(std::string_view text, Lines& lines) {
  constexpr size_t kBreakColumn = 80;
  size_t column = 0;  // input characters since the start or the last break
  bool after_cr = false;
  size_t i = 0;
  size_t stop = 0;  // the next line end from i on, or the end of the text
  while (i < text.size()) {
    // The characters up to the next line end, or to the next blank from the break column
    // on, are copied as they are, in one piece.
    if (stop < i) stop = i;
    while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n') ++stop;
    // The character at i + d stands in column column + d + 1.
    const size_t breakable = column + 1 >= kBreakColumn ? i : i + (kBreakColumn - column - 1);
    size_t end = stop;
    if (breakable < stop) {
      const void* blank = std::memchr(text.data() + breakable, ' ', stop - breakable);
      if (blank != nullptr) end = static_cast<const char*>(blank) - text.data();
    }
    if (end > i) {
      lines.Copy(text, i, end - i);
      column += end - i;
      after_cr = false;
    }
    if (end == text.size()) break;
    ++column;
    if (end < stop) {
      lines.Put("\r\n");
      column = 0;
    } else if (text[end] == '\r') {
      lines.Put(" ");
      after_cr = true;
    } else {
      if (!after_cr) lines.Put(" ");
      after_cr = false;
    }
    i = end + 1;
  }
}

}  // namespace

std::string LineFormat(std::string_view text) {
  std::string formatted;
  formatted.reserve(text.size() + text.size() / 80 + 2);
  PlainLines lines{formatted};
  FormatLines(text, lines);
  return formatted;
}

std::string LineFormat(std::string_view text, std::vector<int32_t>& origins) {
  if (origins.size() != text.size()) {
    origins.clear();
    return LineFormat(text);
  }
  std::string formatted;
  formatted.reserve(text.size() + text.size() / 80 + 2);
  std::vector<int32_t> formatted_origins;
  formatted_origins.reserve(formatted.capacity());
  MarkedLines lines{formatted, origins, formatted_origins};
  FormatLines(text, lines);
  origins = std::move(formatted_origins);
  return formatted;
}

}  // namespace corvane
