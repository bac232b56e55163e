// The settings file as outside bytes: loading any corvane.ini gives settings, and what
// is saved from them loads back as the same settings (saving again changes nothing).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_state.h"
#include "app/settings.h"
#include "languages/language_catalogue.h"
#include "scratch_files.h"

namespace {

using corvane::fuzz::Broken;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Loads the file, then saves the settings into it as the program does at exit.
std::string LoadAndSave(const std::filesystem::path& path) {
  corvane::ProgramState state;
  state.language_fonts = corvane::DefaultLanguageFonts();
  corvane::WindowPositions positions;
  const corvane::InstalledFontCheck installed = [](const std::string& face,
                                                   const corvane::TextLanguage&) { return face; };
  const corvane::LoadSettingsResult loaded =
      corvane::LoadSettings(path, "", installed, corvane::SettingsHooks{}, state, positions);
  if (!loaded.read_status) Broken("a file just written cannot be read");
  if (!corvane::SaveSettings(path, state, positions).ok()) Broken("the settings cannot be saved");
  return ReadAll(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path path =
      corvane::fuzz::WriteScratchFile("corvane.ini", corvane::fuzz::InputBytes(data, size));
  const std::string saved = LoadAndSave(path);
  if (LoadAndSave(path) != saved) Broken("saved settings do not load back as they were");
  return 0;
}
