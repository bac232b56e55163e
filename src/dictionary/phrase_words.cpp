#include "dictionary/phrase_words.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "dictionary/text_counter.h"

namespace corvane {
namespace {

constexpr size_t kMinWords = 2;
constexpr size_t kMaxWords = 6;
constexpr size_t kMeaningsRead = 3;
constexpr size_t kMaxRun = 3;

// The words FreeDict's idioms stand in with for a person or a thing, «sth», «sb.'s»,
// «o.s.» (Hungarian-English's «sy», «sg»), and its «your», «one's» for anyone's: no word
// of the phrase means them.
constexpr std::array<std::string_view, 14> kPlaceholders = {
    "sb",   "sth",      "sb's", "sth's", "'s", "one's", "oneself",
    "your", "yourself", "etc",  "o",     "s",  "sy",    "sg"};

bool IsPlaceholder(std::string_view word) {
  return std::find(kPlaceholders.begin(), kPlaceholders.end(), word) != kPlaceholders.end();
}

// The words of the other language's text: split at blanks, without the punctuation
// around them.
std::vector<std::string_view> OtherWords(std::string_view text) {
  constexpr std::string_view kAround = ".,;:!?()\"[]/";
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    while (!word.empty() && kAround.find(word.front()) != std::string_view::npos) {
      word.remove_prefix(1);
    }
    while (!word.empty() && kAround.find(word.back()) != std::string_view::npos) {
      word.remove_suffix(1);
    }
    if (!word.empty()) words.push_back(word);
    start = end + 1;
  }
  return words;
}

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '\'';
}

// The words of an English text: runs of letters, digits and apostrophes.
std::vector<std::string_view> EnglishWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsWordByte(text[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && IsWordByte(text[i])) ++i;
    const std::string_view word = text.substr(start, i - start);
    if (word != "'") words.push_back(word);
  }
  return words;
}

// A text that holds one word no entry gives, with the places of its pairs.
struct Phrase {
  std::string_view word;
  std::vector<std::string_view> others;  // its other words
  std::vector<size_t> pairs;             // at most kMeaningsRead
};

// The votes of one word's phrases.
struct Votes {
  int phrases = 0;
  std::vector<std::pair<std::string, int>> meanings;  // in the order they first come
};

}  // namespace

