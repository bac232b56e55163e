#include "dictionary/mueller_definition.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace corvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A Cyrillic letter's UTF-8 begins with 0xD0 or 0xD1.
bool HasCyrillic(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c == 0xD0 || c == 0xD1) && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      return true;
    }
  }
  return false;
}

bool HasLatin(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsLatinLetter);
}

// The length of a Cyrillic letter and ')' at the start of `text` («а)»), else 0.
size_t LetterMarker(std::string_view text) {
  if (text.size() >= 3 && HasCyrillic(text.substr(0, 2)) && text[2] == ')') return 3;
  return 0;
}

// The length of a sense number at the start of `text` («1.», «12)»), else 0.
size_t NumberMarker(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == 0 || i >= text.size() || (text[i] != '.' && text[i] != ')')) return 0;
  return i + 1;
}

// The length of a homonym mark at the start of `text` («_I», «_IV»), else 0.
size_t HomonymMarker(std::string_view text) {
  if (text.size() < 2 || text[0] != '_') return 0;
  size_t i = 1;
  while (i < text.size() && (text[i] == 'I' || text[i] == 'V' || text[i] == 'X')) ++i;
  if (i == 1 || (i < text.size() && !IsBlank(text[i]))) return 0;
  return i;
}

bool StartsItem(std::string_view line) {
  return HomonymMarker(line) > 0 || NumberMarker(line) > 0 || LetterMarker(line) > 0;
}

PartOfSpeech PartOfSpeechOfLabel(std::string_view label) {
  if (label == "n" || label == "pl") return PartOfSpeech::kNoun;
  if (label == "v") return PartOfSpeech::kVerb;
  if (label == "a") return PartOfSpeech::kAdjective;
  if (label == "adv") return PartOfSpeech::kAdverb;
  if (label == "prep" || label == "pron" || label == "conj" || label == "int" || label == "num" ||
      label == "emph") {
    return PartOfSpeech::kOther;
  }
  return PartOfSpeech::kUnknown;
}

// Removes (...), [...] and {...} groups, nested ones included.
std::string WithoutGroups(std::string_view text) {
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
      if (--depth == 0) out += ' ';
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

// The words that open a remark on how the headword is used, in place of translations
// («указывает на ...», «употр. для усиления: ...»): the function words' senses.
constexpr std::string_view kUsageRemarks[] = {
    "\xD1\x83\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B\xD0\xB2\xD0\xB0\xD0\xB5\xD1\x82",  // указывает
    "\xD1\x83\xD0\xBF\xD0\xBE\xD1\x82\xD1\x80.",                                 // употр.
    "\xD1\x83\xD0\xBF\xD0\xBE\xD1\x82\xD1\x80\xD0\xB5\xD0\xB1\xD0\xBB\xD1\x8F\xD0\xB5\xD1\x82\xD1"
    "\x81\xD1\x8F",  // употребляется
    "\xD0\xBE\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xB5\xD1\x82",  // означает
    "\xD0\xBE\xD0\xB1\xD0\xBE\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xB5\xD1\x82",  // обозначает
    "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB4\xD0\xB0\xD1\x91\xD1\x82",                  // придаёт
    "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB4\xD0\xB0\xD0\xB5\xD1\x82",                  // придает
    "\xD0\xB2\xD1\x8B\xD1\x80\xD0\xB0\xD0\xB6\xD0\xB0\xD0\xB5\xD1\x82",          // выражает
    "\xD1\x81\xD0\xBB\xD1\x83\xD0\xB6\xD0\xB8\xD1\x82",                          // служит
    "\xD1\x83\xD1\x81\xD0\xB8\xD0\xBB\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xB5\xD1\x82",  // усиливает
    "\xD0\xBE\xD0\xB1\xD1\x80\xD0\xB0\xD0\xB7\xD1\x83\xD0\xB5\xD1\x82",          // образует
    "\xD0\xB2\xD0\xB2\xD0\xBE\xD0\xB4\xD0\xB8\xD1\x82",                          // вводит
    "\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB0\xD1\x91\xD1\x82\xD1\x81\xD1\x8F",  // передаётся
    "\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB0\xD0\xB5\xD1\x82\xD1\x81\xD1\x8F",  // передается
    // the name of the article's part of speech, given where a translation would stand
    "\xD0\xBE\xD0\xBF\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB5\xD0\xBB\xD1\x91\xD0\xBD\xD0\xBD\xD1\x8B\xD0"
    "\xB9 "
    "\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBA\xD0\xBB\xD1\x8C",  // определённый артикль
    "\xD0\xBD\xD0\xB5\xD0\xBE\xD0\xBF\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB5\xD0\xBB\xD1\x91\xD0\xBD\xD0"
    "\xBD\xD1\x8B\xD0\xB9 "
    "\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBA\xD0\xBB\xD1\x8C",  // неопределённый артикль
};

// Group headings that name a part of speech in words («как прил.», as an adjective).
struct PartHeading {
  std::string_view text;
  PartOfSpeech part;
};
constexpr PartHeading kPartHeadings[] = {
    {"\xD0\xBA\xD0\xB0\xD0\xBA \xD0\xBF\xD1\x80\xD0\xB8\xD0\xBB.",
     PartOfSpeech::kAdjective},  // как прил.
    {"\xD0\xBA\xD0\xB0\xD0\xBA \xD1\x81\xD1\x83\xD1\x89.", PartOfSpeech::kNoun},  // как сущ.
    {"\xD0\xBA\xD0\xB0\xD0\xBA \xD0\xBD\xD0\xB0\xD1\x80\xD0\xB5\xD1\x87.",
     PartOfSpeech::kAdverb},  // как нареч.
};

// Whether `text` begins with `word` as a whole word.
bool StartsWithWord(std::string_view text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  if (text.size() == word.size()) return true;
  const char next = text[word.size()];
  return word.back() == '.' || IsBlank(next) || next == ':' || next == ',' || next == ';';
}

bool IsUsageRemark(std::string_view text) {
  // «в пространственном значении указывает на:» (in its sense of place), «во временном
  // значении ...»: the remark after the sense it is about.
  if (text.starts_with("\xD0\xB2 ") || text.starts_with("\xD0\xB2\xD0\xBE ")) {
    constexpr std::string_view kInSense =
        " \xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB8 ";  // значении
    const size_t second = text.find(' ') + 1;
    const size_t in_sense = text.find(kInSense);
    if (in_sense != std::string_view::npos && text.find(' ', second) == in_sense) {
      text.remove_prefix(in_sense + kInSense.size());
    }
  }
  return std::any_of(std::begin(kUsageRemarks), std::end(kUsageRemarks),
                     [text](std::string_view word) { return StartsWithWord(text, word); });
}

// The length of a word of one to four small Latin letters that `text` begins with, when a
// label («_poss.») follows it: after the pronunciation, a label written without its
// underscore, as Mueller's «our» and «some» have «prop» for «_pron.»; 0 otherwise.
size_t BareLabelLength(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && text[n] >= 'a' && text[n] <= 'z') ++n;
  if (n == 0 || n > 4 || n >= text.size() || text[n] != ' ') return 0;
  const std::string_view rest = Trim(text.substr(n));
  return rest.size() > 1 && rest[0] == '_' ? n : 0;
}

