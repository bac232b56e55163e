#include "dictionary/freedict_definition.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "dictionary/glued_short_forms.h"
#include "dictionary/sentence_lines.h"

namespace corvane {
namespace {

// Steps through UTF-8 text one code point at a time; malformed bytes come out as U+FFFD.
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : text_(text) {}
  bool Done() const { return position_ >= text_.size(); }
  size_t Position() const { return position_; }
  void Skip() { ++position_; }  // past an ASCII character
  UChar32 Next() {
    UChar32 c = 0;
    int32_t i = static_cast<int32_t>(position_);
    U8_NEXT(text_.data(), i, static_cast<int32_t>(text_.size()), c);
    position_ = static_cast<size_t>(i);
    return c < 0 ? 0xFFFD : c;
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

void AppendCodePoint(std::string& out, UChar32 c) {
  char buffer[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(buffer, length, c);
  out.append(buffer, static_cast<size_t>(length));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasLetterOrDigit(std::string_view text) {
  CodePoints points(text);
  while (!points.Done()) {
    if (u_isalnum(points.Next())) return true;
  }
  return false;
}

// The code point at byte `position` of `text`; 0 at its end.
UChar32 CodePointAt(std::string_view text, size_t position) {
  if (position >= text.size()) return 0;
  UChar32 c = 0;
  int32_t i = static_cast<int32_t>(position);
  U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
  return c < 0 ? 0xFFFD : c;
}

// Typographic hyphens become '-', the various fixed-width spaces a plain space, and
// invisible marks go; tabs become spaces. A typographic apostrophe (U+2019) after a
// letter, before a letter or at a word's end, becomes the keyboard's '\'': FreeDict's
// French writes «aujourd’hui» and «aujourd'hui», «jaune d’œuf» beside «pomme d'Adam»,
// and a user types the second. After an opening U+2018 the next one closes that
// quotation and stays.
std::string NormalizeCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool quoting = false;  // a U+2018 waits for its closing mark
  UChar32 previous = 0;
  CodePoints points(text);
  while (!points.Done()) {
    char byte = text[points.Position()];
    if (byte != '\t' && static_cast<unsigned char>(byte) < 0x80) {  // the common case
      out += byte;
      previous = static_cast<unsigned char>(byte);
      points.Skip();
      continue;
    }
    const UChar32 c = points.Next();
    const UChar32 before = previous;
    previous = c;
    if (c == 0x2018) quoting = true;
    if (c == 0x2019 && quoting) {
      quoting = false;
    } else if (c == 0x2019 && u_isalpha(before)) {
      const UChar32 next = CodePointAt(text, points.Position());
      if (next == 0 || u_isalpha(next) || next == ' ' || next == ',' || next == ';') {
        out += '\'';
        continue;
      }
    }
    switch (c) {
      case 0x2010:
      case 0x2011:
        out += '-';
        break;
      case '\t':
      case 0x00A0:
      case 0x2007:
      case 0x2009:
      case 0x202F:
        out += ' ';
        break;
      case 0x200B:
      case 0x200E:
      case 0x200F:
      case 0xFEFF:
        break;
      default:
        AppendCodePoint(out, c);
    }
  }
  return out;
}

// Removes pronunciations: "/.../" (also "//...//") opening at the start or after a blank,
// '(' or ',', with no blank right after the opening slash, and closing before a blank,
// punctuation or the end. Slashes inside words ("he/she") stay.
std::string RemovePronunciations(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = PronunciationEnd(text, i);
    if (end != std::string_view::npos) {
      out += ' ';
      i = end;
      continue;
    }
    out += text[i];
    ++i;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char CloserOf(char opener) {
  switch (opener) {
    case '(':
      return ')';
    case '[':
      return ']';
    case '{':
      return '}';
    default:
      return '>';
  }
}

// Which bracket kinds RemoveGroups takes out.
struct GroupKinds {
  bool round = true;          // (...) remarks
  bool tags_end_text = true;  // <...> grammar tags end a translation, as a comma does
};

// Removes bracketed groups, nested ones included: [labels], {references}, <tags>
// and, when asked, (remarks); a group inside a word leaves no blank («neighbo(u)ring»).
// A '<' without a later '>' is kept as a character; an
// unclosed '(' '[' '{' drops the rest of the line; a stray closing bracket is dropped.
std::string RemoveGroups(std::string_view text, GroupKinds kinds) {
  std::string out;
  out.reserve(text.size());
  std::string stack;  // the closers awaited
  bool tag_seen = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A '(' right after a hyphen or a digit is part of a name («2-(Phenylthio)anilin»).
    const bool name_bracket =
        c == '(' && stack.empty() && i > 0 && (text[i - 1] == '-' || IsDigit(text[i - 1]));
    bool opener = c == '[' || c == '{' || (c == '(' && kinds.round && !name_bracket) ||
                  (c == '<' && text.find('>', i + 1) != std::string_view::npos);
    if (name_bracket) {
      size_t close = text.find(')', i);
      if (close != std::string_view::npos) {
        out.append(text.substr(i, close + 1 - i));
        i = close;
        continue;
      }
    }
    if (opener) {
      if (stack.empty()) tag_seen = c == '<';
      stack += CloserOf(c);
      continue;
    }
    if (!stack.empty()) {
      if (c == stack.back()) {
        stack.pop_back();
        if (stack.empty()) {
          bool inside_word =
              !out.empty() && !IsBlank(out.back()) && i + 1 < text.size() && !IsBlank(text[i + 1]);
          if (tag_seen && kinds.tags_end_text) {
            out += ',';
          } else if (!inside_word) {
            out += ' ';
          }
        }
      }
      continue;
    }
    if (c == ']' || c == '}' || (c == ')' && kinds.round)) {
      out += ' ';
      continue;
    }
    out += c;
  }
  return out;
}

// The contents of the outermost (...) groups of `text`.
std::vector<std::string_view> RoundGroups(std::string_view text) {
  std::vector<std::string_view> groups;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      if (depth++ == 0) start = i + 1;
    } else if (text[i] == ')' && depth > 0) {
      if (--depth == 0) groups.push_back(text.substr(start, i - start));
    }
  }
  return groups;
}

// Pieces of `text` between separators: ',' ';' the ideographic comma, full-width
// comma and semicolon, and ':' followed by a blank or the end. A comma between two
// digits belongs to a number or a name («1,000», «2,5», «1,2,3-Trichlorpropan»).
std::vector<std::string_view> SplitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  auto cut = [&](size_t end, size_t next) {
    pieces.push_back(text.substr(start, end - start));
    start = next;
    i = next;
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == ',' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
      ++i;
    } else if (c == ',' || c == ';') {
      cut(i, i + 1);
    } else if (c == ':' && (i + 1 == text.size() || IsBlank(text[i + 1]))) {
      cut(i, i + 1);
    } else if (text.substr(i, 3) == "\xE3\x80\x81" || text.substr(i, 3) == "\xEF\xBC\x8C" ||
               text.substr(i, 3) == "\xEF\xBC\x9B") {
      cut(i, i + 3);
    } else {
      ++i;
    }
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending = false;
  for (char c : text) {
    if (IsBlank(c)) {
      pending = !out.empty();
      continue;
    }
    if (pending) out += ' ';
    pending = false;
    out += c;
  }
  return out;
}

bool StripPrefix(std::string& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.erase(0, prefix.size());
  return true;
}

bool StripSuffix(std::string& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

void TrimString(std::string& text) {
  std::string_view trimmed = Trim(text);
  if (trimmed.size() != text.size()) text = std::string(trimmed);
}

// A question with a gap at its end («is ... ?», «What are the odds on …?»): without the
// gap and the mark it would read as another text («is»), so it is no translation.
bool IsQuestionFrame(std::string_view text) {
  text = Trim(text);
  if (!text.ends_with('?')) return false;
  text = Trim(text.substr(0, text.size() - 1));
  return text.ends_with("...") || text.ends_with("\xE2\x80\xA6");
}

// «Hinter…», «Abschieds…», «…förmig», «bio…»: one word with an ellipsis glued to an end
// stands for the compounds it begins or ends, not for the word alone («after» is not
// «hinter», «farewell» not «abschieds»).
bool IsAffixForm(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.find(' ') != std::string_view::npos) return false;
  for (std::string_view ellipsis : {std::string_view("\xE2\x80\xA6"), std::string_view("...")}) {
    if (text.size() > ellipsis.size() && (text.ends_with(ellipsis) || text.starts_with(ellipsis))) {
      return true;
    }
  }
  return false;
}

// Ellipses, which stand for "something" in a set phrase, and dashes that introduce a
// text, go from both ends.
void StripEllipses(std::string& text) {
  bool changed = true;
  while (changed && !text.empty()) {
    changed = StripPrefix(text, "\xE2\x80\xA6") || StripSuffix(text, "\xE2\x80\xA6") ||
              StripPrefix(text, "...") || StripSuffix(text, "...") || StripPrefix(text, "- ") ||
              StripPrefix(text, "\xE2\x80\x93 ");
    TrimString(text);
  }
}

// Number of letters that end `text` (before any last character already removed).
int TrailingLetters(std::string_view text) {
  int letters = 0;
  size_t end = text.size();
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    CodePoints point(text.substr(start, end - start));
    if (!u_isalpha(point.Next())) break;
    ++letters;
    end = start;
  }
  return letters;
}

