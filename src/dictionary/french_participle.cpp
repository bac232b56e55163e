#include "dictionary/french_participle.h"

#include <array>
#include <utility>

namespace corvane {
namespace {

// The «-ir» verbs' families whose participle is not the stem and «-i», by their ending
// and its participle's (windows-1252: «\xE9» is «é», «\xEA» «ê»).
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kIrEndings = {{
    {"vrir", "vert"},         // ouvrir, couvrir, découvrir
    {"frir", "fert"},         // offrir, souffrir
    {"enir", "enu"},          // venir, tenir, devenir, obtenir
    {"courir", "couru"},      // courir, parcourir
    {"mourir", "mort"},       //
    {"qu\xE9rir", "quis"},    // acquérir, conquérir
    {"v\xEAtir", "v\xEAtu"},  // vêtir, revêtir
}};

// Letters only, as an infinitive is: no blank, hyphen or apostrophe.
bool IsOneWord(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && !(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FrenchPastParticiple(std::string_view verb) {
  // «-er», «-ir» and at least two letters before them: not «fer», «mer», «tir».
  if (verb.size() < 4 || !IsOneWord(verb)) return std::nullopt;
  const std::string_view stem = verb.substr(0, verb.size() - 2);
  if (verb.ends_with("er")) return std::string(stem) + "\xE9";
  if (!verb.ends_with("ir") || verb.ends_with("oir")) return std::nullopt;
  for (const auto& [ending, participle] : kIrEndings) {
    if (verb.ends_with(ending)) {
      return std::string(verb.substr(0, verb.size() - ending.size())) + std::string(participle);
    }
  }
  return std::string(stem) + "i";
}

}  // namespace corvane
