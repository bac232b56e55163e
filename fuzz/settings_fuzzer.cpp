// The settings file as outside bytes: loading any corvane.ini gives settings, and what
// is saved from them loads back as the same settings (saving again changes nothing).
// The file is read and written in memory; one input in 64 (by its size) also goes through
// a real file as the program loads and saves it, which must give the same text.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/profile_file.h"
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

const corvane::InstalledFontCheck kInstalled = [](const std::string& face,
                                                  const corvane::TextLanguage&) { return face; };

// Loads the text, then sets the settings into it as the program does at exit.
std::string LoadAndSave(std::string_view text) {
  corvane::ProgramState state;
  state.language_fonts = corvane::DefaultLanguageFonts();
  corvane::WindowPositions positions;
  corvane::ProfileFile file = corvane::ProfileFile::FromText("corvane.ini", text);
  // Text in memory has no read to fail, and no hook is given that could stop the loading.
  static_cast<void>(
      corvane::ApplySettings(file, "", kInstalled, corvane::SettingsHooks{}, state, positions));
  corvane::WriteSettings(state, positions, file);
  return file.Text();
}

// The same through the file.
std::string LoadAndSaveFile(const std::filesystem::path& path) {
  corvane::ProgramState state;
  state.language_fonts = corvane::DefaultLanguageFonts();
  corvane::WindowPositions positions;
  const corvane::LoadSettingsResult loaded =
      corvane::LoadSettings(path, "", kInstalled, corvane::SettingsHooks{}, state, positions);
  if (!loaded.read_status) Broken("a file just written cannot be read");
  if (!corvane::SaveSettings(path, state, positions).ok()) Broken("the settings cannot be saved");
  return ReadAll(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = corvane::fuzz::InputBytes(data, size);
  const std::string saved = LoadAndSave(input);
  if (LoadAndSave(saved) != saved) Broken("saved settings do not load back as they were");
  if (size % 64 == 0) {
    const std::filesystem::path path = corvane::fuzz::WriteScratchFile("corvane.ini", input);
    if (LoadAndSaveFile(path) != saved) Broken("the file is saved otherwise than in memory");
    if (LoadAndSaveFile(path) != saved) Broken("saved settings do not load back as they were");
  }
  return 0;
}