// A translation without the sentence punctuation that the source text carries anyway:
// '!' and '?' (with Spanish '¡' '¿'), and a final '.' that ends a sentence or a long
// word rather than an abbreviation («usw.», «z. B.» keep theirs).
void StripSentencePunctuation(std::string& text) {
  bool stripped_mark = false;
  while (!text.empty() && (text.back() == '!' || text.back() == '?')) {
    text.pop_back();
    stripped_mark = true;
  }
  if (stripped_mark) {
    StripPrefix(text, "\xC2\xBF") || StripPrefix(text, "\xC2\xA1");
  }
  TrimString(text);
  if (!text.empty() && text.back() == '.') {
    std::string_view body(text.data(), text.size() - 1);
    bool other_period = body.find('.') != std::string_view::npos;
    bool several_words = body.find(' ') != std::string_view::npos;
    int letters = TrailingLetters(body);
    if (!other_period && (letters >= 5 || (several_words && letters >= 2))) text.pop_back();
  }
  TrimString(text);
}

// Removes quotation marks that enclose a whole text.
void StripEnclosingQuotes(std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
      std::count(text.begin(), text.end(), '"') == 2) {
    text = text.substr(1, text.size() - 2);
    TrimString(text);
  }
}

bool IsPlaceholderPart(std::string_view part) {
  // «so» is no slot: it is a word of both languages («so to speak», «ach so»).
  static constexpr std::array<std::string_view, 10> kPlaceholders = {
      "sb", "sth", "etw", "jdn", "jdm", "jds", "jd", "sb's", "jmdn", "jmdm"};
  if (!part.empty() && part.back() == '.') part.remove_suffix(1);
  return std::find(kPlaceholders.begin(), kPlaceholders.end(), part) != kPlaceholders.end();
}

