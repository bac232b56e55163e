#include "app/settings.h"

#include <limits>
#include <utility>

#include "app/file_locations.h"
#include "app/profile_file.h"
#include "languages/language_catalogue.h"

namespace corvane {
namespace {

constexpr std::string_view kPosition = "Position";
constexpr std::string_view kLanguage = "Language";
constexpr std::string_view kAuto = "Auto";
constexpr std::string_view kHotkey = "Hotkey";
constexpr std::string_view kFonts = "Fonts";

// Font names are read into a buffer of this many characters, so at most 39 are kept.
constexpr size_t kFontNameBuffer = 40;

// A number for a 16-bit field; one that does not fit gives the default, as an unreadable
// value would.
int16_t Read16(const ProfileFile& file, std::string_view section, std::string_view key,
               int16_t default_value) {
  int32_t value = file.ReadProfileInt(section, key, default_value);
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    return default_value;
  }
  return static_cast<int16_t>(value);
}

std::string FontKey(LanguageId id) { return "lang" + std::to_string(id); }
std::string CharsetKey(LanguageId id) { return "charset" + std::to_string(id); }

bool IsSecondLanguage(int id) { return id >= kGerman && id <= kLastLanguage; }

// A number that must lie in [low, high]; any other gives the default.
int16_t ReadInRange(const ProfileFile& file, std::string_view section, std::string_view key,
                    int16_t default_value, int16_t low, int16_t high) {
  const int16_t value = Read16(file, section, key, default_value);
  return value < low || value > high ? default_value : value;
}

}  // namespace

void CorrectDirection(ProgramState& state) {
  const LanguageId source = state.source_language;
  const LanguageId target = state.target_language;
  if (source == kEnglish && IsSecondLanguage(target)) return;
  if (target == kEnglish && IsSecondLanguage(source)) return;
  if (source == kEnglish) {
    state.target_language = kGerman;
  } else if (target == kEnglish) {
    state.source_language = kGerman;
  } else {
    state.source_language = kEnglish;
    state.target_language = kGerman;
  }
}

void ApplyLanguageArgument(std::string_view argument, ProgramState& state) {
  if (argument.empty()) return;
  const LanguageId language = LanguageOfPairCode(argument);
  if (language == 0) return;
  if (state.target_language == kEnglish && state.source_language == language) return;
  state.source_language = kEnglish;
  state.target_language = language;
}

LoadSettingsResult LoadSettings(const std::filesystem::path& path, std::string_view argument,
                                const InstalledFontCheck& installed_font_or,
                                const SettingsHooks& hooks, ProgramState& state,
                                WindowPositions& positions, const FileSystem& files) {
  StoreResult<ProfileFile> loaded = ProfileFile::Load(path, files);
  LoadSettingsResult result =
      ApplySettings(loaded.value, argument, installed_font_or, hooks, state, positions);
  result.read_status = std::move(loaded.status);
  return result;
}

