#include "translate/phrase_plan.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <queue>
#include <utility>

#include "translate/document_translation.h"
#include "translate/segmentation.h"

namespace corvane {

namespace {

// How much of a text is planned: more than the output limit lets through. With
// alternatives a translation is many times longer than its text, and the plan stops
// sooner.
constexpr size_t kPlannedText = 2 * kOutputLimit;
constexpr size_t kPlannedTextWithAlternatives = kOutputLimit / 4;
constexpr uint32_t kNone = 0xFFFFFFFF;

// A phrase of the text: one of its folded words, or a phrase one word longer than another.
// Its texts lie in the plan's arenas.
struct Phrase {
  uint32_t key_begin = 0;
  uint32_t key_size = 0;
  uint32_t stored_begin = 0;  // StoredFormsOf(key): the longer form, and the key's size in it
  uint32_t stored_size = 0;
  uint32_t stored_key_size = 0;
  uint32_t first_start = kNone;  // the list of the text's words where it stands
  uint8_t words = 0;
};

// Ids by hash, in one array (no allocation per entry); `same(id)` settles a shared hash.
class IdTable {
 public:
  // Room for about `expected` ids before the table grows.
  explicit IdTable(size_t expected) {
    size_t size = 64;
    while (size < 2 * expected) size *= 2;
    hashes_.assign(size, 0);
    ids_.assign(size, kNone);
  }

  template <typename Same>
  uint32_t Intern(uint64_t hash, uint32_t new_id, const Same& same, bool& added) {
    if (2 * (used_ + 1) > ids_.size()) Grow();
    const size_t mask = ids_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      if (ids_[i] == kNone) {
        ids_[i] = new_id;
        hashes_[i] = hash;
        ++used_;
        added = true;
        return new_id;
      }
      if (hashes_[i] == hash && same(ids_[i])) {
        added = false;
        return ids_[i];
      }
    }
  }

 private:
  void Grow() {
    std::vector<uint64_t> hashes = std::move(hashes_);
    std::vector<uint32_t> ids = std::move(ids_);
    const size_t size = 2 * ids.size();
    hashes_.assign(size, 0);
    ids_.assign(size, kNone);
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == kNone) continue;
      for (size_t j = hashes[i] & (size - 1);; j = (j + 1) & (size - 1)) {
        if (ids_[j] != kNone) continue;
        ids_[j] = ids[i];
        hashes_[j] = hashes[i];
        break;
      }
    }
  }

  std::vector<uint64_t> hashes_;
  std::vector<uint32_t> ids_;
  size_t used_ = 0;
};

// The work of one plan: the text's words, then its phrases as they are asked about.
class Planner {
 public:
  Planner(const LanguageDirection& direction, PhraseLookup& lookup)
      : source_text_(direction.source),
        double_byte_(IsDoubleByteLanguage(direction.source.language)),
        joint_(PhraseJoint(direction.source.language)),
        lookup_(lookup) {}

  // Cuts `state.source_text` into sentences and words as the translation will, calling
  // `sentence_read` with the state and the number of the sentence's first word once the
  // sentence's words are in the state's word table. Gives the number of words read.
  size_t ReadText(TranslationState& state,
                  const std::function<void(const TranslationState&, uint32_t)>& sentence_read) {
    // Words are some six characters long, and a text's distinct ones far fewer.
    IdTable forms(state.source_text.size() / 16);
    state.scan_position = 1;
    state.source_end = static_cast<int32_t>(state.source_text.size()) + 1;
    while (!NextSentence(state)) {
      ReadSentenceWords(state, source_text_, double_byte_);
      sentence_read(state, static_cast<uint32_t>(word_forms_.size()));
      for (int i = 1; i <= state.word_count; ++i) {
        const WordEntry& entry = state.word_table[static_cast<size_t>(i)];
        const std::string_view lower = entry.lower;
        bool added = false;
        const uint32_t form = forms.Intern(
            std::hash<std::string_view>()(lower), static_cast<uint32_t>(phrases_.size()),
            [&](uint32_t id) { return KeyOf(phrases_[id]) == lower; }, added);
        if (added) {
          Phrase& word = phrases_.emplace_back();
          word.key_begin = static_cast<uint32_t>(keys_.size());
          word.key_size = static_cast<uint32_t>(lower.size());
          word.words = 1;
          keys_ += lower;
        }
        AddStart(phrases_[form], static_cast<uint32_t>(word_forms_.size()));
        word_forms_.push_back(form);
        stops_.push_back(HasNonBlank(entry.trail) ? 1 : 0);
      }
      // No phrase goes on past the sentence's end either.
      if (state.word_count > 0) stops_.back() = 1;
    }
    return word_forms_.size();
  }

