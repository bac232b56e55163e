#include "dictionary/article_phrases.h"

#include <unordered_set>

#include "base/text_map.h"

namespace corvane {
namespace {

constexpr std::string_view kThe = "the";
constexpr std::string_view kThePrefix = "the ";

// The word after the article when `text` is an article of `articles` and one word.
std::string_view WordAfterArticle(std::string_view text,
                                  const std::unordered_set<std::string_view>& articles) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0 || blank + 1 >= text.size()) return {};
  const std::string_view word = text.substr(blank + 1);
  if (word.find(' ') != std::string_view::npos) return {};
  return articles.contains(text.substr(0, blank)) ? word : std::string_view();
}

}  // namespace

ArticlePhrases FindArticlePhrases(std::span<const ImportedPair> pairs) {
  ArticlePhrases found;
  std::unordered_set<std::string_view> articles;
  for (const ImportedPair& pair : pairs) {
    const MeaningEvidence& evidence = *pair.evidence;
    if (pair.english == kThe && evidence.english_sense != MeaningEvidence::kAbsent &&
        evidence.other_sense != MeaningEvidence::kAbsent &&
        pair.other.find(' ') == std::string_view::npos) {
      articles.insert(pair.other);
    }
  }
  if (articles.empty()) return found;

  // The phrases, in the order they first come, with the places of their pairs.
  struct Phrase {
    std::string_view text;
    std::string_view word;
    std::vector<size_t> pairs;
  };
  std::vector<Phrase> phrases;
  TextMap<size_t> phrase_of;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string_view word = WordAfterArticle(pairs[i].other, articles);
    if (word.empty()) continue;
    auto [place, created] = phrase_of.try_emplace(std::string(pairs[i].other), phrases.size());
    if (created) phrases.push_back({pairs[i].other, word, {}});
    phrases[place->second].pairs.push_back(i);
  }
  if (phrases.empty()) return found;

  // The meanings of the words the phrases hold, and the pairs of each word's first sense
  // in the language-into-English entry.
  struct Word {
    std::unordered_set<std::string_view> meanings;
    uint16_t first_sense = MeaningEvidence::kAbsent;
    std::vector<const ImportedPair*> first;
  };
  TextMap<Word> words;
  for (const Phrase& phrase : phrases) words.try_emplace(std::string(phrase.word));
  for (const ImportedPair& pair : pairs) {
    auto entry = words.find(pair.other);
    if (entry == words.end()) continue;
    Word& word = entry->second;
    word.meanings.insert(pair.english);
    const uint16_t sense = pair.evidence->other_sense;
    if (sense == MeaningEvidence::kAbsent || sense > word.first_sense) continue;
    if (sense < word.first_sense) word.first.clear();
    word.first_sense = sense;
    word.first.push_back(&pair);
  }

  for (const Phrase& phrase : phrases) {
    const Word& word = words.find(phrase.word)->second;
    if (word.meanings.empty()) continue;  // not a text of its own
    bool composed = false;
    for (const size_t i : phrase.pairs) {
      const std::string_view english = pairs[i].english;
      if (english.starts_with(kThePrefix) &&
          word.meanings.contains(english.substr(kThePrefix.size()))) {
        found.composed.push_back(i);
        composed = true;
      }
    }
    if (composed) continue;
    for (const ImportedPair* pair : word.first) {
      if (pair->english.starts_with(kThePrefix)) continue;
      found.added.push_back({std::string(kThePrefix) + std::string(pair->english),
                             std::string(phrase.text), *pair->evidence});
    }
  }
  return found;
}

}  // namespace corvane
