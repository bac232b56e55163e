/*
 * Gives the plural by the first rule that fits, so each list of exceptions is tried before the
 * ending or the plain «-s» it departs from. The lists hold whole words, not endings: «cal» among
 * them does not keep «local» from becoming «locaux». A text that IsOneFrenchWord refuses, the
 * empty one included, has no plural here.
 */
#include "dictionary/french_plural.h"

#include <algorithm>
#include <array>
#include <span>

#include "dictionary/french_verb_forms.h"

namespace corvane {
namespace {

bool IsAmong(std::string_view word, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The nouns whose plural is not that of their ending.
constexpr std::array<std::string_view, 7> kOuWithX = {"bijou", "caillou", "chou", "genou",
                                                      "hibou", "joujou",  "pou"};
// The literal of «récital» is in two pieces because «c» is a hexadecimal digit, which the escape
// before it would take in; the «g» of «régal» is none.
constexpr std::array<std::string_view, 8> kAlWithS = {"bal",
                                                      "carnaval",
                                                      "chacal",
                                                      "festival",
                                                      "r\xE9"
                                                      "cital",
                                                      "r\xE9gal",
                                                      "cal",
                                                      "val"};
constexpr std::array<std::string_view, 7> kAilWithAux = {
    "travail", "vitrail", "corail", "\xE9mail", "bail", "soupirail", "vantail"};
constexpr std::array<std::string_view, 4> kAuEuWithS = {"pneu", "bleu", "\xE9meu", "landau"};

}  // namespace

std::optional<std::string> FrenchPlural(std::string_view noun) {
  if (!IsOneFrenchWord(noun)) return std::nullopt;
  const std::string word(noun);
  if (noun == "oeil" || noun == "\x9Cil") return "yeux";  // «œil», also written «oeil»
  // A plural in «-s» or «-x» passed in comes back unchanged too: «chevaux» stays.
  if (noun.ends_with('s') || noun.ends_with('x') || noun.ends_with('z')) return word;
  if (IsAmong(noun, kAuEuWithS)) return word + "s";
  if (noun.ends_with("au") || noun.ends_with("eu")) return word + "x";
  if (IsAmong(noun, kOuWithX)) return word + "x";
  if (noun.ends_with("al") && !IsAmong(noun, kAlWithS)) {
    return std::string(noun.substr(0, noun.size() - 2)) + "aux";
  }
  // Three letters go here, not two: «travail» leaves «trav», then «travaux».
  if (IsAmong(noun, kAilWithAux)) return std::string(noun.substr(0, noun.size() - 3)) + "aux";
  return word + "s";
}

}  // namespace corvane