// «sb.», «sth.», «jdn./etw.» and the like: the object slots of FreeDict's verb phrases.
bool IsPlaceholderWord(std::string_view word) {
  if (word.empty()) return false;
  size_t start = 0;
  for (;;) {
    size_t slash = word.find('/', start);
    if (!IsPlaceholderPart(word.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// «er/sie», «he/she/it», «ich/er/sie»: the subjects of a conjugated form («er/sie/es
// brennt: he/she/it burns»), two or more personal pronouns joined by slashes, which a
// text never holds together.
bool IsPronounGroup(std::string_view word) {
  static constexpr std::array<std::string_view, 23> kPronouns = {
      "I",   "you", "he",  "she", "it", "we", "they", "ich", "du",   "er",   "sie", "es",
      "wir", "ihr", "Sie", "je",  "tu", "il", "elle", "on",  "nous", "vous", "ils"};
  size_t parts = 0;
  size_t start = 0;
  for (;;) {
    const size_t slash = word.find('/', start);
    const std::string_view part = word.substr(start, slash - start);
    if (std::find(kPronouns.begin(), kPronouns.end(), part) == kPronouns.end()) return false;
    ++parts;
    if (slash == std::string_view::npos) return parts >= 2;
    start = slash + 1;
  }
}

// Drops the object slots at either end of a text («avoid sth.» is the verb «avoid», «etw.
// vermeiden» the verb «vermeiden») and the subjects before a conjugated form («er/sie
// brennt»), so that a text's words can match it. Slots inside stay, but for those of a
// reflexive verb («sich etw. einbilden»), and a text of slots only is kept whole.
void DropPlaceholders(std::string& text) {
  std::vector<std::string_view> words;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    words.push_back(rest.substr(0, blank));
    rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
  }
  size_t first = 0;
  size_t last = words.size();
  auto is_einer_sache = [&](size_t i) {
    return i + 1 < words.size() && words[i + 1].starts_with("Sache") &&
           (words[i] == "einer" || words[i].ends_with("/einer"));
  };
  // The subjects of a conjugated form go too: «brennt» is what a text holds.
  if (words.size() > 1 && IsPronounGroup(words.front())) first = 1;
  while (first < last) {
    if (is_einer_sache(first) && first + 2 <= last) {
      first += 2;
    } else if (IsPlaceholderWord(words[first])) {
      ++first;
    } else {
      break;
    }
  }
  while (last > first && IsPlaceholderWord(words[last - 1])) --last;
  // A reflexive verb's slots go as well: «sich etw. einbilden» is the verb «sich
  // einbilden»; in a longer phrase («sich etw. von jdm. leihen») they stay.
  size_t slots_from = last;
  size_t slots_to = last;
  if (last - first >= 3 && words[first] == "sich") {
    size_t verb = first + 1;
    while (verb < last && IsPlaceholderWord(words[verb])) ++verb;
    if (verb > first + 1 && verb + 1 == last) {
      slots_from = first + 1;
      slots_to = verb;
    }
  }
  if (first == last || (first == 0 && last == words.size() && slots_from == slots_to)) {
    return;
  }
  std::string kept;
  for (size_t i = first; i < last; ++i) {
    if (i >= slots_from && i < slots_to) continue;
    if (!kept.empty()) kept += ' ';
    kept += words[i];
  }
  if (HasLetterOrDigit(kept)) text = std::move(kept);
}

// A headword line that is a whole sentence («Another beer, please!», an example the
// dictionary gives an entry of its own): it begins with a capital, has more than one
// word and ends with '.', '!' or '?'. Its translations are sentences too, and their
// commas belong to them.
// `text` is the line without its pronunciations.
bool IsSentenceLine(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.find(' ') == std::string_view::npos) return false;
  const char last = trimmed.back();
  if (last != '.' && last != '!' && last != '?') return false;
  int32_t i = 0;
  UChar32 first = 0;
  U8_NEXT(trimmed.data(), i, static_cast<int32_t>(trimmed.size()), first);
  return first >= 0 && u_isupper(first);
}

// The translations on one line: the pieces between separators, or with `whole` the
// line as one translation.
// With `sentence_lines` (and not `whole`), of the line its first sentence only
// (FirstSentence of a phrase of `headword`).
std::vector<std::string> TranslationsOfLine(std::string_view line, bool whole,
                                            bool sentence_lines = false,
                                            std::string_view headword = {}) {
  std::string normal = NormalizeCharacters(line);
  if (!whole) normal = SeparateGluedShortForms(normal);
  const bool sentences = sentence_lines && !whole;
  if (sentences && PointsAtAnotherHeadword(AfterStrayBracket(normal))) return {};
  std::string text = RemoveGroups(
      RemovePronunciations(sentences ? AfterStrayBracket(normal) : normal), GroupKinds{});
  if (sentences) text = std::string(FirstSentence(text, headword));
  std::vector<std::string> translations;
  std::vector<std::string_view> pieces;
  if (whole) {
    pieces.push_back(text);
  } else {
    pieces = SplitPieces(text);
  }
  for (std::string_view piece : pieces) {
    if (IsQuestionFrame(piece) || (!whole && IsAffixForm(piece))) continue;
    std::string translation = CollapseBlanks(piece);
    StripEllipses(translation);
    StripEnclosingQuotes(translation);
    StripSentencePunctuation(translation);
    StripEllipses(translation);
    DropPlaceholders(translation);
    if (HasLetterOrDigit(translation)) translations.push_back(std::move(translation));
  }
  return translations;
}

// The headword as stored: blanks collapsed, without ellipses and the sentence punctuation
// at its end, which the words of a text never carry.
std::string CleanHeadword(std::string_view spelling) {
  std::string headword = CollapseBlanks(spelling);
  bool changed = true;
  while (changed && !headword.empty()) {
    StripEllipses(headword);
    changed = false;
    while (!headword.empty() &&
           std::string_view(".!?,;:").find(headword.back()) != std::string_view::npos) {
      headword.pop_back();
      changed = true;
    }
    changed = StripPrefix(headword, "\xC2\xBF") || StripPrefix(headword, "\xC2\xA1") || changed;
    TrimString(headword);
  }
  DropPlaceholders(headword);
  return HasLetterOrDigit(headword) ? headword : std::string();
}

// The spelling on the headword line that `index_headword` stands for. Candidates, in
// order: the whole line, the line without its (...) remarks, the comma-separated forms of
// that, and the contents of each remark («accountant (CGA)» is indexed under «cga» too).
// `spelled` is the headword line without its pronunciations.
std::string HeadwordOfLine(std::string_view index_headword, std::string_view spelled,
                           bool& short_form) {
  short_form = false;
  std::string key = DictdSearchForm(index_headword);
  if (key.empty()) return {};
  std::string text = RemoveGroups(spelled, GroupKinds{false, false});
  std::vector<std::string> candidates;
  candidates.emplace_back(Trim(text));
  std::string plain = RemoveGroups(text, GroupKinds{true, false});
  candidates.emplace_back(Trim(plain));
  for (std::string_view part : SplitPieces(plain)) candidates.emplace_back(Trim(part));
  const size_t first_short_form = candidates.size();
  for (std::string_view group : RoundGroups(text)) {
    candidates.emplace_back(Trim(group));
    for (std::string_view part : SplitPieces(group)) candidates.emplace_back(Trim(part));
  }
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (DictdSearchForm(candidates[i]) == key) {
      // Words in brackets are optional («application for (political) asylum»,
      // «neighbo(u)ring»); a text holds the shorter form more often.
      std::string headword = CleanHeadword(i == 0 ? candidates[1] : candidates[i]);
      if (headword.empty()) headword = CleanHeadword(candidates[i]);
      if (headword.empty()) continue;
      short_form = i >= first_short_form;
      return headword;
    }
  }
  return CleanHeadword(index_headword);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Cross references, synonym lists, notes and the like: "see: {...}", "Synonyms: ...".
bool IsReferenceLine(std::string_view text) {
  static constexpr std::array<std::string_view, 16> kKeys = {
      "see:", "see also:", "synonym:", "synonyms:", "syn:", "syn.:",    "antonym:", "antonyms:",
      "ant:", "note:",     "notes:",   "cf.",       "cf:",  "compare:", "example:", "examples:"};
  for (std::string_view key : kKeys) {
    if (StartsWithNoCase(text, key)) return true;
  }
  return false;
}

bool IsRomanNumeral(std::string_view word) {
  return !word.empty() && word.find_first_not_of("IVX") == std::string_view::npos;
}

bool IsDigits(std::string_view word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

struct SenseStart {
  bool numbered = false;   // the line begins with a sense number ("1.", "II.", "b.")
  bool top_level = false;  // a roman number opens a group of senses («II.»)
  bool sub_entry = false;  // a tag marks a phrase of its own («<V Phras>», «<N Comp>»)
  std::string_view rest;   // the line after the numbers and leading tags
};

// Splits off the sense numbers and grammar tags that begin a line: «II.  <Adj> 1.  text».
SenseStart ReadSenseStart(std::string_view text) {
  SenseStart start;
  for (;;) {
    text = Trim(text);
    if (text.empty()) break;
    if (text.front() == '<') {
      size_t close = text.find('>');
      if (close == std::string_view::npos) break;
      std::string_view tag = text.substr(1, close - 1);
      if (tag.find("Phras") != std::string_view::npos ||
          tag.find("Comp") != std::string_view::npos) {
        start.sub_entry = true;
      }
      text.remove_prefix(close + 1);
      continue;
    }
    size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0) break;
    bool followed = dot + 1 == text.size() || IsBlank(text[dot + 1]) || text[dot + 1] == '<';
    std::string_view word = text.substr(0, dot);
    bool letter = start.numbered && word.size() == 1 && word[0] >= 'a' && word[0] <= 'h';
    if (!followed || !(IsDigits(word) || IsRomanNumeral(word) || letter)) break;
    if (IsRomanNumeral(word)) start.top_level = true;
    start.numbered = true;
    text.remove_prefix(dot + 1);
  }
  start.rest = text;
  return start;
}

// A sense number left at the end of a line by a converter («abakus 2.»).
std::string_view WithoutTrailingNumber(std::string_view text) {
  if (text.empty() || text.back() != '.') return text;
  size_t digits_start = text.size() - 1;
  while (digits_start > 0 && text[digits_start - 1] >= '0' && text[digits_start - 1] <= '9') {
    --digits_start;
  }
  if (digits_start == text.size() - 1 || digits_start == 0 || !IsBlank(text[digits_start - 1])) {
    return text;
  }
  return Trim(text.substr(0, digits_start));
}

size_t Indentation(std::string_view line) {
  size_t indent = 0;
  while (indent < line.size() && IsBlank(line[indent])) ++indent;
  return indent;
}

// The part of speech that the grammar tags of `text` give («<v, trans>», «<fem, n, sg>»,
// «<Adj>»): the first tag word that names one; a gender names a noun. A plural form
// («<pl>» without «sg») counts as a part of speech of its own, so that the senses of a
// word's plural («Fenster <pl>: windows») come after those of the word.
PartOfSpeech PartOfSpeechOfTags(std::string_view text) {
  const size_t tags_open = text.find('<');
  if (tags_open != std::string_view::npos) {
    const size_t tags_close = text.find('>', tags_open);
    const std::string_view tags = text.substr(tags_open, tags_close - tags_open);
    auto has = [&](std::string_view word) {
      for (size_t at = tags.find(word); at != std::string_view::npos;
           at = tags.find(word, at + 1)) {
        const bool starts =
            at > 0 && (tags[at - 1] == '<' || tags[at - 1] == ' ' || tags[at - 1] == ',');
        const size_t end = at + word.size();
        const bool ends =
            end >= tags.size() || tags[end] == ',' || tags[end] == ' ' || tags[end] == '>';
        if (starts && ends) return true;
      }
      return false;
    };
    if (has("pl") && !has("sg")) return PartOfSpeech::kOther;
  }
  size_t open = text.find('<');
  while (open != std::string_view::npos) {
    size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view tags = text.substr(open + 1, close - open - 1);
    size_t start = 0;
    while (start <= tags.size()) {
      size_t end = tags.find_first_of(", ", start);
      if (end == std::string_view::npos) end = tags.size();
      std::string word(tags.substr(start, end - start));
      for (char& c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      if (!word.empty() && word.back() == '.') word.pop_back();
      if (word == "n" || word == "noun" || word == "masc" || word == "fem" || word == "neut" ||
          word == "m" || word == "f") {
        return PartOfSpeech::kNoun;
      }
      if (word == "v" || word == "verb" || word == "vt" || word == "vi") return PartOfSpeech::kVerb;
      if (word == "adj" || word == "a") return PartOfSpeech::kAdjective;
      if (word == "adv") return PartOfSpeech::kAdverb;
      if (word == "prep" || word == "pron" || word == "art" || word == "conj" || word == "int" ||
          word == "interj" || word == "num") {
        return PartOfSpeech::kOther;
      }
      start = end + 1;
    }
    open = text.find('<', close + 1);
  }
  return PartOfSpeech::kUnknown;
}

// Regions are no restriction of a sense; subject fields, registers and periods are.
bool IsRegionLabel(std::string_view label) {
  static constexpr std::array<std::string_view, 18> kRegions = {"Am.",
                                                                "Br.",
                                                                "Austr.",
                                                                "Aus.",
                                                                "Schw.",
                                                                "\xC3\x96s.",
                                                                "Dt.",
                                                                "Sc.",
                                                                "Irl.",
                                                                "Can.",
                                                                "NZ",
                                                                "S\xC3\xBC"
                                                                "ddt.",
                                                                "Norddt.",
                                                                "Ostdt.",
                                                                "Westdt.",
                                                                "Bayr.",
                                                                "Lux.",
                                                                "S\xC3\xBC"
                                                                "dtirol"};
  return std::find(kRegions.begin(), kRegions.end(), label) != kRegions.end();
}

// True when `line` marks its sense with a label in square brackets: an abbreviation
// («[techn.]», «[coll.]») or a short word in small letters («[slang]», «[rare]»). A
// capitalised word in brackets is a gloss («[Geld]»).
bool HasSenseLabel(std::string_view line) {
  size_t open = line.find('[');
  while (open != std::string_view::npos) {
    size_t close = line.find(']', open + 1);
    if (close == std::string_view::npos) return false;
    std::string_view label = Trim(line.substr(open + 1, close - open - 1));
    bool small_word = !label.empty() && label.size() <= 10 &&
                      std::all_of(label.begin(), label.end(),
                                  [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; });
    if (!label.empty() && !IsRegionLabel(label) && (label.back() == '.' || small_word)) {
      return true;
    }
    open = line.find('[', close + 1);
  }
  return false;
}

// The words of the first tags of `text` («<masc, n, sg>»: «masc», «n», «sg»); none when
// it has no closed tags.
std::vector<std::string_view> FirstTagWords(std::string_view text) {
  std::vector<std::string_view> words;
  const size_t open = text.find('<');
  if (open == std::string_view::npos) return words;
  const size_t close = text.find('>', open + 1);
  if (close == std::string_view::npos) return words;
  const std::string_view tags = text.substr(open + 1, close - open - 1);
  size_t start = 0;
  while (start <= tags.size()) {
    size_t end = tags.find_first_of(", ", start);
    if (end == std::string_view::npos) end = tags.size();
    words.push_back(tags.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The gender the first tags of `text` give: the first tag word that names one.
Gender GenderOfTags(std::string_view text) {
  bool plural = false;
  bool singular = false;
  Gender gender = Gender::kUnknown;
  for (const std::string_view word : FirstTagWords(text)) {
    if (gender == Gender::kUnknown) {
      if (word == "masc" || word == "m") gender = Gender::kMasculine;
      if (word == "fem" || word == "f") gender = Gender::kFeminine;
      if (word == "neut") gender = Gender::kNeuter;
    }
    plural = plural || word == "pl";
    singular = singular || word == "sg";
  }
  return plural && !singular ? Gender::kPlural : gender;
}

constexpr std::string_view kNote = "note:";
constexpr std::string_view kSee = "see:";

// The text of the first «{...}» reference of `line`, as a translation is read
// («{jdm. etw. bringen}» is «bringen»); empty when there is none.
std::string FirstReference(std::string_view line) {
  const size_t open = line.find('{');
  if (open == std::string_view::npos) return {};
  const size_t close = line.find('}', open + 1);
  if (close == std::string_view::npos) return {};
  std::vector<std::string> texts =
      TranslationsOfLine(line.substr(open + 1, close - open - 1), true);
  return texts.empty() ? std::string() : std::move(texts.front());
}

// Whether the first tags of `text` («<art>», «<masc, n, sg>») hold the tag word `tag`.
bool HasTag(std::string_view text, std::string_view tag) {
  const std::vector<std::string_view> words = FirstTagWords(text);
  return std::find(words.begin(), words.end(), tag) != words.end();
}

// Whether `form` begins as one of the translations of sense `sense` of `result` do, and
// not as its headword: its first two letters, in either case («des» beside «der»).
bool FormOfTranslation(std::string_view form, const FreedictDefinition& result, uint16_t sense) {
  auto small = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto alike = [&](std::string_view text) {
    return form.size() >= 2 && text.size() >= 2 && small(form[0]) == small(text[0]) &&
           small(form[1]) == small(text[1]);
  };
  if (alike(result.headword)) return false;
  for (size_t t = 0; t < result.translations.size(); ++t) {
    if (result.translation_senses[t] == sense && alike(result.translations[t])) return true;
  }
  return false;
}

// Adds `translations` to the sense `sense` of `result`, those it has not yet.
void AddTranslations(std::vector<std::string> translations, uint16_t sense,
                     FreedictDefinition& result) {
  for (std::string& translation : translations) {
    if (std::find(result.translations.begin(), result.translations.end(), translation) ==
        result.translations.end()) {
      result.translations.push_back(std::move(translation));
      result.translation_senses.push_back(sense);
    }
  }
}

// «Haus…», «Land…»: a word with an ellipsis attached stands for compounds it begins,
// not for the word alone. `spelled` is the headword line without pronunciations.
bool IsCombiningForm(std::string_view spelled) {
  std::string plain = RemoveGroups(spelled, GroupKinds{true, false});
  std::string_view text = Trim(plain);
  if (text.find(' ') != std::string_view::npos) return false;
  for (std::string_view ellipsis : {std::string_view("\xE2\x80\xA6"), std::string_view("...")}) {
    if (text.size() > ellipsis.size() && text.ends_with(ellipsis)) return true;
  }
  return false;
}

}  // namespace

bool BeginsWithCapital(std::string_view text) {
  CodePoints points(text);
  while (!points.Done()) {
    const UChar32 c = points.Next();
    if (u_isalpha(c)) return u_isupper(c) || u_istitle(c);
  }
  return false;
}

bool IsAllCapitals(std::string_view text) {
  int letters = 0;
  CodePoints points(text);
  while (!points.Done()) {
    const UChar32 c = points.Next();
    if (!u_isalpha(c)) continue;
    if (!u_isupper(c)) return false;
    ++letters;
  }
  return letters >= 2;
}

std::string DictdSearchForm(std::string_view text) {
  std::string form;
  form.reserve(text.size());
  bool pending_space = false;
  CodePoints points(text);
  while (!points.Done()) {
    char byte = text[points.Position()];
    if (static_cast<unsigned char>(byte) < 0x80) {  // ASCII without a look-up
      points.Skip();
      bool digit = byte >= '0' && byte <= '9';
      bool small = byte >= 'a' && byte <= 'z';
      bool capital = byte >= 'A' && byte <= 'Z';
      if (digit || small || capital) {
        if (pending_space && !form.empty()) form += ' ';
        pending_space = false;
        form += capital ? static_cast<char>(byte - 'A' + 'a') : byte;
      } else if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' ||
                 byte == '\f') {
        pending_space = true;
      }
      continue;
    }
    UChar32 c = points.Next();
    if (u_isalnum(c)) {
      if (pending_space && !form.empty()) form += ' ';
      pending_space = false;
      AppendCodePoint(form, u_tolower(c));
    } else if (c == ' ' || c == '\t' || u_isUWhiteSpace(c)) {
      pending_space = true;
    }
  }
  return form;
}

// A first line «word /pronunciation/» whose pronunciation, written without blanks,
// stresses or syllable marks (the way of FreeDict's English-Swedish, English-Spanish and
// English-Serbian), has twice as many sounds as the word has letters and three more, or
// more: the pronunciation of a phrase the dictionary cut to its first word.
bool IsCutHeadword(std::string_view first_line) {
  const size_t open = first_line.find(" /");
  if (open == std::string_view::npos || open == 0) return false;
  const std::string_view word = first_line.substr(0, open);
  const size_t close = first_line.find('/', open + 2);
  if (close == std::string_view::npos || Trim(first_line.substr(close + 1)).size() > 0) {
    return false;
  }
  const std::string_view sounds = first_line.substr(open + 2, close - open - 2);
  auto count = [](std::string_view text, bool letters_only) {
    int n = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
      UChar32 c = 0;
      U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
      if (letters_only && !u_isalpha(c)) return -1;
      if (c != 0x02D0) ++n;  // a long sound's mark is no sound of its own
    }
    return n;
  };
  if (sounds.find_first_of(" .") != std::string_view::npos ||
      sounds.find("\xCB\x88") != std::string_view::npos ||  // ˈ
      sounds.find("\xCB\x8C") != std::string_view::npos) {  // ˌ
    return false;
  }
  const int letters = count(word, true);
  return letters > 0 && count(sounds, false) >= 2 * letters + 3;
}

FreedictDefinition ParseFreedictDefinition(std::string_view index_headword,
                                           std::string_view definition, bool sentence_lines) {
  FreedictDefinition result;
  size_t line_end = definition.find('\n');
  std::string_view first_line = definition.substr(0, line_end);
  if (IsCutHeadword(first_line)) {
    result.cut_headword = true;
    return result;
  }
  const std::string spelled = RemovePronunciations(NormalizeCharacters(first_line));
  result.headword = HeadwordOfLine(index_headword, spelled, result.short_form);
  if (result.headword.empty() || line_end == std::string_view::npos) return result;
  const bool sentence = IsSentenceLine(spelled);
  result.combining_form = IsCombiningForm(spelled);
  const PartOfSpeech headword_part = PartOfSpeechOfTags(spelled);
  result.headword_gender = GenderOfTags(spelled);

  // Each sense has one line of translations: the first line of the sense that gives any.
  // What follows it until the next sense number is a gloss, note or example.
  bool sense_done = false;
  bool in_sub_entry = false;   // the senses of a phrase of its own, up to the next group
  bool article_sense = false;  // the last sense read translates the headword as an article
  // A headword without grammar tags is mostly a form of a word («trägt», «trug»).
  const bool form =
      headword_part == PartOfSpeech::kUnknown && spelled.find('<') == std::string::npos;
  size_t position = line_end + 1;
  while (position < definition.size()) {
    line_end = definition.find('\n', position);
    if (line_end == std::string_view::npos) line_end = definition.size();
    std::string_view line = definition.substr(position, line_end - position);
    position = line_end + 1;

    size_t indent = Indentation(line);
    std::string_view text = Trim(line);
    if (text.empty()) continue;
    if (text.front() == '"' && indent > 0) {  // an example with its translation
      ++result.examples;
      if (!result.senses.empty() && result.senses.back().examples < 65535) {
        ++result.senses.back().examples;
      }
      continue;
    }
    // An article's note gives its other forms («the: der <art>», «Note: des; dem; den»):
    // they translate the headword as it does, after it. Those of the headword itself
    // («der: the <art>», the same note) are no translations.
    if (article_sense && StartsWithNoCase(text, kNote)) {
      const auto sense = static_cast<uint16_t>(result.senses.size() - 1);
      std::vector<std::string> forms;
      for (std::string& form : TranslationsOfLine(text.substr(kNote.size()), false)) {
        if (FormOfTranslation(form, result, sense)) forms.push_back(std::move(form));
      }
      AddTranslations(std::move(forms), sense, result);
      continue;
    }
    // A form's entry («trägt: bears») refers to its word first («see: {tragen}, {trug}»).
    if (form && result.lemma.empty() && StartsWithNoCase(text, kSee)) {
      result.lemma = FirstReference(text.substr(kSee.size()));
    }
    // Lines indented further are notes and wrapped remarks.
    if (indent >= 4 || IsReferenceLine(text)) continue;

    SenseStart start = ReadSenseStart(text);
    if (start.top_level) in_sub_entry = false;
    if (start.sub_entry) in_sub_entry = true;
    if (in_sub_entry) continue;
    if (start.numbered) {
      if (start.rest.empty()) {
        // A number alone: at the margin it opens a sense whose translations follow on
        // the next line; indented, it numbers the glosses of the current sense.
        sense_done = indent > 0;
        continue;
      }
      sense_done = false;
    }
    if (sense_done) continue;
    std::vector<std::string> translations = TranslationsOfLine(
        WithoutTrailingNumber(start.rest), sentence, sentence_lines, result.headword);
    if (translations.empty()) continue;  // a line of grammar only: the translations follow
    FreedictSense sense;
    sense.part_of_speech =
        headword_part != PartOfSpeech::kUnknown ? headword_part : PartOfSpeechOfTags(text);
    sense.labelled = HasSenseLabel(text);
    const auto sense_number = static_cast<uint16_t>(std::min<size_t>(result.senses.size(), 65535));
    result.senses.push_back(sense);
    AddTranslations(std::move(translations), sense_number, result);
    article_sense = HasTag(text, "art");
    sense_done = true;
  }
  return result;
}

}  // namespace corvane
