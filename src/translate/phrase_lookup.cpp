#include "translate/phrase_lookup.h"

#include <tuple>
#include <utility>

#include "dictionary/entry_codec.h"
#include "translate/segmentation.h"

namespace corvane {

namespace {

// How many rows after and before the seek position are compared with the key.
constexpr int kScanRows = 10;

}  // namespace

PhraseLookup::PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode)
    : rows_(rows),
      sides_(std::move(sides)),
      mode_(mode),
      prefix_preserving_(StoredFormKeepsPrefixes(sides_.source_language)),
      joint_(IsDoubleByteLanguage(sides_.source_language) ? "" : " ") {}

PhraseLookup::Known& PhraseLookup::KnownOf(const std::string& key) {
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  return known_
      .emplace(std::piecewise_construct, std::forward_as_tuple(std::string_view(key)),
               std::forward_as_tuple())
      .first->second;
}

const PhraseMeanings& PhraseLookup::Find(const std::string& key) {
  if (mode_ == LookupMode::kPlain) {
    last_ = Search(key);
    return last_;
  }
  Known& known = KnownOf(key);
  if (known.has_meanings) return known.meanings;
  known.has_meanings = true;
  if (!known.has_presence) {
    known.meanings = SeekOnly(key);
  } else if (known.presence.equal) {
    // The rows the index gave for the key are read by bookmark, without a seek. With
    // alternatives they must be all of them, and their texts must differ from those of
    // other keys, as stored forms that keep prefixes do (Arabic ones may not).
    const KeyPresence& presence = known.presence;
    const bool rows_settle =
        sides_.collect_alternatives ? presence.all_rows && prefix_preserving_ : true;
    known.meanings = rows_settle ? MeaningsOfRows(presence.rows) : SeekOnly(key);
  }
  return known.meanings;
}

PhraseLookup::KeyAnswer PhraseLookup::Answer(const std::string& key) {
  if (mode_ == LookupMode::kPlain) return KeyAnswer{Find(key).found, true};
  const KeyPresence& presence = Presence(key);
  return KeyAnswer{presence.equal, presence.begins};
}

const KeyPresence& PhraseLookup::Presence(const std::string& key) {
  Known& known = KnownOf(key);
  if (known.has_presence) return known.presence;
  known.has_presence = true;
  if (prefix_preserving_) {
    // The stored form of a text's beginning is the beginning of its stored form (code for
    // code, as long), and rows lie in byte order of their stored forms: the first text
    // from the stored key and joint on tells whether any text begins so.
    joined_.assign(key);
    joined_ += joint_;
    const std::string stored_longer = EncodeEntry(joined_, sides_.source_language);
    const std::string_view stored(stored_longer.data(), key.size());
    known.presence = rows_.Probe(stored, stored_longer, sides_.source_field);
  } else {
    const std::string stored = EncodeEntry(key, sides_.source_language);
    known.presence = rows_.Probe(stored, stored, sides_.source_field);
    known.presence.begins = true;
  }
  return known.presence;
}

PhraseMeanings PhraseLookup::MeaningsOfRows(const std::vector<int64_t>& bookmarks) {
  PhraseMeanings result;
  result.found = true;
  const std::string_view field = sides_.target_field;
  result.meaning = DecodeEntry(rows_.TextOf(bookmarks.front(), field), sides_.target_language);
  if (sides_.collect_alternatives) {
    for (size_t i = 1; i < bookmarks.size(); ++i) {
      result.alternatives.push_back(
          DecodeEntry(rows_.TextOf(bookmarks[i], field), sides_.target_language));
    }
  }
  return result;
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
