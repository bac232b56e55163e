#include "translate/phrase_lookup.h"

#include <utility>

#include "dictionary/entry_codec.h"

namespace corvane {

namespace {

// How many rows after and before the seek position are compared with the key.
constexpr int kScanRows = 10;

}  // namespace

bool StoredFormKeepsPrefixes(LanguageId language) {
  return language != kArabic && language != kFarsi && language != kHebrew;
}

PhraseLookup::PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode)
    : rows_(rows),
      sides_(std::move(sides)),
      mode_(mode),
      prefix_preserving_(StoredFormKeepsPrefixes(sides_.source_language)) {}

const PhraseMeanings& PhraseLookup::Find(const std::string& key) {
  if (mode_ == LookupMode::kPlain) {
    last_ = Search(key);
    return last_;
  }
  auto it = found_.find(key);
  if (it == found_.end()) it = found_.emplace(key, Search(key)).first;
  return it->second;
}

bool PhraseLookup::MayExist(const std::string& prefix) {
  if (mode_ == LookupMode::kPlain || !prefix_preserving_) return true;
  auto it = prefixes_.find(prefix);
  if (it == prefixes_.end()) it = prefixes_.emplace(prefix, AnyStartsWith(prefix)).first;
  return it->second;
}

bool PhraseLookup::AnyStartsWith(const std::string& prefix) {
  // Rows are in byte order of their stored forms, so the rows that begin with the
  // stored prefix, if any, start at the seek position.
  const std::string stored = EncodeEntry(prefix, sides_.source_language);
  rows_.Seek(stored);
  if (rows_.NoMatch() || !rows_.HasRow()) return false;
  return rows_.Text(sides_.source_field).starts_with(stored);
}

PhraseMeanings PhraseLookup::Search(const std::string& key) {
  PhraseMeanings result;
  const std::string stored = EncodeEntry(key, sides_.source_language);
  const std::string_view field = sides_.source_field;
  auto current_matches = [&] { return rows_.HasRow() && rows_.Text(field) == stored; };

  rows_.Seek(stored);
  if (rows_.NoMatch()) rows_.MoveLast();

  bool matched = current_matches();
  if (!matched && rows_.HasRow()) {
    const int64_t mark = rows_.Bookmark();
    bool ran_past_end = false;
    for (int i = 0; i < kScanRows; ++i) {
      rows_.MoveNext();
      if (rows_.NoMatch()) break;
      if (rows_.Eof()) {
        ran_past_end = true;
        break;
      }
      if (current_matches()) {
        matched = true;
        break;
      }
    }
    if (!matched && !ran_past_end) {
      rows_.SetBookmark(mark);
      for (int i = 0; i < kScanRows; ++i) {
        rows_.MovePrevious();
        if (rows_.NoMatch() || rows_.Bof()) break;
        if (current_matches()) {
          matched = true;
          break;
        }
      }
    }
  }
  if (!matched) return result;

  result.found = true;
  result.meaning = DecodeEntry(rows_.Text(sides_.target_field), sides_.target_language);
  if (sides_.collect_alternatives) {
    rows_.MoveNext();
    while (rows_.HasRow() && DecodeEntry(rows_.Text(field), sides_.source_language) == key) {
      result.alternatives.push_back(
          DecodeEntry(rows_.Text(sides_.target_field), sides_.target_language));
      rows_.MoveNext();
    }
  }
  return result;
}

}  // namespace corvane
