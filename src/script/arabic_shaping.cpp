#include "script/arabic_shaping.h"

namespace corvane {
namespace {

constexpr int16_t kBlank = 32;
constexpr int16_t kEdge = 255;  // stands for the position before the first / after the last
constexpr uint8_t kAin = 218;
constexpr uint8_t kHamza = 193;
constexpr uint8_t kAinOrHamza = 207;  // initial ain and every form of hamza
constexpr uint8_t kArabicKaf = 223;
constexpr uint8_t kFarsiKaf = 152;  // «ک», the kaf of the Persian keyboard
// Kept as they are, between letters that take their forms around them: the
// zero-width non-joiner of Persian compounds ends the joining on both of its sides, the
// zero-width joiner lets the letters join through it.
constexpr uint8_t kZeroWidthNonJoiner = 157;
constexpr uint8_t kZeroWidthJoiner = 158;

// 256-entry views of the shape table, built once at compile time.
struct ShapeLookup {
  std::array<int16_t, 256> row_of_base{};     // index into kShapeTable, -1 when none
  std::array<bool, 256> non_joining_after{};  // member of kNonJoiningAfter
  std::array<bool, 256> non_joining_before{};
  std::array<int16_t, 256> base_of_form{};  // the row base a form code belongs to, -1 none
  // Form codes that a letter takes only when it joins the letter before it (medial and
  // final forms that are no initial or isolated form of any row).
  std::array<bool, 256> joined_back_only{};
  // Form codes of characters that take one form whatever their neighbours and do not stop
  // the letters around them from joining: the vowel marks.
  std::array<bool, 256> transparent{};
};

constexpr ShapeLookup BuildLookup() {
  ShapeLookup lookup;
  lookup.row_of_base.fill(-1);
  lookup.base_of_form.fill(-1);
  for (char c : kNonJoiningAfter) lookup.non_joining_after[static_cast<uint8_t>(c)] = true;
  for (char c : kNonJoiningBefore) lookup.non_joining_before[static_cast<uint8_t>(c)] = true;
  lookup.non_joining_after[kZeroWidthNonJoiner] = true;
  lookup.non_joining_before[kZeroWidthNonJoiner] = true;
  std::array<bool, 256> unjoined_form{};
  for (int r = kShapeRowCount - 1; r >= 0; --r) {
    const ShapeRow& row = kShapeTable[r];
    lookup.row_of_base[row.base] = static_cast<int16_t>(r);
    unjoined_form[row.forms[0]] = true;
    unjoined_form[row.forms[3]] = true;
  }
  for (const ShapeRow& row : kShapeTable) {
    for (int16_t form : row.forms) {
      // The one code two rows share is 207; it is resolved apart, so either owner will do.
      if (lookup.base_of_form[form] < 0) lookup.base_of_form[form] = row.base;
    }
    for (int col : {1, 2}) {
      if (!unjoined_form[row.forms[col]]) lookup.joined_back_only[row.forms[col]] = true;
    }
    const bool one_form = row.forms[0] == row.forms[1] && row.forms[1] == row.forms[2] &&
                          row.forms[2] == row.forms[3];
    if (one_form && !lookup.non_joining_after[row.base]) lookup.transparent[row.forms[0]] = true;
  }
  return lookup;
}

constexpr ShapeLookup kLookup = BuildLookup();

constexpr bool InByteRange(int16_t code) { return code >= 0 && code <= 255; }

constexpr int16_t LigatureOf(uint8_t alef) {
  for (int16_t candidate : kLigatureAlefs) {
    if (candidate == alef) return static_cast<int16_t>(alef - kLigatureOffset);
  }
  return -1;
}

constexpr bool IsLigature(int16_t base) {
  return InByteRange(static_cast<int16_t>(base + kLigatureOffset)) &&
         LigatureOf(static_cast<uint8_t>(base + kLigatureOffset)) == base;
}

// Whether the 207 at `pos` of `shaped` is an initial ain rather than a hamza. `before` is
// the base code of the character before it (kEdge at the start).
//
// An initial ain stands only where the character before does not join forward and the
// letter after joins it, so the next character (past any vowel marks, which let joining
// through) is in a form that only a joined letter takes. After a hamza the next letter
// starts anew. A vowel mark right after the 207 hides the difference: an ain or a hamza
// there shape alike. Such a 207 is read as ain when a joining letter follows the marks (an
// ain opening a vowelled word) and as hamza otherwise (a vowelled hamza ending a word), the
// far more frequent reading in each place.
bool IsInitialAin(std::string_view shaped, size_t pos, int16_t before) {
  if (!InByteRange(before) || !kLookup.non_joining_before[before]) return false;
  for (size_t k = pos + 1; k < shaped.size(); ++k) {
    const uint8_t next = static_cast<uint8_t>(shaped[k]);
    if (kLookup.transparent[next]) continue;
    // A joiner stands only after a letter that joins forward, which a hamza never does.
    return next == kZeroWidthJoiner || kLookup.joined_back_only[next];
  }
  return false;
}

}  // namespace

const std::array<ShapeRow, kShapeRowCount>& ShapeTable() { return kShapeTable; }

std::string_view NonJoiningAfter() { return kNonJoiningAfter; }

std::string_view NonJoiningBefore() { return kNonJoiningBefore; }

int16_t FormOf(int16_t before, int16_t code, int16_t after) {
  if (!InByteRange(code) || kLookup.row_of_base[code] < 0) return kBlank;
  const bool starts = InByteRange(before) && kLookup.non_joining_before[before];
  const bool ends = InByteRange(after) && kLookup.non_joining_after[after];
  const int column = starts ? (ends ? 4 : 1) : (ends ? 3 : 2);
  return kShapeTable[kLookup.row_of_base[code]].forms[column - 1];
}

std::string ShapeArabic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (c == kLam && i + 1 < text.size()) {
      const int16_t ligature = LigatureOf(static_cast<uint8_t>(text[i + 1]));
      if (ligature >= 0) {
        out.push_back(static_cast<char>(ligature));
        ++i;
        continue;
      }
    }
    // The Persian keyboard's kaf is the Arabic letter in another shape: it takes the forms
    // of its row, so that neither text loses it and both seek the same entries.
    out.push_back(static_cast<char>(c == kFarsiKaf ? kArabicKaf : c));
  }
  // Forms in place: the base code before the current one is kept aside before it is
  // overwritten.
  int16_t before = kEdge;
  for (size_t i = 0; i < out.size(); ++i) {
    const int16_t c = static_cast<uint8_t>(out[i]);
    const int16_t after = i + 1 < out.size() ? static_cast<uint8_t>(out[i + 1]) : kEdge;
    if (c != kZeroWidthNonJoiner && c != kZeroWidthJoiner) {
      out[i] = static_cast<char>(FormOf(before, c, after));
    }
    before = c;
  }
  return out;
}

std::string UnshapeArabic(std::string_view shaped) {
  std::string out;
  out.reserve(shaped.size() + shaped.size() / 4);
  int16_t before = kEdge;  // base code of the previous character
  for (size_t i = 0; i < shaped.size(); ++i) {
    const uint8_t c = static_cast<uint8_t>(shaped[i]);
    int16_t base = kLookup.base_of_form[c];
    if (c == kAinOrHamza) base = IsInitialAin(shaped, i, before) ? kAin : kHamza;
    if (base < 0) {
      out.push_back(static_cast<char>(c));
      before = c;
      continue;
    }
    if (IsLigature(base)) {
      out.push_back(static_cast<char>(kLam));
      out.push_back(static_cast<char>(base + kLigatureOffset));
    } else {
      out.push_back(static_cast<char>(base));
    }
    before = base;
  }
  return out;
}

void FarsiKafInPlace(std::string& text) {
  for (char& c : text) {
    if (static_cast<uint8_t>(c) == kArabicKaf) c = static_cast<char>(kFarsiKaf);
  }
}

std::string ReverseText(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

}  // namespace corvane
