// Looking a phrase key up in the dictionary: the seek and the exact-match scan,
// optionally remembered for the length of one translation run.
#ifndef CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
#define CORVANE_TRANSLATE_PHRASE_LOOKUP_H_

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "languages/language_catalogue.h"
#include "translate/dictionary_rows.h"

namespace corvane {

// What the dictionary holds for one phrase key, decoded, before any case is applied.
struct PhraseMeanings {
  bool found = false;
  std::string meaning;                    // target text of the matching row
  std::vector<std::string> alternatives;  // target texts of the rows after it with the same key
};

// The rows whose stored source text begins with the stored form of one prefix.
struct PrefixRows {
  bool any = false;       // some row begins so
  bool complete = false;  // [begin, end) of `read` holds the stored source texts of all
  // The texts as read for this prefix or a shorter one, in index order.
  std::shared_ptr<const std::vector<std::string>> read;
  size_t begin = 0;
  size_t end = 0;
};

// Which fields and languages a look-up works on.
struct LookupSides {
  LanguageId source_language = kEnglish;
  LanguageId target_language = kGerman;
  std::string source_field = "src";
  std::string target_field = "trg";
  bool collect_alternatives = false;
};

enum class LookupMode {
  kPlain,  // every look-up seeks the dictionary
  // The same answers with fewer reads: look-ups are remembered, a key is settled by
  // its seek alone (rows lie in byte order of their stored forms), and longer phrases
  // are skipped when no stored text begins with the phrase so far.
  kFast,
};

class PhraseLookup {
 public:
  // `rows` must follow the index on `sides.source_field` and stay unchanged while
  // this object lives (a fast look-up remembers what it found).
  PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode);

  // The meanings of the folded, plain `key`: seek ">=" with its stored form, then
  // the exact match at that row or among the 10 rows after and the 10 before it, and
  // with Alternative Meaning the rows after the match with the same source text.
  // `within`, when given, holds all rows that begin with a beginning of `key`; the
  // answer is then taken from them when they settle it.
  const PhraseMeanings& Find(const std::string& key, const PrefixRows* within = nullptr);

  // False only when no stored source text starts with the stored form of `prefix`,
  // so that no key beginning with `prefix` can be found. Always true on the plain
  // path and for sources whose stored form of a text's start depends on its end.
  bool MayExist(const std::string& prefix);

  // Find(key, within).found, read from the index alone where it can be.
  bool Exists(const std::string& key, const PrefixRows* within = nullptr);

  // What the dictionary holds beginning with the stored form of `prefix` (remembered),
  // read from `within` (the complete rows of a beginning of `prefix`) when given.
  // Null on the plain path and for sources whose stored beginnings differ.
  const PrefixRows* Prefix(const std::string& prefix, const PrefixRows* within = nullptr);

  const LookupSides& sides() const { return sides_; }
  LookupMode mode() const { return mode_; }

 private:
  // The seek and the scan exactly as described above.
  PhraseMeanings Search(const std::string& key);
  // The same answer with the seek alone: rows lie in byte order of their stored forms,
  // so a row equal to the stored key, if any, is where the seek stands.
  PhraseMeanings SeekOnly(const std::string& key);
  // The meanings from the row the cursor stands on, which matches `key`, and the
  // rows after it with the same source text.
  PhraseMeanings MatchedRow(const std::string& key);

  DictionaryRows& rows_;
  LookupSides sides_;
  LookupMode mode_;
  bool prefix_preserving_;
  PhraseMeanings last_;
  std::unordered_map<std::string, PhraseMeanings> found_;
  std::unordered_map<std::string, PrefixRows> prefixes_;
  std::unordered_map<std::string, bool> exists_;
};

// True when the stored form of a text of `language` begins with the stored form of
// each of its beginnings (every language but Arabic, Farsi and Hebrew, whose text is
// reordered or shaped before it is stored).
bool StoredFormKeepsPrefixes(LanguageId language);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
