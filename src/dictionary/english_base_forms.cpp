/*
 * Proposes the base words an inflected English word may come from. ReadIrregular fills irregular_
 * through AddIrregular; Of looks there first, then cuts off regular endings. Of checks no
 * candidate against a word list, so wrong ones come back beside the right one.
 */
#include "dictionary/english_base_forms.h"

#include <algorithm>

#include "dictionary/wordnet_lines.h"

namespace corvane {
namespace {

// «y» counts as a consonant here; «a» and bytes outside «b» to «z» fail the range test.
bool IsConsonant(char c) {
  return c >= 'b' && c <= 'z' && c != 'e' && c != 'i' && c != 'o' && c != 'u';
}

}  // namespace

StoreResult<EnglishBaseForms> EnglishBaseForms::ReadIrregular(const std::string& file) {
  StoreResult<EnglishBaseForms> result;
  result.status = ReadWordNetForms(
      file, "WordNet's irregular forms (lines «form verb»)",
      [&](std::string_view form, std::string_view verb) { result.value.AddIrregular(form, verb); });
  return result;
}

void EnglishBaseForms::AddIrregular(std::string_view form, std::string_view word) {
  // WordNet writes the words of a phrase with underscores; those are not single forms.
  if (form.find('_') != std::string_view::npos || word.find('_') != std::string_view::npos) {
    return;
  }
  // A form given for several verbs keeps them all, in the order added.
  irregular_[std::string(form)].emplace_back(word);
}

std::vector<std::string> EnglishBaseForms::Of(std::string_view word) const {
  std::vector<std::string> forms;
  if (word.find(' ') != std::string_view::npos) return forms;
  if (auto irregular = irregular_.find(word); irregular != irregular_.end()) {
    forms = irregular->second;
  }
  // The cuts below take up to three letters, which four or more can spare.
  if (word.size() < 4) return forms;
  auto add = [&](std::string_view stem, std::string_view ending = {}) {
    // Drops one-letter stems: «ties» gives «ti» and «tie» but no «ty».
    if (stem.size() >= 2) forms.push_back(std::string(stem) + std::string(ending));
  };
  auto without = [&](size_t letters) { return word.substr(0, word.size() - letters); };
  // These tests do not exclude each other: «carries» gives «carry», «carri» and «carrie».
  if (word.ends_with("ies")) add(without(3), "y");
  if (word.ends_with("es")) add(without(2));
  if (word.ends_with("s") && !word.ends_with("ss")) add(without(1));
  if (word.ends_with("ied")) add(without(3), "y");
  if (word.ends_with("ed")) {
    const std::string_view stem = without(2);
    add(stem);
    add(without(1));  // «lived» -> «live»
    // «stopped» -> «stop»
    if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2] && IsConsonant(stem.back())) {
      add(stem.substr(0, stem.size() - 1));
    }
  }
  return forms;
}

}  // namespace corvane
