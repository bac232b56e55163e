// Looking a phrase key up in the dictionary: the seek and the exact-match scan,
// optionally remembered for the length of one translation run.
#ifndef CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
#define CORVANE_TRANSLATE_PHRASE_LOOKUP_H_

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
  kFast,   // look-ups are remembered; longer phrases are skipped when none can exist
};

class PhraseLookup {
 public:
  // `rows` must follow the index on `sides.source_field` and stay unchanged while
  // this object lives (a fast look-up remembers what it found).
  PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode);

  // The meanings of the folded, plain `key`: seek ">=" with its stored form, then
  // the exact match at that row or among the 10 rows after and the 10 before it.
  const PhraseMeanings& Find(const std::string& key);

  // False only when no stored source text starts with the stored form of `prefix`,
  // so that no key beginning with `prefix` can be found. Always true on the plain
  // path and for sources whose stored form of a text's start depends on its end.
  bool MayExist(const std::string& prefix);

  const LookupSides& sides() const { return sides_; }
  LookupMode mode() const { return mode_; }

 private:
  PhraseMeanings Search(const std::string& key);
  bool AnyStartsWith(const std::string& prefix);

  DictionaryRows& rows_;
  LookupSides sides_;
  LookupMode mode_;
  bool prefix_preserving_;
  PhraseMeanings last_;
  std::unordered_map<std::string, PhraseMeanings> found_;
  std::unordered_map<std::string, bool> prefixes_;
};

// True when the stored form of a text of `language` begins with the stored form of
// each of its beginnings (every language but Arabic, Farsi and Hebrew, whose text is
// reordered or shaped before it is stored).
bool StoredFormKeepsPrefixes(LanguageId language);

}  // namespace corvane

#endif  // CORVANE_TRANSLATE_PHRASE_LOOKUP_H_