// One sense's text after its marks: the translations, and whether a label marked it.
struct SenseText {
  std::vector<std::string> translations;
  bool labelled = false;
};

// The words of `piece` without the labels among them («_разг. сварливая женщина»).
std::string WithoutLabels(std::string_view piece, bool& labelled) {
  std::string out;
  size_t i = 0;
  while (i < piece.size()) {
    size_t end = piece.find(' ', i);
    if (end == std::string_view::npos) end = piece.size();
    std::string_view word = piece.substr(i, end - i);
    if (word.size() > 1 && word[0] == '_') {
      labelled = true;
    } else if (!word.empty()) {
      if (!out.empty()) out += ' ';
      out += word;
    }
    i = end + 1;
  }
  return out;
}

// The last word of a remark's piece when it is a preposition written after the remark
// («указывает на направление к»: «к»), else empty: at most three Cyrillic letters, not
// an abbreviation's («и т. п.»).
std::string_view TrailingShortWord(std::string_view piece) {
  const size_t space = piece.rfind(' ');
  const std::string_view word = space == std::string_view::npos ? piece : piece.substr(space + 1);
  if (word.empty() || word.size() > 6 || word.size() % 2 != 0 || !HasCyrillic(word)) return {};
  for (size_t i = 0; i < word.size(); i += 2) {
    if (!HasCyrillic(word.substr(i, 2))) return {};
  }
  return word;
}

// A remark on usage (`remark`) ends its pieces with the prepositions it leads to
// («указывает на цель действия на, для»): then only those are translations.
SenseText TranslationsOf(std::string_view text, bool remark) {
  SenseText sense;
  const std::string plain = WithoutGroups(text);
  std::string_view rest = plain;
  // Translations come first; the first part with English in it is an example, and
  // what follows are examples and their translations.
  while (!rest.empty()) {
    size_t end = rest.find(';');
    std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (HasLatin(part)) break;
    size_t start = 0;
    while (start <= part.size()) {
      size_t comma = part.find(',', start);
      if (comma == std::string_view::npos) comma = part.size();
      std::string piece = WithoutLabels(Trim(part.substr(start, comma - start)), sense.labelled);
      // The piece that opens the remark needs words between the remark and the
      // preposition: «указывает на то, что ...» has none.
      if (remark) {
        const bool opening = IsUsageRemark(piece);
        piece = opening && std::count(piece.begin(), piece.end(), ' ') < 3
                    ? std::string()
                    : std::string(TrailingShortWord(piece));
      }
      while (!piece.empty() && (piece.back() == '.' || piece.back() == ':')) piece.pop_back();
      if (HasCyrillic(piece) && piece.find('=') == std::string::npos &&
          std::find(sense.translations.begin(), sense.translations.end(), piece) ==
              sense.translations.end()) {
        sense.translations.push_back(std::move(piece));
      }
      start = comma + 1;
    }
  }
  return sense;
}

}  // namespace

