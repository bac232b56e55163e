/*
 * Works out the program's folders, asking environment variables first and the system second.
 * Variables are read through the EnvironmentLookup passed in; the overloads without a parameter
 * pass the process environment. The settings path rests on the settings folder, which falls back
 * on the home folder, and CreateFolder is the one function here that changes the disk.
 */
#include "app/file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace corvane {
namespace {

// A variable set to an empty string counts as not set, so callers go on to their next choice.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::filesystem::path HomeFolder(const EnvironmentLookup& environment) {
  if (std::optional<std::string> home = NonEmpty(environment, "HOME")) return *home;
  // No HOME: ask the password database, with a buffer of the size it recommends.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, leaving `found` null, so both are
  // tested.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    // pw_dir points into `buffer`; the returned path takes its own copy before the buffer goes.
    return found->pw_dir;
  }
  return ".";
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path ProgramFolder(const EnvironmentLookup& environment) {
  if (std::optional<std::string> home = NonEmpty(environment, "CORVANE_HOME")) return *home;
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) return executable.parent_path();
  // Success clears `error`, so the test below concerns this call and not the failed read_symlink.
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : current;
}

std::filesystem::path ProgramFolder() { return ProgramFolder(ProcessEnvironment()); }

std::filesystem::path SettingsFolder(const EnvironmentLookup& environment) {
  if (std::optional<std::string> folder = NonEmpty(environment, "CORVANE_CONFIG_DIR")) {
    return *folder;
  }
  std::optional<std::string> xdg = NonEmpty(environment, "XDG_CONFIG_HOME");
  // A relative value such as "conf" is passed over, and the home folder is used.
  if (xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / "corvane";
  }
  return HomeFolder(environment) / ".config" / "corvane";
}

std::filesystem::path SettingsFolder() { return SettingsFolder(ProcessEnvironment()); }

std::filesystem::path SettingsPath(const EnvironmentLookup& environment) {
  return SettingsFolder(environment) / kSettingsFileName;
}

std::filesystem::path SettingsPath() { return SettingsPath(ProcessEnvironment()); }

StoreStatus CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder, error);
  if (error) {
    return StoreStatus::Error("Cannot create the folder " + folder.string() + ": " +
                             error.message());
  }
  return StoreStatus::Ok();
}

}  // namespace corvane
