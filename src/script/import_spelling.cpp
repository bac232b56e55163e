#include "script/import_spelling.h"

#include <utility>
#include <vector>

#include "script/russian_yo.h"
#include "script/serbian_latin.h"

namespace corvane {
namespace {

using Replacements = std::vector<std::pair<std::string_view, std::string_view>>;

std::string Replace(std::string_view text, const Replacements& replacements) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : replacements) {
      if (text.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

const Replacements& DutchLetters() {
  static const Replacements replacements = {{"\xC4\xB3", "ij"}, {"\xC4\xB2", "IJ"}};
  return replacements;
}

// Latin-1 has no ő and ű: Hungarian text written in it stands in with the nearest
// letters it has, õ or ô for ő (FreeDict's English-Hungarian writes «rendôr» for
// «rendőr»), û for ű. Hungarian has no õ, ô, û of its own.
const Replacements& HungarianLetters() {
  static const Replacements replacements = {{"\xC3\xBB", "\xC5\xB1"},   // û -> ű
                                            {"\xC3\xB5", "\xC5\x91"},   // õ -> ő
                                            {"\xC3\xB4", "\xC5\x91"},   // ô -> ő
                                            {"\xC3\x9B", "\xC5\xB0"},   // Û -> Ű
                                            {"\xC3\x95", "\xC5\x90"},   // Õ -> Ő
                                            {"\xC3\x94", "\xC5\x90"}};  // Ô -> Ő
  return replacements;
}

const Replacements& EsperantoLetters() {
  static const Replacements replacements = {
      {"\xC4\x89", "ch"}, {"\xC4\x9D", "gh"}, {"\xC4\xA5", "hh"}, {"\xC4\xB5", "jh"},
      {"\xC5\x9D", "sh"}, {"\xC5\xAD", "u"},  {"\xC4\x88", "Ch"}, {"\xC4\x9C", "Gh"},
      {"\xC4\xA4", "Hh"}, {"\xC4\xB4", "Jh"}, {"\xC5\x9C", "Sh"}, {"\xC5\xAC", "U"}};
  return replacements;
}

}  // namespace

std::string ImportSpelling(LanguageId language, std::string_view text) {
  switch (language) {
    case kSerbian:
      return SerbianCyrillicToLatin(text);
    case kRussian:
      return RussianWithoutYo(text);
    case kDutch:
      return Replace(text, DutchLetters());
    case kHungarian:
      return Replace(text, HungarianLetters());
    case kEsperanto:
      return Replace(text, EsperantoLetters());
    default:
      return std::string(text);
  }
}

}  // namespace corvane
