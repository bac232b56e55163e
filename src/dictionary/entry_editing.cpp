#include "dictionary/entry_editing.h"

#include <algorithm>
#include <vector>

#include "dictionary/dictionary_database.h"
#include "dictionary/entry_codec.h"
#include "translate/case_folding.h"
#include "translate/segmentation.h"

namespace corvane {
namespace {

bool IsAddNoBlankLanguage(LanguageId language) {
  return language == kJapanese || language == kChinese || language == kArabic;
}

bool IsChangeNoBlankLanguage(LanguageId language) {
  return language == kJapanese || language == kChinese;
}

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
    unsigned char code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
  });
}

// The checks both dialogs make: empty, too long, a control character.
EntryCheck CheckLengths(const std::string& source, const std::string& target) {
  if (source.empty() || target.empty()) return EntryCheck::kEmpty;
  if (source.size() > kMaxEntryLength || target.size() > kMaxEntryLength) {
    return EntryCheck::kInvalidLength;
  }
  if (HasControlCharacter(source) || HasControlCharacter(target)) {
    return EntryCheck::kControlCharacter;
  }
  return EntryCheck::kPassed;
}

std::string RankField(const ProgramState& state) { return state.source_field + "1"; }

// The two boxes as saving leaves them: blanks taken out of a text whose language
// `no_blanks` says is written without them, the source folded.
void FillBoxes(std::string_view text1, std::string_view text2, const TextLanguage& source,
               const TextLanguage& target, bool (*no_blanks)(LanguageId), std::string& source_box,
               std::string& target_box) {
  source_box = Folded(no_blanks(source.language) ? WithoutBlanks(text1) : text1, source);
  target_box = no_blanks(target.language) ? WithoutBlanks(text2) : std::string(text2);
}

// `outcome` for a store that failed: the message shown, the dialog left open.
SaveOutcome Failed(SaveOutcome outcome, const StoreStatus& status) {
  outcome.message = status.message();
  outcome.dialog_stays_open = true;
  return outcome;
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
  return {};
}

PreparedEntry PrepareNewEntry(std::string_view text1, std::string_view text2,
                              const TextLanguage& source, const TextLanguage& target) {
  PreparedEntry entry;
  FillBoxes(text1, text2, source, target, IsAddNoBlankLanguage, entry.source_box, entry.target_box);
  entry.source = std::string(TrimSpaces(entry.source_box));
  std::string trimmed_target = std::string(TrimSpaces(entry.target_box));
  entry.check = CheckLengths(entry.source, trimmed_target);
  if (entry.check == EntryCheck::kPassed && source.language == kRussian &&
      !InRussianSet(entry.source)) {
    entry.check = EntryCheck::kNotRussianSource;
  }
  if (entry.check == EntryCheck::kPassed && target.language == kRussian &&
      !InRussianSet(trimmed_target)) {
    entry.check = EntryCheck::kNotRussianTarget;
  }
  entry.target = std::string(TrimSpaces(Folded(entry.target_box, target)));
  return entry;
}

