#include "dictionary/german_forms.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {
namespace {

// A letter of folded German in its 8-bit code page (windows-1252): a to z, ä, ö, ü, ß.
bool IsGermanLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || byte == 0xE4 || byte == 0xF6 || byte == 0xFC ||
         byte == 0xDF;
}

bool IsGermanWord(std::string_view text) {
  return text.size() >= 3 && std::all_of(text.begin(), text.end(), IsGermanLetter);
}

bool IsVowel(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || byte == 0xE4 ||
         byte == 0xF6 || byte == 0xFC;
}

// An «e» comes before the ending «-t» after «d» and «t», and after «m» or «n» that follow
// a consonant other than «l», «r», «h», «m», «n» («arbeitet», «atmet», «öffnet»,
// «rechnet»; «lernt», «wohnt»).
bool TakesLinkingE(std::string_view stem) {
  const char last = stem.back();
  if (last == 'd' || last == 't') return true;
  if ((last != 'm' && last != 'n') || stem.size() < 2) return false;
  const char before = stem[stem.size() - 2];
  if (before == 'h') return stem.size() >= 3 && stem[stem.size() - 3] == 'c';  // «rechn»
  return !IsVowel(before) && before != 'l' && before != 'r' && before != 'm' && before != 'n';
}

}  // namespace

std::vector<std::string> GermanPresentForms(std::string_view infinitive) {
  if (!IsGermanWord(infinitive)) return {};
  const std::string word(infinitive);
  if ((word.ends_with("eln") || word.ends_with("ern")) && word.size() >= 5) {
    // «sammeln»: «sammle», «sammelt»; «wandern»: «wandere», «wandert».
    const std::string stem = word.substr(0, word.size() - 1);
    return {word.ends_with("eln") ? word.substr(0, word.size() - 3) + "le" : stem + "e",
            stem + "t"};
  }
  if (!word.ends_with("en") || word.size() < 4) return {};
  const std::string stem = word.substr(0, word.size() - 2);
  return {stem + "e", stem + (TakesLinkingE(stem) ? "et" : "t")};
}

std::string GermanDativePlural(std::string_view plural) {
  if (!IsGermanWord(plural) || plural.ends_with("n") || plural.ends_with("s")) return {};
  return std::string(plural) + "n";
}

std::optional<std::string> GermanFormOfSein(std::string_view english_form, std::string_view verb) {
  if (verb != "sein") return std::nullopt;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kForms = {{
      {"am", "bin"},
      {"are", "sind"},
      {"is", "ist"},
      {"was", "war"},
      {"were", "waren"},
      {"been", "gewesen"},
  }};
  for (const auto& [english, german] : kForms) {
    if (english_form == english) return std::string(german);
  }
  return std::nullopt;
}

}  // namespace corvane
