/*
 * Finds the dictionary files in a folder, opens the one that fits the language pair and keeps the
 * menu selection in step with it. FindDictionaries lists and checks the files, settles the pair
 * and tries to open a dictionary until one works. SelectLanguage later changes the pair and goes
 * back to the former one on failure. Both open through OpenDictionary, which reuses the database
 * and cursor objects in the program state and sets the index for the direction. The code relies on
 * one side of the pair being English, so the other side alone identifies the dictionary.
 */
#include "app/dictionary_discovery.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

#include "dictionary/dictionary_database.h"
#include "dictionary/table_cursor.h"

namespace corvane {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithDicIgnoringCase(std::string_view name) {
  // Shorter names must leave here: the subtraction below would wrap round and substr would throw.
  if (name.size() < 4) return false;
  std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && LowerAscii(tail[1]) == 'd' && LowerAscii(tail[2]) == 'i' &&
         LowerAscii(tail[3]) == 'c';
}

// Name order with letter case ignored; names that differ only in case by their bytes.
bool NameLess(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = LowerAscii(a[i]);
    char y = LowerAscii(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  // One name is the beginning of the other, so the shorter comes first. Names of equal length that
  // differ in case alone go on to the byte comparison, which keeps the order the same on every
  // run.
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// The LanguageId whose file is `name` exactly ("engger.dic" -> 2); 0 for none.
LanguageId LanguageOfFileName(std::string_view name) {
  // The case must match here, unlike in the first filter: "engger.DIC" passes that one, gets 0
  // here and is left out of the list.
  if (!name.ends_with(".dic")) return 0;
  return LanguageOfFileCode(name.substr(0, name.size() - 4));
}

int FirstItemOf(const DictionarySelection& selection, LanguageId language) {
  for (int k = 0; k < DictionaryCount(selection); ++k) {
    if (selection.dictionary_list[k].language_id == language) return k;
  }
  return -1;
}

// Replaces the side that is not English and so keeps the direction: German to English becomes
// Russian to English, and English to German becomes English to Russian.
void SetOtherLanguage(ProgramState& state, LanguageId other) {
  if (state.source_language == kEnglish) {
    state.target_language = other;
  } else {
    state.source_language = other;
  }
}

}  // namespace

StoreResult<std::vector<DictionaryListEntry>> ListDictionaryFiles(
    const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return {{}, StoreStatus::Error(folder.string() + ": cannot be read: " + ec.message())};
  for (const auto& file : it) {
    std::string name = file.path().filename().string();
    if (!EndsWithDicIgnoringCase(name)) continue;
    std::error_code type_error;
    if (!file.is_regular_file(type_error)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameLess);

  std::vector<DictionaryListEntry> entries;
  for (std::string& name : names) {
    // Must be worked out before the next line moves the name away.
    LanguageId language = LanguageOfFileName(name);
    if (language != 0) entries.push_back({std::move(name), language});
  }
  return {std::move(entries), StoreStatus()};
}

void SetFieldNames(ProgramState& state) {
  // Before the first dictionary is opened there is no table; OpenDictionary calls this again once
  // there is one.
  if (state.table) state.table->SetIndex(FieldsOf(state).source_index);
}

StoreStatus OpenDictionary(const std::filesystem::path& folder, const DictionaryListEntry& entry,
                           ProgramState& state) {
  if (!state.database) state.database = std::make_shared<DictionaryDatabase>();
  StoreStatus status = state.database->Open(folder / entry.file_name);
  if (!status) return status;
  // Recorded after a successful open, so a failure leaves the former file name in place for the
  // caller.
  state.dictionary_file = entry.file_name;
  if (!state.table) state.table = std::make_shared<TableCursor>();
  if (state.table->database() != state.database) state.table->Attach(state.database);
  SetFieldNames(state);
  return status;
}

DiscoveryOutcome FindDictionaries(const std::filesystem::path& folder, ProgramState& state,
                                  DictionarySelection& selection) {
  // Clears what an earlier search left, including the check mark, which goes back to -1.
  selection = DictionarySelection{};
  DiscoveryOutcome outcome;
  StoreResult<std::vector<DictionaryListEntry>> found = ListDictionaryFiles(folder);
  if (!found.status) outcome.problems.push_back(std::move(found.status));

  // Each name equals one pair's file name, so every dictionary gets a menu item.
  for (DictionaryListEntry& entry : found.value) {
    StoreStatus usable = CheckDictionaryFile(folder / entry.file_name);
    if (!usable) {
      outcome.problems.push_back(std::move(usable));
      continue;
    }
    selection.dictionary_list.push_back(std::move(entry));
  }

  // The menu to choose the interface language is hidden, so the interface is English.
  state.interface_language = 1;

  // Exactly one side must be English; a pair with neither is taken as English into
  // the language.
  if (state.source_language != kEnglish && state.target_language != kEnglish) {
    // The target is kept: German to French becomes English to French.
    state.source_language = kEnglish;
  }

  // Each pass either returns with an open dictionary or removes one entry, so the loop ends. If
  // the pair's language has no entry, the first in name order is used: with just engger.dic
  // present, Russian to English becomes German to English.
  while (DictionaryCount(selection) > 0) {
    if (FirstItemOf(selection, OtherLanguage(state)) < 0) {
      SetOtherLanguage(state, selection.dictionary_list[0].language_id);
    }
    int item = FirstItemOf(selection, OtherLanguage(state));
    StoreStatus status = OpenDictionary(folder, selection.dictionary_list[item], state);
    if (status) {
      // Filled once the failed entries are gone, so menu item k and list entry k are the same
      // language and `item` can serve as the check mark.
      for (const DictionaryListEntry& entry : selection.dictionary_list) {
        selection.menu_languages.push_back(entry.language_id);
      }
      selection.checked_item = item;
      outcome.found = true;
      return outcome;
    }
    // It passed the check but cannot be opened for writing: report it, use another.
    outcome.problems.push_back(std::move(status));
    selection.dictionary_list.erase(selection.dictionary_list.begin() + item);
  }
  outcome.exit_message = kNoDictionaryMessage;
  return outcome;
}

StoreStatus SelectLanguage(const std::filesystem::path& folder, int item, ProgramState& state,
                           DictionarySelection& selection) {
  // Comes before the range check, so with nothing checked (-1) an item of -1 also returns Ok and
  // changes nothing.
  if (item == selection.checked_item) return StoreStatus::Ok();
  if (item < 0 || item >= static_cast<int>(selection.menu_languages.size())) {
    return StoreStatus::Error("no such language in the menu");
  }
  LanguageId language = selection.menu_languages[item];
  int entry = FirstItemOf(selection, language);
  if (entry < 0) return StoreStatus::Error("no dictionary for the language");
  const std::string& file_name = selection.dictionary_list[entry].file_name;

  // Check before closing the current dictionary, so a bad file leaves it in use.
  StoreStatus usable = CheckDictionaryFile(folder / file_name);
  if (!usable) return usable;

  // Copied before anything is closed, because OpenDictionary and the lines below overwrite the
  // state and a failed open needs the old values.
  const LanguageId old_source = state.source_language;
  const LanguageId old_target = state.target_language;
  const std::string old_file = state.dictionary_file;
  // The cursor is closed before the database it reads from.
  if (state.table) state.table->Close();
  if (state.database) state.database->Close();

  if (state.target_language == kEnglish) {
    state.source_language = language;
  } else {
    state.target_language = language;
  }
  // Comes after the language change, because opening also picks the index from the pair in the
  // state.
  StoreStatus status = OpenDictionary(folder, selection.dictionary_list[entry], state);
  if (!status) {
    state.source_language = old_source;
    state.target_language = old_target;
    // The language id may be 0 here, since OpenDictionary uses the file name alone. The check mark
    // has not moved yet, so it still fits the restored pair. If the reopening fails too, the error
    // carries both messages.
    const StoreStatus reopened = OpenDictionary(folder, DictionaryListEntry{old_file, 0}, state);
    if (!reopened) return StoreStatus::Error(status.message() + "; " + reopened.message());
    return status;
  }
  selection.checked_item = item;
  return status;
}

void SwapDirection(ProgramState& state) {
  std::swap(state.source_language, state.target_language);
  // The two directions are searched through different indexes of the same file, so the index must
  // follow the swap.
  SetFieldNames(state);
}

}  // namespace corvane