LoadSettingsResult ApplySettings(const ProfileFile& file, std::string_view argument,
                                 const InstalledFontCheck& installed_font_or,
                                 const SettingsHooks& hooks, ProgramState& state,
                                 WindowPositions& positions) {
  LoadSettingsResult result;

  // Window positions.
  state.bar_left = file.ReadProfileInt(kPosition, "LeftPos", 7000);
  state.bar_top = file.ReadProfileInt(kPosition, "TopPos", 10);
  positions.bar_left = state.bar_left;
  positions.bar_top = state.bar_top;
  positions.editor_left = file.ReadProfileInt(kPosition, "LeftPosM", 3000);
  positions.editor_top = file.ReadProfileInt(kPosition, "TopPosM", 2500);
  if (hooks.move_editor) hooks.move_editor(positions.editor_left, positions.editor_top);

  // Direction, then the command-line argument.
  state.source_language = Read16(file, kLanguage, "Src", kEnglish);
  state.target_language = Read16(file, kLanguage, "Trg", kGerman);
  CorrectDirection(state);
  ApplyLanguageArgument(argument, state);

  state.interface_language = Read16(file, kLanguage, "Interface", 1);
  if (state.interface_language < 1 || state.interface_language > 3) state.interface_language = 1;

  state.caption_style = Read16(file, kLanguage, "Icon", 2);
  // The options are 1 (off) or 2 (on); anything else would show as off and be saved back.
  state.include_source_text = ReadInRange(file, kAuto, "Under", 1, 1, 2);
  state.alternative_meaning = ReadInRange(file, kAuto, "Meaning", 1, 1, 2);
  state.copy_paste_style = Read16(file, kAuto, "SendKey", 2);
  state.hotkey_index = Read16(file, kHotkey, "Value", 2);
  // 0 would never read the clipboard and a large value would hold the hotkey for hours.
  state.grab_delay = ReadInRange(file, kHotkey, "Delay", 2, kShortestGrabDelay, kLongestGrabDelay);
  if (state.hotkey_index < 0 || state.hotkey_index > 3) state.hotkey_index = 2;

  if (state.copy_paste_style == 2) {
    state.paste_keys = "+{INSERT}";
    state.copy_keys = "^{INSERT}";
  } else {
    state.paste_keys = "^{v}";
    state.copy_keys = "^{c}";
  }
  if (hooks.set_menu_checks) hooks.set_menu_checks(state);

  // Fonts: with "OK" = 1 the names stand as written; otherwise the name of English and
  // every name other than its language's built-in face must be an installed font.
  const int16_t fonts_ok = Read16(file, kFonts, "OK", 0);
  // The character sets come first: a face name is text in its language's code page.
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    state.language_fonts[id].charset = Read16(file, kFonts, CharsetKey(id), DefaultCharset(id));
  }
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    const std::string_view default_font = DefaultFont(id);
    std::string font = file.ReadProfileString(kFonts, FontKey(id), default_font, kFontNameBuffer);
    if (fonts_ok != 1 && installed_font_or && (id == kEnglish || font != default_font)) {
      font = installed_font_or(font, TextLanguage{id, state.language_fonts[id].charset});
    }
    state.language_fonts[id].font = std::move(font);
  }

  // The dictionary, the fonts, the captions and the direction shown.
  if (hooks.find_dictionaries && !hooks.find_dictionaries(state)) {
    result.completed = false;
    return result;
  }
  if (hooks.open_table) hooks.open_table(state);
  // The field and index names follow from the direction; the hook puts the table on them.
  if (hooks.set_field_names) hooks.set_field_names(state);
  if (hooks.apply_language_fonts) hooks.apply_language_fonts(state);
  if (hooks.set_current_index) hooks.set_current_index(state);
  if (hooks.apply_interface_language) hooks.apply_interface_language(state, positions);
  if (hooks.show_direction) hooks.show_direction(state);
  return result;
}

StoreStatus SaveSettings(const std::filesystem::path& path, const ProgramState& state,
                         const WindowPositions& positions, const FileSystem& files) {
  if (path.has_parent_path()) {
    StoreStatus folder = CreateFolder(path.parent_path());
    if (!folder.ok()) return folder;
  }
  StoreResult<ProfileFile> loaded = ProfileFile::Load(path, files);
  ProfileFile& file = loaded.value;
  if (!loaded.status) return file.Save(files);  // refuses, naming the file
  WriteSettings(state, positions, file);
  return file.Save(files);
}

void WriteSettings(const ProgramState& state, const WindowPositions& positions, ProfileFile& file) {
  file.WriteProfileInt(kPosition, "LeftPos", positions.bar_left);
  file.WriteProfileInt(kPosition, "TopPos", positions.bar_top);
  file.WriteProfileInt(kPosition, "LeftPosM", positions.editor_left);
  file.WriteProfileInt(kPosition, "TopPosM", positions.editor_top);

  file.WriteProfileInt(kHotkey, "Value", state.hotkey_index);

  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    file.WriteProfileString(kFonts, FontKey(id), state.language_fonts[id].font);
  }
  for (LanguageId id = 1; id <= kLastLanguage; ++id) {
    file.WriteProfileInt(kFonts, CharsetKey(id), state.language_fonts[id].charset);
  }
  file.WriteProfileInt(kFonts, "OK", 1);

  file.WriteProfileInt(kLanguage, "Interface", state.interface_language);
  file.WriteProfileInt(kLanguage, "Src", state.source_language);
  file.WriteProfileInt(kLanguage, "Trg", state.target_language);
  file.WriteProfileInt(kLanguage, "Icon", state.caption_style);

  file.WriteProfileInt(kAuto, "Under", state.include_source_text);
  file.WriteProfileInt(kAuto, "Meaning", state.alternative_meaning);
  file.WriteProfileInt(kAuto, "SendKey", state.copy_paste_style);
}

}  // namespace corvane
