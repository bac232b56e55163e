/*
 * Answers whether a phrase key is in the dictionary, whether longer phrases may follow it, and
 * what it means. The plain path seeks anew for each key and keeps only the last result. The fast
 * path fills a memo entry in two steps: a probe of the index records the key's presence and row
 * bookmarks, and the meanings are read later, from those bookmarks where they suffice and by a
 * seek otherwise. Answer or AnswerOnce takes the first step, Find or FindAll the second. The
 * entries are never refreshed, so they hold only while the rows stay unchanged.
 */
#include "translate/phrase_lookup.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "dictionary/direction_fields.h"
#include "dictionary/entry_codec.h"
#include "translate/segmentation.h"

namespace corvane {

namespace {

// How many rows after and before the seek position are compared with the key.
constexpr int kScanRows = 10;

}  // namespace

// The fields are set up from sides_, not from the parameter, which has been moved from by then.
// This relies on sides_ being declared before them in the class.
PhraseLookup::PhraseLookup(DictionaryRows& rows, LookupSides sides, LookupMode mode)
    : rows_(rows),
      sides_(std::move(sides)),
      source_field_(FieldsOf(sides_.source_language).source),
      target_field_(FieldsOf(sides_.source_language).target),
      mode_(mode),
      prefix_preserving_(StoredFormKeepsPrefixes(sides_.source_language)),
      joint_(PhraseJoint(sides_.source_language)) {}

// The lookup takes the view as it is, so a string is built only for a new key. References to
// entries survive later insertions, since a rehash of an unordered_map does not move its nodes;
// FindAll and the references handed out depend on that.
PhraseLookup::Known& PhraseLookup::KnownOf(std::string_view key) {
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  return known_
      .emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple())
      .first->second;
}

const PhraseMeanings& PhraseLookup::Find(std::string_view key) {
  if (mode_ == LookupMode::kPlain) {
    // The returned reference is to last_, so on this path the next Find, or an Answer, which calls
    // Find, overwrites it.
    last_ = Search(key);
    return last_;
  }
  return MeaningsOf(key, KnownOf(key));
}

const PhraseMeanings& PhraseLookup::MeaningsOf(std::string_view key, Known& known) {
  if (known.has_meanings) return known.meanings;
  // Set before the reading, so a key that is not found is remembered as well. A key whose probe
  // found no equal row falls through both branches and keeps the default, found = false, without
  // touching the rows.
  known.has_meanings = true;
  if (!known.has_presence) {
    known.meanings = SeekOnly(key);
  } else if (known.presence.equal) {
    // The rows the index gave for the key are read by bookmark, without a seek. With
    // alternatives they must be all of them, and their texts must differ from those of
    // other keys, as stored forms that keep prefixes do (Arabic ones may not). A key taken
    // as present because the index could not be read comes with no rows.
    const KeyPresence& presence = known.presence;
    const bool rows_settle = !presence.rows.empty() && (!sides_.collect_alternatives ||
                                                        (presence.all_rows && prefix_preserving_));
    known.meanings = rows_settle ? MeaningsOfRows(presence.rows) : SeekOnly(key);
  }
  return known.meanings;
}

PhraseLookup::KeyAnswer PhraseLookup::Answer(std::string_view key) {
  // The plain path learns nothing about longer phrases, so it reports that they may exist and the
  // caller has to try them.
  if (mode_ == LookupMode::kPlain) return KeyAnswer{Find(key).found, true};
  const KeyPresence& presence = Presence(key);
  return KeyAnswer{presence.equal, presence.begins};
}

PhraseLookup::StoredKey PhraseLookup::StoredFormsOf(std::string_view key) {
  if (!prefix_preserving_) return StoredKey{EncodeEntry(key, sides_.source_language), 0};
  // The stored form of a text's beginning is the beginning of its stored form (code for
  // code, as long): one encoding gives both.
  joined_.assign(key);
  // For the key "old house" and a blank as joint, the encoded text is "old house " and key_size is
  // 9: its first 9 bytes are the stored key, all 10 the start that longer phrases share. With an
  // empty joint both are the same.
  joined_ += joint_;
  return StoredKey{EncodeEntry(joined_, sides_.source_language), key.size()};
}

KeyPresence PhraseLookup::ProbeStored(std::string_view longer, size_t key_size) {
  if (!prefix_preserving_) {
    // Here `longer` is the key's own stored form, which cannot serve as a prefix of longer
    // phrases. It fills both arguments, and `begins` is forced to true so that no longer phrase is
    // ruled out.
    KeyPresence presence = rows_.Probe(longer, longer, source_field_);
    presence.begins = true;
    return presence;
  }
  // Rows lie in byte order of their stored forms: the first text from the stored key and
  // joint on tells whether any text begins so.
  return rows_.Probe(longer.substr(0, key_size), longer, source_field_);
}

const KeyPresence& PhraseLookup::Presence(std::string_view key) {
  Known& known = KnownOf(key);
  if (known.has_presence) return known.presence;
  known.has_presence = true;
  const StoredKey stored = StoredFormsOf(key);
  known.presence = ProbeStored(stored.longer, stored.key_size);
  return known.presence;
}