SaveOutcome SaveNewEntry(const ProgramState& state, TableCursor& cursor, std::string_view text1,
                         std::string_view text2) {
  PreparedEntry entry = PrepareNewEntry(text1, text2, SideText(state, 1), SideText(state, 2));
  SaveOutcome outcome;
  outcome.source_box = entry.source_box;
  outcome.target_box = entry.target_box;
  outcome.check = entry.check;
  if (entry.check != EntryCheck::kPassed) {
    outcome.message = std::string(EntryCheckMessage(entry.check));
    outcome.dialog_stays_open = true;
    return outcome;
  }
  if (!cursor.database()) return Failed(outcome, StoreStatus::Error("no dictionary is open"));

  const std::string key = EncodeEntry(entry.source, state.source_language);
  const std::string rank_field = RankField(state);
  cursor.SetIndex(state.source_index);
  WriteTransaction transaction(*cursor.database());
  if (!transaction.status()) return Failed(outcome, transaction.status());

  // Every other stored meaning of the text moves one rank down. The rows are collected
  // first: changing a rank moves the row within the index. A row that holds the meaning
  // already (the first one, should there be copies) becomes the preferred one.
  const std::string meaning = EncodeEntry(entry.target, state.target_language);
  std::vector<Bookmark> meanings;
  Bookmark existing = 0;
  for (cursor.Seek(key); cursor.HasRow() && cursor.Text(state.source_field) == key;
       cursor.MoveNext()) {
    if (existing == 0 && cursor.Text(state.target_field) == meaning) {
      existing = cursor.GetBookmark();
    } else {
      meanings.push_back(cursor.GetBookmark());
    }
  }
  if (!cursor.error().ok()) return Failed(outcome, cursor.error());
  auto set_rank = [&](Bookmark row, int64_t rank) {
    if (!cursor.SetBookmark(row) || !cursor.Edit()) {
      return StoreStatus::Error(cursor.database()->FileName() +
                                ": a meaning to renumber could not be read");
    }
    cursor.SetRank(rank_field, rank);
    return cursor.Update();
  };
  int64_t rank = 2;
  for (Bookmark row : meanings) {
    StoreStatus status = set_rank(row, rank++);
    if (!status) return Failed(outcome, status);
  }

  StoreStatus status;
  if (existing != 0) {
    status = set_rank(existing, 1);
  } else {
    cursor.AddNew();
    cursor.SetText(state.source_field, key);
    cursor.SetText(state.target_field, meaning);
    cursor.SetRank(rank_field, 1);
    status = cursor.Update();
  }
  if (status) status = transaction.Commit();
  if (!status) return Failed(outcome, status);

  if (existing != 0) {
    outcome.made_preferred = true;
    outcome.message = std::string(kMeaningMadePreferredMessage);
  }
  outcome.stored = true;
  outcome.show_group = true;
  outcome.look_up_text = entry.source;
  return outcome;
}

SaveOutcome SaveChangedEntry(const ProgramState& state, TableCursor& cursor, Bookmark row,
                             std::string_view text1, std::string_view text2) {
  SaveOutcome outcome;
  const TextLanguage source = SideText(state, 1);
  const TextLanguage target = SideText(state, 2);
  FillBoxes(text1, text2, source, target, IsChangeNoBlankLanguage, outcome.source_box,
            outcome.target_box);
  const std::string new_source = std::string(TrimSpaces(outcome.source_box));
  const std::string new_target = std::string(TrimSpaces(outcome.target_box));
  outcome.check = CheckLengths(new_source, new_target);
  if (outcome.check != EntryCheck::kPassed) {
    outcome.message = std::string(EntryCheckMessage(outcome.check));
    return outcome;  // the dialog closes; nothing is stored
  }
  if (!cursor.database()) return Failed(outcome, StoreStatus::Error("no dictionary is open"));
  cursor.SetIndex(state.source_index);
  if (!cursor.SetBookmark(row) || !cursor.Edit()) {
    return Failed(outcome, StoreStatus::Error(cursor.database()->FileName() +
                                              ": the meaning to change is no longer stored"));
  }
  const std::string old_source =
      DecodeEntry(cursor.Text(state.source_field), state.source_language);
  cursor.SetText(state.source_field, EncodeEntry(new_source, state.source_language));
  cursor.SetText(state.target_field, EncodeEntry(TrimSpaces(Folded(outcome.target_box, target)),
                                                 state.target_language));
  StoreStatus status = cursor.Update();
  if (!status) return Failed(outcome, status);

  outcome.stored = true;
  if (new_source != old_source) {
    outcome.show_group = true;
    outcome.look_up_text = new_source;
  } else {
    outcome.changed_meaning = new_target;
  }
  return outcome;
}

}  // namespace corvane
