/*
 * Turns two typed texts into a checked pair and writes that pair to the dictionary table. The
 * prepare functions touch no database: they build both box texts, trim them, run the checks and
 * record the first failure in the returned entry. The store functions check nothing themselves, so
 * a caller must look at that result before passing the prepared texts on. They encode the texts
 * with the direction's languages, since rows are found and compared in stored form, and report
 * failures as a StoreStatus.
 */
#include "dictionary/entry_editing.h"

#include <algorithm>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/direction_fields.h"
#include "dictionary/entry_codec.h"
#include "script/case_folding.h"
#include "script/text_trimming.h"

namespace corvane {
namespace {

bool IsAddNoBlankLanguage(LanguageId language) {
  return language == kJapanese || language == kChinese || language == kArabic;
}

// Unlike when adding, Arabic is not listed, so a changed Arabic text keeps its inner blanks.
bool IsChangeNoBlankLanguage(LanguageId language) {
  return language == kJapanese || language == kChinese;
}

// Drops code 32 wherever it stands, not just at the ends. A tab stays in and is refused later by
// HasControlCharacter.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// Codes 32..63 and 192..255.
bool InRussianSet(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, code 192 would read as -64 and fail the test below without this cast.
    unsigned char code = static_cast<unsigned char>(c);
    return (code >= 32 && code <= 63) || code >= 192;
  });
}

std::string Folded(std::string_view text, const TextLanguage& language) {
  CasePattern pattern;
  return FoldCase(text, pattern, language);
}

// A stored control character would cut a text short where it is shown (NUL), break a
// line in two, or (tab) a row of an export into three fields.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Without the cast, a signed char would make letters from 128 up negative, and they would
    // count as control characters.
    unsigned char code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
  });
}

// The checks both dialogs make: empty, too long, a control character.
EntryCheck CheckLengths(const std::string& source, const std::string& target) {
  if (source.empty() || target.empty()) return EntryCheck::kEmpty;
  // Exactly 50 bytes pass and 51 fail. The importer's PairKey writes the source's length into a
  // single char and relies on this limit.
  if (source.size() > kMaxEntryLength || target.size() > kMaxEntryLength) {
    return EntryCheck::kInvalidLength;
  }
  if (HasControlCharacter(source) || HasControlCharacter(target)) {
    return EntryCheck::kControlCharacter;
  }
  return EntryCheck::kPassed;
}

// The two boxes as saving leaves them: blanks taken out of a text whose language
// `no_blanks` says is written without them, the source folded.
void FillBoxes(std::string_view text1, std::string_view text2, const TextLanguage& source,
               const TextLanguage& target, bool (*no_blanks)(LanguageId), std::string& source_box,
               std::string& target_box) {
  // The conditional gives a string_view, here perhaps of the temporary that WithoutBlanks returns.
  // That temporary lives to the end of the statement, long enough for Folded to build its own
  // string.
  source_box = Folded(no_blanks(source.language) ? WithoutBlanks(text1) : text1, source);
  target_box = no_blanks(target.language) ? WithoutBlanks(text2) : std::string(text2);
}

}  // namespace