  // Asks about every phrase a translation would try, in the order of the stored forms, and
  // sets `found` of each of the words read (`words` as many).
  void Sweep(std::vector<PhrasePlan::Word>& words);

  // After the sweep, of a word where a phrase was found: the longest phrase found there
  // and its key.
  uint32_t LongestId(uint32_t word) const { return longest_[word]; }
  std::string_view LongestKey(uint32_t word) const { return KeyOf(phrases_[longest_[word]]); }
  size_t PhraseCount() const { return phrases_.size(); }

 private:
  std::string_view KeyOf(const Phrase& phrase) const {
    return std::string_view(keys_).substr(phrase.key_begin, phrase.key_size);
  }
  std::string_view StoredOf(const Phrase& phrase) const {
    return std::string_view(stored_).substr(phrase.stored_begin, phrase.stored_size);
  }
  void AddStart(Phrase& phrase, uint32_t word) {
    link_word_.push_back(word);
    link_next_.push_back(phrase.first_start);
    phrase.first_start = static_cast<uint32_t>(link_word_.size() - 1);
  }
  // Encodes the phrase's key for the sweep; gives `id`.
  uint32_t Store(uint32_t id) {
    Phrase& phrase = phrases_[id];
    const PhraseLookup::StoredKey forms = lookup_.StoredFormsOf(KeyOf(phrase));
    phrase.stored_begin = static_cast<uint32_t>(stored_.size());
    phrase.stored_size = static_cast<uint32_t>(forms.longer.size());
    phrase.stored_key_size = static_cast<uint32_t>(forms.key_size);
    stored_ += forms.longer;
    return id;
  }
  // The phrase `id` one word longer, by the folded form `next` of that word.
  uint32_t Grow(uint32_t id, uint32_t next) {
    const auto grown_id = static_cast<uint32_t>(phrases_.size());
    const Phrase phrase = phrases_[id];
    Phrase& grown = phrases_.emplace_back();
    grown.key_begin = static_cast<uint32_t>(keys_.size());
    grown.key_size =
        phrase.key_size + static_cast<uint32_t>(joint_.size()) + phrases_[next].key_size;
    grown.words = static_cast<uint8_t>(phrase.words + 1);
    // The key of the phrase, the joint and the word, from the keys themselves.
    keys_.reserve(keys_.size() + grown.key_size);
    keys_.append(keys_, phrase.key_begin, phrase.key_size);
    keys_ += joint_;
    keys_.append(keys_, phrases_[next].key_begin, phrases_[next].key_size);
    return grown_id;
  }
  // The phrase `a` comes after `b` in the sweep.
  bool Later(uint32_t a, uint32_t b) const { return StoredOf(phrases_[a]) > StoredOf(phrases_[b]); }

  const TextLanguage source_text_;
  const bool double_byte_;
  const std::string_view joint_;
  PhraseLookup& lookup_;
  std::vector<Phrase> phrases_;  // the folded forms of the words first
  std::string keys_;             // the phrases' keys, one after the other
  std::string stored_;           // and their stored forms
  // The lists of words where each phrase stands: a word of the text, the next entry.
  std::vector<uint32_t> link_word_;
  std::vector<uint32_t> link_next_;
  std::vector<uint32_t> word_forms_;  // the folded form of each word of the text
  // 1: a phrase does not go on past the word (punctuation after it, or its sentence ends).
  std::vector<uint8_t> stops_;
  std::vector<uint32_t> longest_;  // the longest phrase found at each word
};

