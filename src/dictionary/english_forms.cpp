#include "dictionary/english_forms.h"

#include <algorithm>
#include <filesystem>

#include "dictionary/wordnet_lines.h"

namespace corvane {
namespace {

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The groups of vowels in `word`, a final «e» not counted («large», «old»: one); a «y»
// before a vowel is a consonant («loyal», «payable»: two).
int Syllables(std::string_view word) {
  if (word.size() > 2 && word.ends_with("e")) word.remove_suffix(1);
  int groups = 0;
  bool in_vowels = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const bool vowel = IsVowel(c) || (c == 'y' && (i + 1 == word.size() || !IsVowel(word[i + 1])));
    if (vowel && !in_vowels) ++groups;
    in_vowels = vowel;
  }
  return groups;
}

bool IsPlainWord(std::string_view word) {
  return word.size() >= 2 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A consonant before the last letter `last` («city», «carry», «go»).
bool ConsonantBefore(std::string_view word, char last) {
  return word.size() >= 2 && word.back() == last && !IsVowel(word[word.size() - 2]);
}

// The ending «-s» of a plural or a third person: «buses», «watches», «cities», «goes»
// (the last for verbs only: «photos», but «echoes»).
std::string WithS(std::string_view word, bool verb) {
  std::string out(word);
  if (!verb && word.size() > 4 && word.ends_with("sis")) {
    // «amanuensis» -> «amanuenses», as «analysis» -> «analyses».
    out.replace(out.size() - 2, 2, "es");
  } else if (word.ends_with("s") || word.ends_with("x") || word.ends_with("z") ||
             word.ends_with("ch") || word.ends_with("sh") || (verb && ConsonantBefore(word, 'o'))) {
    out += "es";
  } else if (ConsonantBefore(word, 'y')) {
    out.back() = 'i';
    out += "es";
  } else {
    out += 's';
  }
  return out;
}

std::string WithEd(std::string_view word) {
  std::string out(word);
  if (word.ends_with("e")) {
    out += 'd';
  } else if (ConsonantBefore(word, 'y')) {
    out.back() = 'i';
    out += "ed";
  } else {
    out += "ed";
  }
  return out;
}

std::string WithIng(std::string_view word) {
  std::string out(word);
  // «live» -> «living», «sue» -> «suing», but «be» -> «being», «see» -> «seeing», «dye»
  // -> «dyeing».
  if (word.size() > 2 && word.ends_with("e") &&
      ((!IsVowel(word[word.size() - 2]) && word[word.size() - 2] != 'y') || word.ends_with("ue"))) {
    out.pop_back();
  }
  out += "ing";
  return out;
}

}  // namespace

StoreResult<EnglishForms> EnglishForms::Read(const std::string& folder) {
  StoreResult<EnglishForms> result;
  EnglishForms& forms = result.value;
  const std::filesystem::path base(folder);
  result.status = ReadWordNetIndex((base / "index.noun").string(), 'n',
                                   "WordNet's index of nouns (lines «lemma n ...»)",
                                   [&](std::string_view noun) { forms.AddNoun(noun); });
  if (!result.status) return result;
  result.status = ReadWordNetIndex((base / "index.verb").string(), 'v',
                                   "WordNet's index of verbs (lines «lemma v ...»)",
                                   [&](std::string_view verb) { forms.AddVerb(verb); });
  if (!result.status) return result;
  result.status = ReadWordNetIndex(
      (base / "index.adj").string(), 'a', "WordNet's index of adjectives (lines «lemma a ...»)",
      [&](std::string_view adjective) { forms.AddAdjective(adjective); });
  if (!result.status) return result;
  result.status = ReadWordNetForms(
      (base / "noun.exc").string(), "WordNet's irregular plurals (lines «form noun»)",
      [&](std::string_view form, std::string_view noun) { forms.AddIrregularPlural(form, noun); });
  if (!result.status) return result;
  result.status = ReadWordNetForms((base / "verb.exc").string(),
                                   "WordNet's irregular forms (lines «form verb»)",
                                   [&](std::string_view form, std::string_view verb) {
                                     forms.AddIrregularVerbForm(form, verb);
                                   });
  if (!result.status) return result;
  result.status = ReadWordNetForms((base / "adj.exc").string(),
                                   "WordNet's irregular comparatives (lines «form adjective»)",
                                   [&](std::string_view form, std::string_view adjective) {
                                     forms.AddIrregularComparison(form, adjective);
                                   });
  return result;
}

void EnglishForms::AddIrregularPlural(std::string_view form, std::string_view noun) {
  if (IsPlainWord(form) && IsPlainWord(noun)) {
    plurals_[std::string(noun)].emplace_back(form);
    singulars_[std::string(form)].emplace_back(noun);
  }
}

std::vector<std::string> EnglishForms::SingularsOf(std::string_view text) const {
  std::vector<std::string> nouns;
  auto add = [&](std::string noun) {
    if (nouns_.contains(noun) && std::find(nouns.begin(), nouns.end(), noun) == nouns.end()) {
      nouns.push_back(std::move(noun));
    }
  };
  if (auto listed = singulars_.find(text); listed != singulars_.end()) {
    for (const std::string& noun : listed->second) add(noun);
  }
  if (text.ends_with('s')) add(std::string(text.substr(0, text.size() - 1)));
  if (text.ends_with("es")) add(std::string(text.substr(0, text.size() - 2)));
  if (text.ends_with("ies")) add(std::string(text.substr(0, text.size() - 3)) + "y");
  if (text.ends_with("men")) add(std::string(text.substr(0, text.size() - 3)) + "man");
  if (text.ends_with("ses")) add(std::string(text.substr(0, text.size() - 2)) + "is");
  return nouns;
}

void EnglishForms::AddIrregularVerbForm(std::string_view form, std::string_view verb) {
  if (IsPlainWord(form) && IsPlainWord(verb)) {
    verb_forms_[std::string(verb)].emplace_back(form);
    irregular_verb_forms_.emplace(form);
  }
}

void EnglishForms::AddIrregularComparison(std::string_view form, std::string_view adjective) {
  if (IsPlainWord(form) && IsPlainWord(adjective)) {
    comparisons_[std::string(adjective)].emplace_back(form);
  }
}

bool EnglishForms::IsCompoundOfMan(std::string_view word) const {
  if (!word.ends_with("man")) return false;
  std::string_view before = word.substr(0, word.size() - 3);
  if (before.ends_with("wo")) before.remove_suffix(2);
  return before.empty() || nouns_.contains(before);
}

bool EnglishForms::ReadsAsPlural(std::string_view word) const {
  if (!word.ends_with('s') || word.ends_with("ss")) return false;
  if (word.ends_with("ics") || word.ends_with("ies")) return true;
  // Stems of one or two letters are WordNet's symbols and abbreviations («ga» beside «gas»).
  auto is_word = [&](std::string_view stem) {
    return stem.size() >= 3 &&
           (nouns_.contains(stem) || verbs_.contains(stem) || adjectives_.contains(stem));
  };
  return is_word(word.substr(0, word.size() - 1)) ||
         (word.ends_with("es") && is_word(word.substr(0, word.size() - 2)));
}

std::vector<EnglishForms::Form> EnglishForms::Of(std::string_view word) const {
  std::vector<Form> forms;
  if (!IsPlainWord(word)) return forms;
  auto add = [&](std::string text, uint8_t of) {
    if (text == word) return;  // «sheep», «cut»: the word itself has its meanings
    for (Form& form : forms) {
      if (form.text == text) {
        form.of |= of;
        return;
      }
    }
    forms.push_back({std::move(text), of});
  };
  if (nouns_.contains(word)) {
    // The list's plurals; the regular one too, unless one of them is not in «-s»: it
    // gives «children» for «child», but «busses» beside «buses», «indices» beside
    // «indexes».
    bool regular = true;
    if (auto irregular = plurals_.find(word); irregular != plurals_.end()) {
      for (const std::string& plural : irregular->second) {
        add(plural, kPlural);
        regular = regular && plural.ends_with("s");
      }
    }
    if (ReadsAsPlural(word)) {
      // «piles», «works», «news», «physics», «species»: no «pileses».
    } else if (regular && IsCompoundOfMan(word)) {
      add(std::string(word.substr(0, word.size() - 3)) + "men", kPlural);
    } else if (regular) {
      add(WithS(word, false), kPlural);
    }
  }
  if (verbs_.contains(word)) {
    // The list gives a verb's irregular forms and those that double the last letter
    // («stopped», «stopping»); those stand for the regular ones of their kind: one in
    // «-s» for the third person («has», «is»), one in «-ing» for the participle, any
    // other for the past («went», «stopped»).
    // A participle that doubles the last letter without a past that does is of a verb
    // whose past is spelled like it («cutting», «cut»).
    bool third = false;
    bool participle = false;
    bool past = false;
    if (auto irregular = verb_forms_.find(word); irregular != verb_forms_.end()) {
      const std::string doubled = std::string(word) + word.back() + "ing";
      for (const std::string& form : irregular->second) {
        if (form.ends_with("ing")) {
          participle = true;
          past = past || form == doubled;
        } else if (form.ends_with("s") && !form.ends_with("ss")) {
          third = true;
        } else {
          past = true;
        }
        add(form, kVerbForm);
      }
    }
    if (!third) add(WithS(word, true), kVerbForm);
    if (!past) add(WithEd(word), kVerbForm);
    if (!participle) add(WithIng(word), kVerbForm);
  }
  if (adjectives_.contains(word)) {
    if (auto listed = comparisons_.find(word); listed != comparisons_.end()) {
      for (const std::string& form : listed->second) add(form, kComparison);
    } else if (Syllables(word) == 1 && !word.ends_with("ing") && !word.ends_with("ed") &&
               !irregular_verb_forms_.contains(word)) {
      // «old» -> «older», «oldest»; «large» -> «larger», «largest». A participle takes
      // «more» («dried», «dying», «worn», «lost»: no «drieder», «dyinger», «worner»).
      const std::string stem =
          word.ends_with("e") ? std::string(word.substr(0, word.size() - 1)) : std::string(word);
      add(stem + "er", kComparison);
      add(stem + "est", kComparison);
    }
  }
  return forms;
}

}  // namespace corvane