FreedictDefinition ParseMuellerDefinition(std::string_view index_headword,
                                          std::string_view definition) {
  FreedictDefinition result;
  size_t line_end = definition.find('\n');
  result.headword = std::string(Trim(definition.substr(0, line_end)));
  if (result.headword.empty()) result.headword = std::string(Trim(index_headword));
  if (line_end == std::string_view::npos) return result;

  // The lines after the headword as items: a line that begins with a mark starts one,
  // others continue the one before (the dictionary wraps long senses).
  std::vector<std::string> items;
  size_t position = line_end + 1;
  while (position < definition.size()) {
    line_end = definition.find('\n', position);
    if (line_end == std::string_view::npos) line_end = definition.size();
    std::string_view line = Trim(definition.substr(position, line_end - position));
    position = line_end + 1;
    if (line.empty()) continue;
    if (items.empty() || StartsItem(line)) {
      items.emplace_back(line);
    } else {
      items.back() += ' ';
      items.back() += line;
    }
  }

  PartOfSpeech part = PartOfSpeech::kUnknown;  // of the current homonym or group
  bool under_remark = false;  // lettered senses after «указывает на:» continue the remark
  for (const std::string& item : items) {
    std::string_view text = item;
    bool labelled = false;
    bool lettered = false;
    // The marks before the text: homonym, pronunciation, numbers, part of speech, labels.
    bool after_pronunciation = false;
    for (;;) {
      text = Trim(text);
      const bool pronounced = after_pronunciation;
      after_pronunciation = false;
      if (size_t n = HomonymMarker(text)) {
        part = PartOfSpeech::kUnknown;
        text.remove_prefix(n);
      } else if (size_t n = NumberMarker(text)) {
        text.remove_prefix(n);
      } else if (size_t n = LetterMarker(text)) {
        lettered = true;
        text.remove_prefix(n);
      } else if (!text.empty() && (text.front() == '[' || text.front() == '(')) {
        after_pronunciation = text.front() == '[';
        const size_t close = text.find(text.front() == '[' ? ']' : ')');
        if (close == std::string_view::npos) break;
        text.remove_prefix(close + 1);
      } else if (size_t n = pronounced ? BareLabelLength(text) : 0) {
        // «prop _poss.», «int _a.»: a part of speech written without its underscore.
        const PartOfSpeech named = PartOfSpeechOfLabel(text.substr(0, n));
        if (named != PartOfSpeech::kUnknown) part = named;
        text.remove_prefix(n);
      } else if (text.size() > 1 && text[0] == '_') {
        size_t end = text.find_first_of(" \t");
        std::string_view label =
            text.substr(1, end == std::string_view::npos ? text.size() - 1 : end - 1);
        if (!label.empty() && label.back() == '.') label.remove_suffix(1);
        const PartOfSpeech named = PartOfSpeechOfLabel(label);
        if (named != PartOfSpeech::kUnknown) {
          part = named;
        } else {
          labelled = true;
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
      } else {
        break;
      }
    }
    if (!lettered) under_remark = false;
    if (text.empty() || text.front() == '=') continue;  // a group's heading, or a pointer
    const bool remark = under_remark || IsUsageRemark(text);
    if (remark && text.back() == ':') {
      under_remark = true;
      continue;
    }
    const auto heading =
        std::find_if(std::begin(kPartHeadings), std::end(kPartHeadings),
                     [text](const PartHeading& named) { return StartsWithWord(text, named.text); });
    if (heading != std::end(kPartHeadings)) {
      part = heading->part;
      continue;
    }
    SenseText sense = TranslationsOf(text, remark);
    if (sense.translations.empty()) continue;
    FreedictSense traits;
    traits.part_of_speech = part;
    traits.labelled = labelled || sense.labelled;
    const auto number = static_cast<uint16_t>(std::min<size_t>(result.senses.size(), 65535));
    result.senses.push_back(traits);
    for (std::string& translation : sense.translations) {
      if (std::find(result.translations.begin(), result.translations.end(), translation) ==
          result.translations.end()) {
        result.translations.push_back(std::move(translation));
        result.translation_senses.push_back(number);
      }
    }
  }
  return result;
}

}  // namespace corvane
