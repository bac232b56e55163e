#include "dictionary/article_phrases.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "base/text_map.h"

namespace corvane {
namespace {

constexpr std::string_view kThe = "the";
constexpr std::string_view kThePrefix = "the ";
// An article goes with a gender when the phrases of this many words of the gender at
// least have it, and at least kLearnedShare of them.
constexpr int kLearnedPhrases = 20;
constexpr double kLearnedShare = 0.6;

using TextSet = std::unordered_set<std::string_view>;

// The article and the word of `text` when it is an article of `articles` and one word.
std::pair<std::string_view, std::string_view> SplitArticle(std::string_view text,
                                                           const TextSet& articles) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0 || blank + 1 >= text.size()) return {};
  const std::string_view word = text.substr(blank + 1);
  if (word.find(' ') != std::string_view::npos) return {};
  const std::string_view article = text.substr(0, blank);
  return articles.contains(article) ? std::pair(article, word)
                                    : std::pair<std::string_view, std::string_view>();
}

// The texts of one side that are an article and a word, in the order they first come,
// with the places of their pairs.
struct Phrase {
  std::string_view text;
  std::string_view word;
  std::vector<size_t> pairs;
};

// What the pairs say of a word a phrase holds: its meanings; the pairs a phrase is read
// through: of the other language's word those of the first sense of its entry in the
// language-into-English dictionary, of an English word those whose meaning's entry there
// gives it back (the English-into-language dictionaries give senses in no order of use,
// and the ranking orders them as the word's); and of the other language's word its
// gender.
struct Word {
  TextSet meanings;
  uint16_t first_sense = MeaningEvidence::kAbsent;
  std::vector<const ImportedPair*> through;
  Gender gender = Gender::kUnknown;
};

// Collects the phrases of one side: `text_of` gives a pair's text of that side, `split`
// its article and word (an empty word when it is none).
template <typename TextOf, typename Split>
std::vector<Phrase> CollectPhrases(std::span<const ImportedPair> pairs, TextOf text_of,
                                   Split split) {
  std::vector<Phrase> phrases;
  TextMap<size_t> phrase_of;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string_view text = text_of(pairs[i]);
    const std::string_view word = split(text).second;
    if (word.empty()) continue;
    auto [place, created] = phrase_of.try_emplace(std::string(text), phrases.size());
    if (created) phrases.push_back({text, word, {}});
    phrases[place->second].pairs.push_back(i);
  }
  return phrases;
}

// The words the phrases hold, with what the pairs of the side say of them.
TextMap<Word> CollectWords(std::span<const ImportedPair> pairs, const std::vector<Phrase>& phrases,
                           bool english) {
  TextMap<Word> words;
  for (const Phrase& phrase : phrases) words.try_emplace(std::string(phrase.word));
  for (const ImportedPair& pair : pairs) {
    auto entry = words.find(english ? pair.english : pair.other);
    if (entry == words.end()) continue;
    Word& word = entry->second;
    word.meanings.insert(english ? pair.other : pair.english);
    const MeaningEvidence& evidence = *pair.evidence;
    if (word.gender == Gender::kUnknown) word.gender = evidence.other_gender;
    const uint16_t sense = evidence.other_sense;
    if (sense == MeaningEvidence::kAbsent) continue;
    if (english) {
      word.through.push_back(&pair);
      continue;
    }
    if (sense > word.first_sense) continue;
    if (sense < word.first_sense) word.through.clear();
    word.first_sense = sense;
    word.through.push_back(&pair);
  }
  return words;
}

// Adds to `composed` the places of the pairs of `phrase` whose meaning (`meaning_of`) is
// an article and one of the word's meanings (`split` parts it); true when there is one.
template <typename MeaningOf, typename Split>
bool MarkComposed(std::span<const ImportedPair> pairs, const Phrase& phrase, const Word& word,
                  MeaningOf meaning_of, Split split, std::vector<size_t>& composed) {
  bool found = false;
  for (const size_t i : phrase.pairs) {
    const std::string_view meaning = split(meaning_of(pairs[i])).second;
    if (!meaning.empty() && word.meanings.contains(meaning)) {
      composed.push_back(i);
      found = true;
    }
  }
  return found;
}

// The article of each gender, learned from the other language's phrases whose word's
// gender is known; empty where they do not agree enough.
std::array<std::string_view, 5> ArticlesOfGenders(const std::vector<Phrase>& phrases,
                                                  const TextMap<Word>& words,
                                                  const TextSet& articles) {
  std::array<TextMap<int>, 5> counts;
  std::array<int, 5> totals{};
  for (const Phrase& phrase : phrases) {
    const Gender gender = words.find(phrase.word)->second.gender;
    if (gender == Gender::kUnknown) continue;
    const auto g = static_cast<size_t>(gender);
    ++counts[g][std::string(SplitArticle(phrase.text, articles).first)];
    ++totals[g];
  }
  std::array<std::string_view, 5> learned;
  for (size_t g = 0; g < counts.size(); ++g) {
    for (const auto& [article, count] : counts[g]) {
      if (count >= kLearnedPhrases && count >= kLearnedShare * totals[g]) {
        learned[g] = *articles.find(article);
      }
    }
  }
  return learned;
}

