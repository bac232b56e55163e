// Loading and saving the settings file corvane.ini.
#ifndef CORVANE_APP_SETTINGS_H_
#define CORVANE_APP_SETTINGS_H_

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/profile_file.h"
#include "app/program_state.h"
#include "base/store_status.h"
#include "dictionary/file_system.h"
#include "script/code_page.h"

namespace corvane {

// Window edges in twips that the settings file keeps: the floating bar's and the Editor
// window's.
struct WindowPositions {
  int32_t bar_left = 7000;
  int32_t bar_top = 10;
  int32_t editor_left = 3000;
  int32_t editor_top = 2500;
};

// The selection grab's wait for the clipboard, in seconds: "Delay" outside this range is
// read as its default, 2.
inline constexpr int16_t kShortestGrabDelay = 1;
inline constexpr int16_t kLongestGrabDelay = 10;

// Gives the face (8-bit, in the code page of `language`) when it is an installed screen
// font, else the installed font to use in its place.
using InstalledFontCheck =
    std::function<std::string(const std::string& face, const TextLanguage& language)>;

// The steps of loading that belong to the windows and the dictionary, called in this
// order. A hook left empty is skipped, so a test or the command-line tool fills only what
// it needs.
struct SettingsHooks {
  // Moves the Editor window to the edges just read.
  std::function<void(int32_t left, int32_t top)> move_editor;
  // Sets the check marks of the main window's menus from the state.
  std::function<void(const ProgramState& state)> set_menu_checks;
  // Finds the dictionaries, settles the pair and opens the database. False when there is
  // no dictionary: loading stops there and the program ends.
  std::function<bool(ProgramState& state)> find_dictionaries;
  // Opens the dictionary table.
  std::function<void(ProgramState& state)> open_table;
  // Puts the table on the field and index names of the direction (SetFieldNames).
  std::function<void(ProgramState& state)> set_field_names;
  std::function<void(ProgramState& state)> apply_language_fonts;
  // Makes the source index the current index of the table.
  std::function<void(ProgramState& state)> set_current_index;
  // Applies the interface language, which saves the settings; `positions` are the ones to
  // save while loading (the bar is not placed yet, so its edges come from the state).
  std::function<void(ProgramState& state, const WindowPositions& positions)>
      apply_interface_language;
  std::function<void(ProgramState& state)> show_direction;
};

struct LoadSettingsResult {
  bool completed = true;  // false when find_dictionaries found no dictionary
  // An error when the file exists but could not be read; the defaults were used.
  StoreStatus read_status;
};

// Reads the settings file at `path` into `state` (fonts included) and `positions`, applies
// the command-line `argument` (empty when there is none) and runs the hooks. A missing
// file, section or key gives its default. Never writes the file itself.
LoadSettingsResult LoadSettings(const std::filesystem::path& path, std::string_view argument,
                                const InstalledFontCheck& installed_font_or,
                                const SettingsHooks& hooks, ProgramState& state,
                                WindowPositions& positions, const FileSystem& files = FileSystem());

// LoadSettings over a file already read (the result's read_status is left OK).
LoadSettingsResult ApplySettings(const ProfileFile& file, std::string_view argument,
                                 const InstalledFontCheck& installed_font_or,
                                 const SettingsHooks& hooks, ProgramState& state,
                                 WindowPositions& positions);

// Sets the keys of the settings in `file`, keeping every other line (SaveSettings without
// the file).
void WriteSettings(const ProgramState& state, const WindowPositions& positions, ProfileFile& file);

// Writes the settings of `state` and `positions` into the file at `path`, creating its
// folder, keeping every other line of an existing file; one atomic replace.
StoreStatus SaveSettings(const std::filesystem::path& path, const ProgramState& state,
                         const WindowPositions& positions, const FileSystem& files = FileSystem());

// The direction after the checks of loading: exactly one side English and the other a
// language 2..36. A pair that is not like that keeps its English side, when it has one,
// and otherwise becomes English into German.
void CorrectDirection(ProgramState& state);

// Applies the command-line argument: "eng" + `argument` is compared exactly with the file
// codes in row order; a match gives English into that language, unless the direction is
// already that language into English.
void ApplyLanguageArgument(std::string_view argument, ProgramState& state);

}  // namespace corvane

#endif  // CORVANE_APP_SETTINGS_H_
