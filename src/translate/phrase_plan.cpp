#include "translate/phrase_plan.h"

#include <algorithm>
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

// The first eight bytes of a text as one number, zero-filled: most comparisons of stored
// forms are settled by it.
uint64_t HeadOf(std::string_view text) {
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i) {
    head = (head << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
  }
  return head;
}

}  // namespace

PhrasePlan::PhrasePlan(std::string_view source, TranslationState& state,
                       const ProgramState& program, PhraseLookup& lookup) {
  if (lookup.mode() != LookupMode::kFast || source.empty()) return;
  const TextLanguage source_text = SideText(program, 1);
  const bool double_byte = IsDoubleByteLanguage(program.source_language);
  const std::string_view joint = double_byte ? "" : " ";

  std::vector<Phrase> phrases;      // the folded forms of the words first
  std::string keys;                 // the phrases' keys, one after the other
  std::string stored;               // and their stored forms
  std::vector<uint32_t> link_word;  // the lists of starts: a word of the text, the next entry
  std::vector<uint32_t> link_next;
  auto key_of = [&](const Phrase& phrase) {
    return std::string_view(keys).substr(phrase.key_begin, phrase.key_size);
  };
  auto stored_of = [&](const Phrase& phrase) {
    return std::string_view(stored).substr(phrase.stored_begin, phrase.stored_size);
  };
  auto add_start = [&](Phrase& phrase, uint32_t word) {
    link_word.push_back(word);
    link_next.push_back(phrase.first_start);
    phrase.first_start = static_cast<uint32_t>(link_word.size() - 1);
  };
  auto new_phrase = [&](Phrase& phrase) {
    const PhraseLookup::StoredKey forms = lookup.StoredFormsOf(key_of(phrase));
    phrase.stored_begin = static_cast<uint32_t>(stored.size());
    phrase.stored_size = static_cast<uint32_t>(forms.longer.size());
    phrase.stored_key_size = static_cast<uint32_t>(forms.key_size);
    stored += forms.longer;
  };

  // The words of the sentences as the translation reads them.
  std::vector<uint32_t> word_forms;    // the folded form of each word
  std::vector<uint8_t> stops;          // 1: a phrase does not go on past the word
  std::vector<uint32_t> sentence_end;  // for each word, one past the last of its sentence
  const size_t planned =
      lookup.sides().collect_alternatives ? kPlannedTextWithAlternatives : kPlannedText;
  state.source_text.assign(source.substr(0, std::min(source.size(), planned)));
  // Words are some six characters long, and a text's distinct ones far fewer.
  IdTable forms(state.source_text.size() / 16);
  state.scan_position = 1;
  state.source_end = static_cast<int32_t>(state.source_text.size()) + 1;
  while (!NextSentence(state)) {
    ReadSentenceWords(state, source_text, double_byte);
    sentences_.push_back(Sentence{state.current_sentence, state.sentence_length, state.word_count,
                                  static_cast<uint32_t>(word_forms.size())});
    for (int i = 1; i <= state.word_count; ++i) {
      const WordEntry& entry = state.word_table[static_cast<size_t>(i)];
      const std::string_view lower = entry.lower;
      bool added = false;
      const uint32_t form = forms.Intern(
          std::hash<std::string_view>()(lower), static_cast<uint32_t>(phrases.size()),
          [&](uint32_t id) { return key_of(phrases[id]) == lower; }, added);
      if (added) {
        Phrase& word = phrases.emplace_back();
        word.key_begin = static_cast<uint32_t>(keys.size());
        word.key_size = static_cast<uint32_t>(lower.size());
        word.words = 1;
        keys += lower;
      }
      add_start(phrases[form], static_cast<uint32_t>(word_forms.size()));
      word_forms.push_back(form);
      stops.push_back(HasNonBlank(entry.trail) ? 1 : 0);
    }
    sentence_end.resize(word_forms.size(), static_cast<uint32_t>(word_forms.size()));
  }
  words_.resize(word_forms.size());

  // The phrases in the order of their stored forms. A phrase of k + 1 words is asked about
  // only where the phrase of its first k words may go on, and its stored form sorts after
  // that one's, so it joins the queue ahead of the sweep.
  struct Queued {
    uint64_t head;
    uint32_t id;
  };
  auto later = [&](const Queued& a, const Queued& b) {
    if (a.head != b.head) return a.head > b.head;
    return stored_of(phrases[a.id]) > stored_of(phrases[b.id]);
  };
  // The words sorted once; the longer phrases wait in a queue, which stays short: each is
  // asked about soon after the phrase it grew from.
  std::vector<Queued> words;
  words.reserve(phrases.size());
  for (uint32_t id = 0; id < phrases.size(); ++id) {
    new_phrase(phrases[id]);
    words.push_back(Queued{HeadOf(stored_of(phrases[id])), id});
  }
  std::sort(words.begin(), words.end(),
            [&later](const Queued& a, const Queued& b) { return later(b, a); });
  std::priority_queue<Queued, std::vector<Queued>, decltype(later)> queue(later);
  // A phrase's longer phrases are all made while it is asked about: by the folded form of
  // the next word, the phrase one word longer, and the phrase it was made for.
  std::vector<uint32_t> grown_into(words.size(), kNone);
  std::vector<uint32_t> grown_from(words.size(), kNone);
  std::vector<uint32_t> longest(word_forms.size(), kNone);  // the longest phrase found at a word
  for (size_t next_word = 0; next_word < words.size() || !queue.empty();) {
    uint32_t id = 0;
    if (queue.empty() || (next_word < words.size() && !later(words[next_word], queue.top()))) {
      id = words[next_word++].id;
    } else {
      id = queue.top().id;
      queue.pop();
    }
    const Phrase phrase = phrases[id];
    const PhraseLookup::KeyAnswer answer =
        lookup.AnswerOnce(key_of(phrase), stored_of(phrase), phrase.stored_key_size);
    const int k = phrase.words;
    for (uint32_t link = phrase.first_start; link != kNone; link = link_next[link]) {
      const uint32_t start = link_word[link];
      if (answer.exists) {
        words_[start].found |= uint32_t{1} << (k - 1);
        longest[start] = id;
      }
      const uint32_t last = start + static_cast<uint32_t>(k) - 1;
      if (!answer.may_go_on || stops[last] != 0 || last + 1 >= sentence_end[start] ||
          k >= kMaxPhraseWords) {
        continue;
      }
      const uint32_t next = word_forms[last + 1];
      if (grown_from[next] != id) {
        grown_from[next] = id;
        grown_into[next] = static_cast<uint32_t>(phrases.size());
        Phrase& grown = phrases.emplace_back();
        grown.key_begin = static_cast<uint32_t>(keys.size());
        grown.key_size =
            phrase.key_size + static_cast<uint32_t>(joint.size()) + phrases[next].key_size;
        grown.words = static_cast<uint8_t>(k + 1);
        // The key of the phrase, the joint and the word, from the keys themselves.
        keys.reserve(keys.size() + grown.key_size);
        keys.append(keys, phrase.key_begin, phrase.key_size);
        keys += joint;
        keys.append(keys, phrases[next].key_begin, phrases[next].key_size);
        new_phrase(grown);
        queue.push(Queued{HeadOf(stored_of(grown)), grown_into[next]});
      }
      add_start(phrases[grown_into[next]], start);
    }
  }

  // The meanings of the phrases the translation takes: the longest found where it stands.
  // Not with alternatives: they are all the rows of a phrase and make the output long,
  // so that the translation often stops at the output limit before the planned part's
  // end; it reads them as it goes.
  if (lookup.sides().collect_alternatives) return;
  std::vector<std::string_view> taken;
  std::vector<uint32_t> place(phrases.size(), kNone);    // of a phrase in `taken`
  std::vector<uint32_t> taken_of(words_.size(), kNone);  // of the phrase taken at a word
  for (const Sentence& sentence : sentences_) {
    const uint32_t end = sentence.first_word + static_cast<uint32_t>(sentence.word_count);
    for (uint32_t word = sentence.first_word; word < end;) {
      if (words_[word].found == 0) {
        ++word;
        continue;
      }
      const uint32_t id = longest[word];
      if (place[id] == kNone) {
        place[id] = static_cast<uint32_t>(taken.size());
        taken.push_back(key_of(phrases[id]));
      }
      taken_of[word] = place[id];
      word += phrases[id].words;
    }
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