std::vector<PhraseWord> FindPhraseWords(std::span<const ImportedPair> pairs) {
  // The other language's texts of one word, and those of them that their own entries give
  // only as an abbreviation of another headword: such a text is a word the phrases hold
  // all the same («zur» beside «zurück (zur.)», «am» beside «Armenien (AM)»), read from
  // the phrases where it is the only one besides words with entries.
  TextCounter texts;  // each counted 1
  std::unordered_set<std::string_view> abbreviations;
  std::unordered_set<std::string_view> own_entries;  // texts their own entries give
  bool created = false;
  for (const ImportedPair& pair : pairs) {
    if (pair.other.find(' ') != std::string_view::npos) continue;
    texts.CountOf(pair.other, &created) = 1;
    if (pair.evidence == nullptr) continue;
    if (pair.evidence->other_short_form) {
      abbreviations.insert(pair.other);
    } else if (pair.evidence->other_sense != MeaningEvidence::kAbsent) {
      own_entries.insert(pair.other);
    }
  }
  std::erase_if(abbreviations, [&](std::string_view text) { return own_entries.contains(text); });
  // The abbreviations are texts too: marked among them, one look-up tells both.
  constexpr int64_t kAbbreviation = 2;
  for (const std::string_view text : abbreviations) texts.CountOf(text, &created) = kAbbreviation;
  // The phrases, in the order their texts first come.
  std::vector<Phrase> phrases;
  // Per text of several words: its phrase's place + 1, or kSkipped.
  constexpr int64_t kSkipped = -1;
  TextCounter phrase_of;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string_view text = pairs[i].other;
    if (text.find(' ') == std::string_view::npos) continue;
    int64_t& known = phrase_of.CountOf(text, &created);
    if (known == kSkipped) continue;
    if (known > 0) {
      std::vector<size_t>& read = phrases[static_cast<size_t>(known - 1)].pairs;
      if (read.size() < kMeaningsRead) read.push_back(i);
      continue;
    }
    const std::vector<std::string_view> words = OtherWords(text);
    std::string_view unknown;
    int unknowns = 0;
    std::string_view abbreviation;
    int abbreviated = 0;
    for (const std::string_view word : words) {
      const int64_t known_text = texts.Find(word);
      if (known_text == kAbbreviation) {
        abbreviation = word;
        ++abbreviated;
      }
      if (known_text != 0) continue;
      unknown = word;
      ++unknowns;
    }
    if (unknowns == 0 && abbreviated == 1) {
      unknown = abbreviation;
      unknowns = 1;
    }
    if (words.size() < kMinWords || words.size() > kMaxWords || unknowns != 1) {
      known = kSkipped;
      continue;
    }
    Phrase phrase{unknown, {}, {i}};
    for (const std::string_view word : words) {
      if (word != unknown) phrase.others.push_back(word);
    }
    phrases.push_back(std::move(phrase));
    known = static_cast<int64_t>(phrases.size());
  }
  // The English words of the meanings of every word the phrases hold besides.
  std::unordered_map<std::string_view, std::unordered_set<std::string_view>> accounted;
  for (const Phrase& phrase : phrases) {
    for (const std::string_view word : phrase.others) accounted.try_emplace(word);
  }
  for (const ImportedPair& pair : pairs) {
    auto entry = accounted.find(pair.other);
    if (entry == accounted.end()) continue;
    for (const std::string_view word : EnglishWords(pair.english)) entry->second.insert(word);
  }
  std::unordered_map<std::string_view, Votes> votes;
  std::vector<std::string_view> order;  // the words, as their first phrases come
  std::vector<std::string> given;       // by the phrase being read
  std::vector<const std::unordered_set<std::string_view>*> others_said;
  for (const Phrase& phrase : phrases) {
    auto [entry, created] = votes.try_emplace(phrase.word);
    Votes& word = entry->second;
    if (created) order.push_back(phrase.word);
    ++word.phrases;
    given.clear();
    // The English words the phrase's other words mean, looked up once per phrase.
    others_said.clear();
    for (const std::string_view other : phrase.others) {
      others_said.push_back(&accounted.find(other)->second);
    }
    for (const size_t i : phrase.pairs) {
      std::vector<std::string_view> english = EnglishWords(pairs[i].english);
      std::erase_if(english, IsPlaceholder);
      auto said = [&](std::string_view english_word) {
        for (const std::unordered_set<std::string_view>* other : others_said) {
          if (other->contains(english_word)) return true;
        }
        return false;
      };
      size_t first = english.size();
      size_t last = 0;
      size_t left = 0;
      for (size_t w = 0; w < english.size(); ++w) {
        if (said(english[w])) continue;
        first = std::min(first, w);
        last = w;
        ++left;
      }
      // One run of words, nothing the others say between them.
      if (left == 0 || left > kMaxRun || last - first + 1 != left) continue;
      std::string meaning(english[first]);
      for (size_t w = first + 1; w <= last; ++w) {
        meaning += ' ';
        meaning += english[w];
      }
      if (std::find(given.begin(), given.end(), meaning) == given.end()) {
        given.push_back(std::move(meaning));
      }
    }
    for (std::string& meaning : given) {
      auto counted = std::find_if(word.meanings.begin(), word.meanings.end(),
                                  [&](const auto& m) { return m.first == meaning; });
      if (counted == word.meanings.end()) {
        word.meanings.emplace_back(std::move(meaning), 1);
      } else {
        ++counted->second;
      }
    }
  }
  std::vector<PhraseWord> found;
  for (const std::string_view other : order) {
    Votes& word = votes.find(other)->second;
    // Most votes first; of equal votes the one that came first.
    std::stable_sort(word.meanings.begin(), word.meanings.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (word.meanings.empty()) continue;
    const int best = word.meanings.front().second;
    if (best < kPhraseVotes || best < kPhraseShare * word.phrases) continue;
    const int least = std::max(kPhraseVotes, (best + 2) / 3);
    for (size_t m = 0; m < word.meanings.size() && m < kPhraseMeanings; ++m) {
      if (word.meanings[m].second < least) break;
      found.push_back({std::move(word.meanings[m].first), std::string(other)});
    }
  }
  return found;
}

}  // namespace corvane
