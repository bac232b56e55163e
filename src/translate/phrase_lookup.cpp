#include "translate/phrase_lookup.h"

#include <utility>

#include "dictionary/entry_codec.h"

namespace corvane {

namespace {

// How many rows after and before the seek position are compared with the key.
constexpr int kScanRows = 10;

// How many rows of one prefix are kept; a prefix with more is looked up key by key.
constexpr size_t kPrefixRows = 64;

}  // namespace

bool StoredFormKeepsPrefixes(LanguageId language) {
  return language != kArabic && language != kFarsi && language != kHebrew;
}

PhraseLookup::PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode)
    : rows_(rows),
      sides_(std::move(sides)),
      mode_(mode),
      prefix_preserving_(StoredFormKeepsPrefixes(sides_.source_language)) {}

const PhraseMeanings& PhraseLookup::Find(const std::string& key, const PrefixRows* within) {
  if (mode_ == LookupMode::kPlain) {
    last_ = Search(key);
    return last_;
  }
  auto it = found_.find(key);
  if (it == found_.end()) {
    PhraseMeanings meanings;
    if (within != nullptr && within->complete && prefix_preserving_) {
      // Every row that could equal the key is among the rows at hand.
      const std::string stored = EncodeEntry(key, sides_.source_language);
      for (size_t i = within->begin; i < within->end; ++i) {
        if ((*within->read)[i] == stored) {
          meanings = SeekOnly(key);
          break;
        }
      }
    } else {
      meanings = SeekOnly(key);
    }
    it = found_.emplace(key, std::move(meanings)).first;
  }
  return it->second;
}

bool PhraseLookup::Exists(const std::string& key, const PrefixRows* within) {
  if (mode_ == LookupMode::kPlain) return Find(key).found;
  if (auto it = found_.find(key); it != found_.end()) return it->second.found;
  auto it = exists_.find(key);
  if (it != exists_.end()) return it->second;
  const std::string stored = EncodeEntry(key, sides_.source_language);
  bool exists = false;
  if (within != nullptr && within->complete && prefix_preserving_) {
    for (size_t i = within->begin; i < within->end && !exists; ++i) {
      exists = (*within->read)[i] == stored;
    }
  } else {
    // The first index text from the stored key on equals it when any row holds it.
    std::vector<std::string> first;
    rows_.ReadSourcesStartingWith(stored, sides_.source_field, 1, first);
    exists = !first.empty() && first.front() == stored;
  }
  exists_.emplace(key, exists);
  return exists;
}

bool PhraseLookup::MayExist(const std::string& prefix) {
  const PrefixRows* rows = Prefix(prefix);
  return rows == nullptr || rows->any;
}

const PrefixRows* PhraseLookup::Prefix(const std::string& prefix, const PrefixRows* within) {
  if (mode_ == LookupMode::kPlain || !prefix_preserving_) return nullptr;
  auto it = prefixes_.find(prefix);
  if (it != prefixes_.end()) return &it->second;

  // The stored form of a text's beginning is the beginning of its stored form, and
  // rows lie in byte order of their stored forms: the rows that begin with the stored
  // prefix follow one another from the seek position on.
  const std::string stored = EncodeEntry(prefix, sides_.source_language);
  PrefixRows entry;
  if (within != nullptr && within->complete) {
    // Texts that begin with the longer prefix lie together among those of the shorter.
    const std::vector<std::string>& read = *within->read;
    size_t i = within->begin;
    while (i < within->end && !read[i].starts_with(stored)) ++i;
    size_t j = i;
    while (j < within->end && read[j].starts_with(stored)) ++j;
    entry.read = within->read;
    entry.begin = i;
    entry.end = j;
    entry.complete = true;
  } else {
    auto read = std::make_shared<std::vector<std::string>>();
    entry.complete = rows_.ReadSourcesStartingWith(stored, sides_.source_field, kPrefixRows, *read);
    if (entry.complete) {
      entry.end = read->size();
      entry.read = std::move(read);
    }
  }
  entry.any = !entry.complete || entry.begin < entry.end;
  return &prefixes_.emplace(prefix, std::move(entry)).first->second;
}

PhraseMeanings PhraseLookup::Search(const std::string& key) {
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
  return matched ? MatchedRow(key) : PhraseMeanings();
}

PhraseMeanings PhraseLookup::SeekOnly(const std::string& key) {
  const std::string stored = EncodeEntry(key, sides_.source_language);
  PhraseMeanings result;
  rows_.VisitFrom(stored, sides_.source_field, sides_.target_field,
                  sides_.collect_alternatives ? 0 : 1,
                  [&](std::string_view source, std::string_view target) {
                    if (!result.found) {
                      if (source != stored) return false;
                      result.found = true;
                      result.meaning = DecodeEntry(target, sides_.target_language);
                      return sides_.collect_alternatives;
                    }
                    if (DecodeEntry(source, sides_.source_language) != key) return false;
                    result.alternatives.push_back(DecodeEntry(target, sides_.target_language));
                    return true;
                  });
  return result;
}

PhraseMeanings PhraseLookup::MatchedRow(const std::string& key) {
  PhraseMeanings result;
  result.found = true;
  result.meaning = DecodeEntry(rows_.Text(sides_.target_field), sides_.target_language);
  if (sides_.collect_alternatives) {
    const std::string_view field = sides_.source_field;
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