std::string_view EntryCheckMessage(EntryCheck check) {
  switch (check) {
    case EntryCheck::kPassed:
      return {};
    case EntryCheck::kEmpty:
      return "Source or Target field is empty.";
    case EntryCheck::kInvalidLength:
      return "Invalid length of Source or Target field.";
    case EntryCheck::kNotRussianSource:
      return "Not Russian symbol in Source Field.";
    case EntryCheck::kNotRussianTarget:
      return "Not Russian symbol in Target Field.";
    case EntryCheck::kControlCharacter:
      return "Source or Target field holds a control character.";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

PreparedEntry PrepareNewEntry(std::string_view text1, std::string_view text2,
                              const TextLanguage& source, const TextLanguage& target) {
  PreparedEntry entry;
  FillBoxes(text1, text2, source, target, IsAddNoBlankLanguage, entry.source_box, entry.target_box);
  entry.source = std::string(TrimSpaces(entry.source_box));
  std::string trimmed_target = std::string(TrimSpaces(entry.target_box));
  entry.check = CheckLengths(entry.source, trimmed_target);
  // Each Russian test runs only while the check still stands at kPassed, so the first failure
  // found is the one reported.
  if (entry.check == EntryCheck::kPassed && source.language == kRussian &&
      !InRussianSet(entry.source)) {
    entry.check = EntryCheck::kNotRussianSource;
  }
  if (entry.check == EntryCheck::kPassed && target.language == kRussian &&
      !InRussianSet(trimmed_target)) {
    entry.check = EntryCheck::kNotRussianTarget;
  }
  // Folded only now, so the checks above saw the target as typed. It is filled in even when a
  // check failed.
  entry.target = std::string(TrimSpaces(Folded(entry.target_box, target)));
  return entry;
}

PreparedEntry PrepareChangedEntry(std::string_view text1, std::string_view text2,
                                  const TextLanguage& source, const TextLanguage& target) {
  PreparedEntry entry;
  FillBoxes(text1, text2, source, target, IsChangeNoBlankLanguage, entry.source_box,
            entry.target_box);
  entry.source = std::string(TrimSpaces(entry.source_box));
  // Control characters are refused here too, but the Russian set is not tested, so neither of its
  // two failures can come from this function.
  entry.check = CheckLengths(entry.source, std::string(TrimSpaces(entry.target_box)));
  entry.target = std::string(TrimSpaces(Folded(entry.target_box, target)));
  return entry;
}

StoreStatus StoreNewMeaning(const LanguageDirection& direction, TableCursor& cursor,
                            std::string_view source, std::string_view target,
                            bool& made_preferred) {
  made_preferred = false;
  if (!cursor.database()) return StoreStatus::Error("no dictionary is open");
  const DirectionFields fields = FieldsOf(direction.source.language);
  const std::string key = EncodeEntry(source, direction.source.language);
  cursor.SetIndex(fields.source_index);
  // Opened before the rows are read, so that the ranks are worked out and written under one
  // transaction. Every return before Commit leaves the changes uncommitted.
  WriteTransaction transaction(*cursor.database());
  if (!transaction.status()) return transaction.status();

  // Every other stored meaning of the text moves one rank down. The rows are collected
  // first: changing a rank moves the row within the index. A row that holds the meaning
  // already (the first one, should there be copies) becomes the preferred one.
  const std::string meaning = EncodeEntry(target, direction.target.language);
  std::vector<Bookmark> meanings;
  Bookmark existing = 0;
  StoreStatus read = cursor.Seek(key);
  // Seek may land on a later text when the key is not stored, so the comparison both rejects that
  // case and ends the walk.
  while (read && cursor.HasRow() && cursor.Text(fields.source) == key) {
    read = cursor.LoadRow();  // the target lies outside the index
    if (!read) break;
    // Bookmark 0 stands for "not found yet". Further copies of the meaning fall to the other
    // branch and are renumbered like the rest.
    if (existing == 0 && cursor.Text(fields.target) == meaning) {
      existing = cursor.GetBookmark();
    } else {
      meanings.push_back(cursor.GetBookmark());
    }
    read = cursor.MoveNext();
  }
  if (!read) return read;
  auto set_rank = [&](Bookmark row, int64_t rank) {
    StoreStatus status = cursor.SetBookmark(row);
    // SetBookmark can succeed and still leave the cursor on no row, which must count as a failure
    // before Edit.
    if (status && !cursor.HasRow()) {
      status = StoreStatus::Error(cursor.database()->FileName() +
                                  ": a meaning to renumber could not be read");
    }
    if (status) status = cursor.Edit();
    if (!status) return status;
    cursor.SetRank(fields.source_rank, rank);
    return cursor.Update();
  };
  // With A, B, C stored in that order, adding D gives A 2, B 3, C 4 and D 1; adding C again gives
  // A 2, B 3 and C 1.
  int64_t rank = 2;
  for (Bookmark row : meanings) {
    StoreStatus status = set_rank(row, rank++);
    if (!status) return status;
  }

  StoreStatus status;
  if (existing != 0) {
    status = set_rank(existing, 1);
  } else {
    cursor.AddNew();
    cursor.SetText(fields.source, key);
    cursor.SetText(fields.target, meaning);
    cursor.SetRank(fields.source_rank, 1);
    status = cursor.Update();
  }
  if (status) status = transaction.Commit();
  // Set only after the commit succeeded, so a failure never reports a meaning as moved to the
  // front.
  if (status) made_preferred = existing != 0;
  return status;
}

StoreStatus StoreChangedMeaning(const LanguageDirection& direction, TableCursor& cursor,
                                Bookmark row, std::string_view source, std::string_view target,
                                std::string& old_source) {
  if (!cursor.database()) return StoreStatus::Error("no dictionary is open");
  const DirectionFields fields = FieldsOf(direction.source.language);
  cursor.SetIndex(fields.source_index);
  StoreStatus status = cursor.SetBookmark(row);
  if (status && !cursor.HasRow()) {
    status = StoreStatus::Error(cursor.database()->FileName() +
                                ": the meaning to change is no longer stored");
  }
  if (status) status = cursor.Edit();
  if (!status) return status;
  // Read before SetText replaces the field. It is left untouched if an earlier step fails, but is
  // already set if Update does.
  old_source = DecodeEntry(cursor.Text(fields.source), direction.source.language);
  cursor.SetText(fields.source, EncodeEntry(source, direction.source.language));
  cursor.SetText(fields.target, EncodeEntry(target, direction.target.language));
  return cursor.Update();
}

}  // namespace corvane
