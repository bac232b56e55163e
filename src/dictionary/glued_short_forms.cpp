/*
 * Walks a line from one pronunciation to the next and, where a comma stands before one, looks back
 * at the piece of text ahead of that comma. If the end of the piece abbreviates its beginning, the
 * line is cut there and ", " put in. Pieces are examined as code points but cut at byte offsets,
 * so a cut never splits a UTF-8 character. A line with nothing to separate comes out as it went
 * in.
 */
#include "dictionary/glued_short_forms.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

namespace corvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

struct Point {
  size_t at;  // byte offset
  UChar32 c;
};

std::vector<Point> PointsOf(std::string_view text) {
  std::vector<Point> points;
  const auto size = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < size) {
    const auto at = static_cast<size_t>(i);
    UChar32 c = 0;
    U8_NEXT(text.data(), i, size, c);
    // U8_NEXT gives a negative value for malformed bytes; U+FFFD in its place is no letter, so it
    // takes no part in the matching.
    points.push_back({at, c < 0 ? 0xFFFD : c});
  }
  return points;
}

// The letters of points [begin, end), in small letters.
std::vector<UChar32> FoldedLetters(const std::vector<Point>& points, size_t begin, size_t end) {
  std::vector<UChar32> letters;
  for (size_t i = begin; i < end; ++i) {
    if (u_isalpha(points[i].c)) letters.push_back(u_tolower(points[i].c));
  }
  return letters;
}

// Whether the points from `k` on are a short form of those before.
bool IsShortFormOf(const std::vector<Point>& points, size_t k) {
  bool small_letter = false;
  for (size_t i = 0; i < k && !small_letter; ++i) small_letter = u_islower(points[i].c);
  if (!small_letter) return false;
  const std::vector<UChar32> word = FoldedLetters(points, 0, k);
  const std::vector<UChar32> short_form = FoldedLetters(points, k, points.size());
  // A short form with letters but no word before it fails the length test, so word[0] is read only
  // when there is one.
  if (short_form.empty() || word.size() <= short_form.size() || short_form[0] != word[0]) {
    return false;
  }
  size_t matched = 0;
  // One pass finds the letters in order, with gaps allowed: «zb» is matched by the «z» and then
  // the «b» of «zumbeispiel».
  for (const UChar32 c : word) {
    if (matched < short_form.size() && c == short_form[matched]) ++matched;
  }
  return matched == short_form.size();
}

// Where the short form glued to the end of `piece` begins; npos when none is.
size_t GluedShortFormStart(std::string_view piece) {
  const std::vector<Point> points = PointsOf(piece);
  for (size_t k = 1; k < points.size(); ++k) {
    if (u_islower(points[k - 1].c) && u_isupper(points[k].c) && IsShortFormOf(points, k)) {
      return points[k].at;
    }
  }
  if (piece.empty() || piece.back() != '.') return std::string_view::npos;
  // From the end backwards, so the shortest fitting end wins: in «eigentlicheigtl.» the tails «l.»
  // to «igtl.» fail on their first letter, and «eigtl.» is the first to fit.
  for (size_t k = points.size() - 1; k >= 1; --k) {
    if (u_isalpha(points[k - 1].c) && u_isalpha(points[k].c) && IsShortFormOf(points, k)) {
      return points[k].at;
    }
  }
  return std::string_view::npos;
}

}  // namespace

size_t PronunciationEnd(std::string_view text, size_t i) {
  constexpr size_t kNone = std::string_view::npos;
  if (i >= text.size() || text[i] != '/') return kNone;
  if (i > 0 && !IsBlank(text[i - 1]) && text[i - 1] != '(' && text[i - 1] != ',') return kNone;
  size_t content = i;
  while (content < text.size() && text[content] == '/') ++content;
  // A slash with a blank after it, as in «a / b», opens nothing.
  if (content == text.size() || IsBlank(text[content])) return kNone;
  const size_t close = text.find('/', content);
  if (close == kNone) return kNone;
  size_t end = close;
  while (end < text.size() && text[end] == '/') ++end;
  // Only the first closing run of slashes is tried: when another character follows it, no later
  // slash is looked for.
  if (end == text.size() || std::string_view(" \t,;)]").find(text[end]) != kNone) return end;
  return kNone;
}

std::string SeparateGluedShortForms(std::string_view line) {
  std::string out;
  size_t copied = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const size_t end = PronunciationEnd(line, i);
    if (end == std::string_view::npos) continue;
    size_t comma = i;
    while (comma > copied && IsBlank(line[comma - 1])) --comma;
    if (comma > copied && line[comma - 1] == ',') {
      --comma;
      // The piece before the comma: back to the last separator, a tag's or label's end,
      // or the end of a pronunciation before.
      size_t start = comma;
      while (start > copied &&
             std::string_view(",;>])/").find(line[start - 1]) == std::string_view::npos) {
        --start;
      }
      while (start < comma && IsBlank(line[start])) ++start;
      const size_t glued = GluedShortFormStart(line.substr(start, comma - start));
      if (glued != std::string_view::npos) {
        out.append(line.substr(copied, start + glued - copied));
        out += ", ";
        // The short form itself is copied later, with the text after it; the backward searches for
        // later pronunciations stop here. «ZifferZi., /x/» is cut at 6 and gives «Ziffer, Zi.,
        // /x/».
        copied = start + glued;
      }
    }
    // The loop's own step then lands just past the closing slash, which is thus not taken for an
    // opening one.
    i = end - 1;
  }
  out.append(line.substr(copied));
  return out;
}

}  // namespace corvane