void Planner::Sweep(std::vector<PhrasePlan::Word>& words) {
  // A phrase of k + 1 words is asked about only where the phrase of its first k words may
  // go on, and its stored form sorts after that one's, so it can join the sweep ahead of
  // it: the words are sorted once, and the longer phrases wait in a queue, which stays
  // short, for each is asked about soon after the phrase it grew from.
  const size_t form_count = phrases_.size();
  std::vector<uint32_t> forms;
  forms.reserve(form_count);
  for (uint32_t id = 0; id < form_count; ++id) forms.push_back(Store(id));
  auto later = [this](uint32_t a, uint32_t b) { return Later(a, b); };
  std::sort(forms.begin(), forms.end(), [&later](uint32_t a, uint32_t b) { return later(b, a); });
  std::priority_queue<uint32_t, std::vector<uint32_t>, decltype(later)> queue(later);
  // A phrase's longer phrases are all made while it is asked about: by the folded form of
  // the next word, the phrase one word longer, and the phrase it was made for.
  std::vector<uint32_t> grown_into(form_count, kNone);
  std::vector<uint32_t> grown_from(form_count, kNone);
  longest_.assign(word_forms_.size(), kNone);
  for (size_t next_form = 0; next_form < form_count || !queue.empty();) {
    uint32_t id = 0;
    if (queue.empty() || (next_form < form_count && !later(forms[next_form], queue.top()))) {
      id = forms[next_form++];
    } else {
      id = queue.top();
      queue.pop();
    }
    const Phrase phrase = phrases_[id];
    const PhraseLookup::KeyAnswer answer =
        lookup_.AnswerOnce(KeyOf(phrase), StoredOf(phrase), phrase.stored_key_size);
    const int k = phrase.words;
    for (uint32_t link = phrase.first_start; link != kNone; link = link_next_[link]) {
      const uint32_t start = link_word_[link];
      if (answer.exists) {
        words[start].found |= uint32_t{1} << (k - 1);
        longest_[start] = id;
      }
      const uint32_t last = start + static_cast<uint32_t>(k) - 1;
      if (!answer.may_go_on || stops_[last] != 0 || k >= kMaxPhraseWords) {
        continue;
      }
      const uint32_t next = word_forms_[last + 1];
      if (grown_from[next] != id) {
        grown_from[next] = id;
        grown_into[next] = Grow(id, next);
        queue.push(Store(grown_into[next]));
      }
      AddStart(phrases_[grown_into[next]], start);
    }
  }
}

}  // namespace

PhrasePlan::PhrasePlan(std::string_view source, TranslationState& state,
                       const LanguageDirection& direction, PhraseLookup& lookup) {
  if (lookup.mode() != LookupMode::kFast || source.empty()) return;
  const size_t planned =
      lookup.sides().collect_alternatives ? kPlannedTextWithAlternatives : kPlannedText;
  state.source_text.assign(source.substr(0, std::min(source.size(), planned)));
  Planner planner(direction, lookup);
  const size_t word_count =
      planner.ReadText(state, [this](const TranslationState& read, uint32_t first_word) {
        sentences_.push_back(
            Sentence{read.current_sentence, read.sentence_length, read.word_count, first_word});
      });
  words_.resize(word_count);
  planner.Sweep(words_);

  // The meanings of the phrases the translation takes: the longest found where it stands.
  // Not with alternatives: they are all the rows of a phrase and make the output long,
  // so that the translation often stops at the output limit before the planned part's
  // end; it reads them as it goes.
  if (lookup.sides().collect_alternatives) return;
  std::vector<std::string_view> taken;
  std::vector<uint32_t> place(planner.PhraseCount(), kNone);  // of a phrase in `taken`
  std::vector<uint32_t> taken_of(words_.size(), kNone);       // of the phrase taken at a word
  // No phrase crosses the end of a sentence, so the words can be walked as one run.
  for (uint32_t word = 0; word < words_.size();) {
    if (words_[word].found == 0) {
      ++word;
      continue;
    }
    const uint32_t id = planner.LongestId(word);
    if (place[id] == kNone) {
      place[id] = static_cast<uint32_t>(taken.size());
      taken.push_back(planner.LongestKey(word));
    }
    taken_of[word] = place[id];
    word += static_cast<uint32_t>(std::bit_width(words_[word].found));
  }
  const std::vector<const PhraseMeanings*> meanings = lookup.FindAll(taken);
  for (size_t word = 0; word < words_.size(); ++word) {
    if (taken_of[word] != kNone) words_[word].meanings = meanings[taken_of[word]];
  }
}

const PhrasePlan::Word* PhrasePlan::FoundAt(size_t sentence, const TranslationState& state) const {
  if (sentence >= sentences_.size()) return nullptr;
  const Sentence& planned = sentences_[sentence];
  if (planned.length != state.sentence_length || planned.word_count != state.word_count ||
      planned.text != state.current_sentence || words_.empty()) {
    return nullptr;
  }
  return words_.data() + planned.first_word;
}

}  // namespace corvane
