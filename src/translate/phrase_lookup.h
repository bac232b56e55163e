// Looking a phrase key up in the dictionary: the seek and the exact-match scan,
// optionally remembered for the length of one translation run.
#ifndef CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
#define CORVANE_TRANSLATE_PHRASE_LOOKUP_H_

#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary_rows.h"
#include "dictionary/entry_codec.h"
#include "languages/language_catalogue.h"

namespace corvane {

// What the dictionary holds for one phrase key, decoded, before any case is applied.
struct PhraseMeanings {
  bool found = false;
  std::string meaning;                    // target text of the matching row
  std::vector<std::string> alternatives;  // target texts of the rows after it with the same key
};

// Which languages a look-up works on; the fields it reads follow from the source.
struct LookupSides {
  LanguageId source_language = kEnglish;
  LanguageId target_language = kGerman;
  bool collect_alternatives = false;
};

enum class LookupMode {
  kPlain,  // every look-up seeks the dictionary
  // The same answers with fewer reads: look-ups are remembered, a key is settled by
  // its seek alone (rows lie in byte order of their stored forms), its meanings are
  // read by the bookmarks that seek gave, and longer phrases are skipped when no
  // stored text begins with the phrase so far and a blank.
  kFast,
};

class PhraseLookup {
 public:
  // `rows` must follow the index of the source side's field and stay unchanged while
  // this object lives (a fast look-up remembers what it found).
  PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode);

  // The meanings of the folded, plain `key`: seek ">=" with its stored form, then
  // the exact match at that row or among the 10 rows after and the 10 before it, and
  // with Alternative Meaning the rows after the match with the same source text.
  const PhraseMeanings& Find(std::string_view key);

  struct KeyAnswer {
    bool exists = false;    // Find(key).found
    bool may_go_on = true;  // a key of more words that begins with `key` may be found
  };
  // Both answers for `key`, read from the index alone where they can be. `may_go_on` is
  // false only when no stored source text begins with the stored form of `key` and the
  // joint of words (a blank; nothing for a double-byte source); always true on the plain
  // path and for sources whose stored form of a text's start depends on its end.
  KeyAnswer Answer(std::string_view key);

  // What Answer seeks for a key: the stored form of the key and the joint, of which the
  // first `key_size` bytes are the key's (for sources whose stored form of a text's start
  // depends on its end, the key's alone and `key_size` 0). Seeks in the byte order of
  // `longer` go forward through the index.
  struct StoredKey {
    std::string longer;
    size_t key_size = 0;
  };
  StoredKey StoredFormsOf(std::string_view key);
  // For the fast path, which these two serve.
  // Answer(key), given StoredFormsOf(key), for a caller that asks about each key once:
  // it is not looked for among the remembered ones, and only a key the index holds is
  // remembered (for its meanings).
  KeyAnswer AnswerOnce(std::string_view key, std::string_view longer, size_t key_size);
  // Find(key) for each of `keys`, in the order of their first rows for those the index
  // holds, so that the rows of one page are read one after the other. The meanings stay
  // where they are while this object lives.
  std::vector<const PhraseMeanings*> FindAll(const std::vector<std::string_view>& keys);

  const LookupSides& sides() const { return sides_; }
  LookupMode mode() const { return mode_; }

 private:
  // The seek and the scan exactly as described above.
  PhraseMeanings Search(std::string_view key);
  // The same answer with the seek alone: rows lie in byte order of their stored forms,
  // so a row equal to the stored key, if any, is where the seek stands.
  PhraseMeanings SeekOnly(std::string_view key);
  // The meanings from the row the cursor stands on, which matches `key`, and the
  // rows after it with the same source text.
  PhraseMeanings MatchedRow(std::string_view key);
  // The meanings from the target texts of the rows `bookmarks` (the first the meaning).
  PhraseMeanings MeaningsOfRows(const std::vector<int64_t>& bookmarks);
  // What the index tells about `key` (remembered): both answers of Answer.
  const KeyPresence& Presence(std::string_view key);
  // The probe of the stored forms of a key, as StoredFormsOf gives them.
  KeyPresence ProbeStored(std::string_view longer, size_t key_size);

  // What a run has learnt of one key.
  struct Known {
    bool has_presence = false;
    bool has_meanings = false;
    KeyPresence presence;
    PhraseMeanings meanings;
  };
  // Find(key) with the memo's entry of `key`.
  const PhraseMeanings& MeaningsOf(std::string_view key, Known& known);
  // The memo's entry of `key`, added empty when there is none.
  Known& KnownOf(std::string_view key);

  DictionaryRows& rows_;
  LookupSides sides_;
  std::string_view source_field_;  // "src" or "trg", by the source language
  std::string_view target_field_;
  LookupMode mode_;
  bool prefix_preserving_;
  std::string joint_;   // what joins the words of a phrase key
  std::string joined_;  // room for a key and the joint
  PhraseMeanings last_;
  // The memo's keys and nodes come from one arena, released with it at once: a run
  // remembers thousands of keys and would otherwise allocate and free each.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };
  template <typename Value>
  using Memo = std::pmr::unordered_map<std::pmr::string, Value, KeyHash, KeyEqual>;
  std::pmr::monotonic_buffer_resource arena_;
  Memo<Known> known_{&arena_};
};

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
