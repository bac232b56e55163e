// Where the program's files live: the program folder and the settings file.
#ifndef CORVANE_APP_FILE_LOCATIONS_H_
#define CORVANE_APP_FILE_LOCATIONS_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/store_status.h"

namespace corvane {

// Looks up an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
EnvironmentLookup ProcessEnvironment();

inline constexpr char kSettingsFileName[] = "corvane.ini";

// Folder of the dictionaries: $CORVANE_HOME when set and not empty, else the folder of the
// running executable, else the current folder.
std::filesystem::path ProgramFolder(const EnvironmentLookup& environment);
std::filesystem::path ProgramFolder();

// Folder of the settings file: $CORVANE_CONFIG_DIR, else $XDG_CONFIG_HOME/corvane (an
// absolute value only, as the XDG rules say), else ~/.config/corvane.
std::filesystem::path SettingsFolder(const EnvironmentLookup& environment);
std::filesystem::path SettingsFolder();

// SettingsFolder() / "corvane.ini".
std::filesystem::path SettingsPath(const EnvironmentLookup& environment);
std::filesystem::path SettingsPath();

// Creates `folder` and its missing parents; an error names the folder.
StoreStatus CreateFolder(const std::filesystem::path& folder);

}  // namespace corvane

#endif  // CORVANE_APP_FILE_LOCATIONS_H_
