// Finding the dictionaries in the program folder, choosing the pair and its direction.
#ifndef CORVANE_APP_DICTIONARY_DISCOVERY_H_
#define CORVANE_APP_DICTIONARY_DISCOVERY_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "base/store_status.h"
#include "languages/language_catalogue.h"

namespace corvane {

inline constexpr std::string_view kNoDictionaryMessage =
    "Not found any dictionary. Exit from Corvane Translator";
// The Langs menu has an item for each pair, so for every dictionary that can be found.
inline constexpr int kMenuLanguageItems = kPairCount;

struct DictionaryListEntry {
  std::string file_name;  // as listed, without folder ("engger.dic")
  LanguageId language_id = 0;
};

// DictionaryList, MenuLanguages and the check mark of the Langs menu.
struct DictionarySelection {
  std::vector<DictionaryListEntry> dictionary_list;  // at most kMenuLanguageItems
  std::vector<LanguageId> menu_languages;            // item k (0-based) at [k]
  int checked_item = -1;                             // 0-based, -1 none
};

inline int DictionaryCount(const DictionarySelection& selection) {
  return static_cast<int>(selection.dictionary_list.size());
}

// The files of `folder` whose names end in ".dic" (any letter case) that equal a pair's
// file code + ".dic" exactly, in name order with letter case ignored. Nothing is opened.
// A folder that cannot be read gives no entries and an error naming it.
StoreResult<std::vector<DictionaryListEntry>> ListDictionaryFiles(
    const std::filesystem::path& folder);

struct DiscoveryOutcome {
  bool found = false;
  // When nothing usable was found: kNoDictionaryMessage. The caller shows it and ends.
  std::string exit_message;
  // What was skipped and why (a folder that cannot be read, a file that is no dictionary
  // or cannot be opened), in the order met; the caller shows each once, before the rest.
  std::vector<StoreStatus> problems;
};

// Lists the usable dictionaries (a file that is no dictionary is skipped and put in the
// outcome's problems), forces the English interface, settles the pair keeping its
// direction, opens the dictionary into `state.database` and `state.table` and fills
// `selection`.
DiscoveryOutcome FindDictionaries(const std::filesystem::path& folder, ProgramState& state,
                                  DictionarySelection& selection);

// Puts state.table on the index of the direction (FieldsOf(state).source_index).
void SetFieldNames(ProgramState& state);

// Opens the entry's file as state.database (the same object when one is there, so the
// cursors over it follow) and puts state.table on it, on the direction's index.
StoreStatus OpenDictionary(const std::filesystem::path& folder, const DictionaryListEntry& entry,
                           ProgramState& state);

// Switches to the pair of Langs item `item`, keeping the direction. The checked item
// does nothing. A dictionary that cannot be opened leaves the current pair open and
// in use, and the error says why.
StoreStatus SelectLanguage(const std::filesystem::path& folder, int item, ProgramState& state,
                           DictionarySelection& selection);

// Exchanges source and target language; the same dictionary stays open, searched through
// the other index.
void SwapDirection(ProgramState& state);

}  // namespace corvane

#endif  // CORVANE_APP_DICTIONARY_DISCOVERY_H_