PhraseLookup::KeyAnswer PhraseLookup::AnswerOnce(std::string_view key, std::string_view longer,
                                                 size_t key_size) {
  KeyPresence presence = ProbeStored(longer, key_size);
  // The answer is taken before the presence is moved into the memo. Absent keys leave no entry,
  // which keeps the memo small; a later Find of such a key would seek for it.
  const KeyAnswer answer{presence.equal, presence.begins};
  if (presence.equal) {
    Known& known = KnownOf(key);
    known.has_presence = true;
    known.presence = std::move(presence);
  }
  return answer;
}

std::vector<const PhraseMeanings*> PhraseLookup::FindAll(
    const std::vector<std::string_view>& keys) {
  std::vector<const PhraseMeanings*> meanings(keys.size(), nullptr);
  struct Pending {
    int64_t first_row;
    size_t place;
    Known* known;
  };
  std::vector<Pending> pending;
  pending.reserve(keys.size());
  for (size_t place = 0; place < keys.size(); ++place) {
    Known& known = KnownOf(keys[place]);
    // These need no bookmark order: the meanings are known, the key was never probed, or the probe
    // gave no rows. They are settled at once, and the others wait for the sort.
    if (known.has_meanings || !known.has_presence || known.presence.rows.empty()) {
      meanings[place] = &MeaningsOf(keys[place], known);
    } else {
      pending.push_back(Pending{known.presence.rows.front(), place, &known});
    }
  }
  // Ordered by the bookmark of each key's first row; `place` then puts every result back at its
  // key's position. If a key occurs twice, the second finds the meanings already filled, and both
  // places point to the same entry.
  std::sort(pending.begin(), pending.end(),
            [](const Pending& a, const Pending& b) { return a.first_row < b.first_row; });
  for (const Pending& each : pending) {
    meanings[each.place] = &MeaningsOf(keys[each.place], *each.known);
  }
  return meanings;
}

// `bookmarks` must not be empty, since the first is read unconditionally; MeaningsOf checks this.
// The bookmarks after the first count only when alternatives are collected.
PhraseMeanings PhraseLookup::MeaningsOfRows(const std::vector<int64_t>& bookmarks) {
  PhraseMeanings result;
  result.found = true;
  const std::string_view field = target_field_;
  result.meaning = DecodeEntry(rows_.TextOf(bookmarks.front(), field), sides_.target_language);
  if (sides_.collect_alternatives) {
    for (size_t i = 1; i < bookmarks.size(); ++i) {
      result.alternatives.push_back(
          DecodeEntry(rows_.TextOf(bookmarks[i], field), sides_.target_language));
    }
  }
  return result;
}

PhraseMeanings PhraseLookup::Search(std::string_view key) {
  const std::string stored = EncodeEntry(key, sides_.source_language);
  const std::string_view field = source_field_;
  // Compares stored bytes, not decoded text, so only a row with the key's exact stored form counts
  // as the match.
  auto current_matches = [&] { return rows_.HasRow() && rows_.Text(field) == stored; };

  rows_.Seek(stored);
  // No row is at or after the key, so the last row is the nearest one to compare. In an empty
  // dictionary there is still no row after this, and the scan below is skipped.
  if (rows_.NoMatch()) rows_.MoveLast();

  bool matched = current_matches();
  if (!matched && rows_.HasRow()) {
    const int64_t mark = rows_.Bookmark();
    bool ran_past_end = false;
    for (int i = 0; i < kScanRows; ++i) {
      rows_.MoveNext();
      if (rows_.NoMatch()) break;
      // Past the end there is no current row left to compare, and the flag also rules out the scan
      // backwards.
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
      // Back to the row the seek gave, so that the second scan starts just before it and does not
      // go over the rows already compared.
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

PhraseMeanings PhraseLookup::SeekOnly(std::string_view key) {
  const std::string stored = EncodeEntry(key, sides_.source_language);
  PhraseMeanings result;
  // Without alternatives the first row settles the answer, so one is asked for; 0 lets the visit
  // run on until the visitor stops it.
  rows_.VisitFrom(stored, source_field_, target_field_, sides_.collect_alternatives ? 0 : 1,
                  [&](std::string_view source, std::string_view target) {
                    if (!result.found) {
                      // The seek stands on the first row not less than the key. If that row
                      // differs, no row equals the key, and the result stays not found.
                      if (source != stored) return false;
                      result.found = true;
                      result.meaning = DecodeEntry(target, sides_.target_language);
                      return sides_.collect_alternatives;
                    }
                    // Alternatives are compared decoded, unlike the first row, so a row whose
                    // stored form differs but reads as the same key still counts. The first row
                    // that reads otherwise ends the visit.
                    if (DecodeEntry(source, sides_.source_language) != key) return false;
                    result.alternatives.push_back(DecodeEntry(target, sides_.target_language));
                    return true;
                  });
  return result;
}

PhraseMeanings PhraseLookup::MatchedRow(std::string_view key) {
  PhraseMeanings result;
  result.found = true;
  // The meaning is decoded before the cursor moves on, because the text of a row is valid only
  // until the next move.
  result.meaning = DecodeEntry(rows_.Text(target_field_), sides_.target_language);
  if (sides_.collect_alternatives) {
    const std::string_view field = source_field_;
    rows_.MoveNext();
    // Rows with the same source text lie next to each other in the index, so the first different
    // one ends the list. The cursor is left there, or past the end.
    while (rows_.HasRow() && DecodeEntry(rows_.Text(field), sides_.source_language) == key) {
      result.alternatives.push_back(DecodeEntry(rows_.Text(target_field_), sides_.target_language));
      rows_.MoveNext();
    }
  }
  return result;
}

}  // namespace corvane