// The pair was given as a noun, a verb, an adjective or an adverb on either side:
// FreeDict's «the <v>: zum» («zu dem», to the) is no article.
bool GivenAsContentWord(const MeaningEvidence& evidence) {
  for (const PartOfSpeech part : {PartOfSpeech::kNoun, PartOfSpeech::kVerb,
                                  PartOfSpeech::kAdjective, PartOfSpeech::kAdverb}) {
    const auto bit = static_cast<uint8_t>(1u << static_cast<int>(part));
    if (evidence.english_part == part || evidence.other_part == part ||
        (evidence.english_parts & bit) != 0 || (evidence.other_parts & bit) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

ArticlePhrases FindArticlePhrases(std::span<const ImportedPair> pairs) {
  ArticlePhrases found;
  TextSet articles;
  for (const ImportedPair& pair : pairs) {
    const MeaningEvidence& evidence = *pair.evidence;
    if (pair.english == kThe && evidence.english_sense != MeaningEvidence::kAbsent &&
        evidence.other_sense != MeaningEvidence::kAbsent && !GivenAsContentWord(evidence) &&
        pair.other.find(' ') == std::string_view::npos) {
      articles.insert(pair.other);
    }
  }
  if (articles.empty()) return found;
  auto split_other = [&](std::string_view text) { return SplitArticle(text, articles); };
  const TextSet the = {kThe};
  auto split_english = [&](std::string_view text) { return SplitArticle(text, the); };

  // The other language's phrases: «die Summe» reads «the sum».
  const std::vector<Phrase> phrases = CollectPhrases(
      pairs, [](const ImportedPair& pair) { return pair.other; }, split_other);
  const TextMap<Word> words = CollectWords(pairs, phrases, /*english=*/false);
  for (const Phrase& phrase : phrases) {
    const Word& word = words.find(phrase.word)->second;
    if (word.meanings.empty()) continue;  // not a text of its own
    const bool composed = MarkComposed(
        pairs, phrase, word, [](const ImportedPair& pair) { return pair.english; }, split_english,
        found.composed);
    // Only a noun's: «la mineur» is the note A minor, not «the insignificant».
    if (composed || word.gender == Gender::kUnknown) continue;
    for (const ImportedPair* pair : word.through) {
      if (pair->english.starts_with(kThePrefix)) continue;
      found.added.push_back({std::string(kThePrefix) + std::string(pair->english),
                             std::string(phrase.text), *pair->evidence});
    }
  }

  // English phrases: «the moon» reads «der Mond», with the article of the word's gender.
  const std::array<std::string_view, 5> article_of = ArticlesOfGenders(phrases, words, articles);
  const std::vector<Phrase> english_phrases = CollectPhrases(
      pairs, [](const ImportedPair& pair) { return pair.english; }, split_english);
  const TextMap<Word> english_words = CollectWords(pairs, english_phrases, /*english=*/true);
  // The genders of the words the English phrases are read through.
  TextMap<Gender> genders;
  for (const auto& [text, word] : english_words) {
    for (const ImportedPair* pair : word.through) genders.try_emplace(std::string(pair->other));
  }
  for (const ImportedPair& pair : pairs) {
    auto entry = genders.find(pair.other);
    if (entry != genders.end() && entry->second == Gender::kUnknown) {
      entry->second = pair.evidence->other_gender;
    }
  }
  for (const Phrase& phrase : english_phrases) {
    const Word& word = english_words.find(phrase.word)->second;
    if (word.meanings.empty()) continue;
    if (MarkComposed(
            pairs, phrase, word, [](const ImportedPair& pair) { return pair.other; }, split_other,
            found.composed)) {
      continue;
    }
    for (const ImportedPair* pair : word.through) {
      // The pair's own entry says it best: «Flügel <pl>: wings».
      const Gender gender = pair->evidence->other_gender != Gender::kUnknown
                                ? pair->evidence->other_gender
                                : genders.find(pair->other)->second;
      const std::string_view article = article_of[static_cast<size_t>(gender)];
      if (article.empty() || !split_other(pair->other).second.empty()) continue;
      found.added.push_back({std::string(phrase.text),
                             std::string(article) + " " + std::string(pair->other),
                             *pair->evidence});
    }
  }
  // A pair both sides read as its words is marked once.
  std::sort(found.composed.begin(), found.composed.end());
  found.composed.erase(std::unique(found.composed.begin(), found.composed.end()),
                       found.composed.end());
  return found;
}

}  // namespace corvane
