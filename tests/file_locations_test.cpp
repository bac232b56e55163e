/*
 * Folder lookup is tested through a function that reads a map instead of the process environment,
 * so a case can set or omit a variable without changing the real one. The program folder is
 * compared with the target of the running executable's link. Folder creation works on the real
 * disk, inside a temporary folder that the test removes at its end.
 */
#include "app/file_locations.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The returned lookup keeps its own copy of the map. A missing name gives nullopt and a name set
// to "" gives an empty string, so both can be tested.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(FileLocations, SettingsFolderFollowsTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> environment;
    fs::path folder;
  };
  // An empty or relative value passes the choice on to the next variable. The first variable's
  // folder is used as it is, while the others get "corvane" added.
  const Case cases[] = {
      {{{"CORVANE_CONFIG_DIR", "/etc/x"}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/h"}}, "/etc/x"},
      {{{"CORVANE_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/h"}}, "/xdg/corvane"},
      {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}}, "/h/.config/corvane"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}}, "/h/.config/corvane"},
      {{{"HOME", "/home/u"}}, "/home/u/.config/corvane"},
  };
  for (const Case& c : cases) {
    EnvironmentLookup environment = FakeEnvironment(c.environment);
    EXPECT_EQ(SettingsFolder(environment), c.folder);
    EXPECT_EQ(SettingsPath(environment), c.folder / "corvane.ini");
  }
  // Without HOME the password database gives an absolute home folder.
  EXPECT_TRUE(SettingsFolder(FakeEnvironment({})).is_absolute());
}

TEST(FileLocations, ProgramFolderIsTheHomeVariableOrTheExecutablesFolder) {
  EXPECT_EQ(ProgramFolder(FakeEnvironment({{"CORVANE_HOME", "/opt/corvane"}})), "/opt/corvane");
  const fs::path executable = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(ProgramFolder(FakeEnvironment({{"CORVANE_HOME", ""}})), executable.parent_path());
  EXPECT_EQ(ProgramFolder(FakeEnvironment({})), executable.parent_path());
}

TEST(FileLocations, CreateFolderMakesParentsAndNamesAFailure) {
  std::string pattern = (fs::temp_directory_path() / "corvane-locations-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  EXPECT_TRUE(CreateFolder(root / "a" / "b").ok());
  EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
  EXPECT_TRUE(CreateFolder(root / "a").ok());  // already there
  { std::ofstream(root / "file") << "x"; }
  // A plain file stands where a parent folder is needed, so creation must fail.
  StoreStatus status = CreateFolder(root / "file" / "sub");
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find((root / "file" / "sub").string()), std::string::npos);
  fs::remove_all(root);
}

}  // namespace
}  // namespace corvane
