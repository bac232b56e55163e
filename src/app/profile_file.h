// A private profile (ini) file held in memory, read and written by the rules of the
// Windows profile functions.
#ifndef CORVANE_APP_PROFILE_FILE_H_
#define CORVANE_APP_PROFILE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/store_status.h"
#include "dictionary/file_system.h"

namespace corvane {

// The file is loaded once, read and changed in memory, and saved once with an atomic
// replace. Every line that is not changed is kept byte for byte, including comments,
// unknown sections, blank lines, garbage and the line ends (CR LF or LF).
//
// Lookup rules: section and key names match without regard to ASCII letter case; only
// the first section of a name counts, and within it the first line of a key wins. Names
// and values are taken without the blanks around them; a value enclosed in a pair of
// single or double quotes loses the quotes. Lines starting with ';' are comments.
class ProfileFile {
 public:
  // An empty profile that will be saved to `path`.
  explicit ProfileFile(std::filesystem::path path);

  // Reads `path`. A missing file gives an empty profile and no error. Any other failure
  // (no permission, a folder, not a regular file, too large) gives an empty profile and
  // says why; such a file is never overwritten by Save(). Never throws.
  // `files` may make a chosen call fail, for tests.
  static StoreResult<ProfileFile> Load(const std::filesystem::path& path,
                                       const FileSystem& files = FileSystem());

  // A profile holding `text`, for data that does not come from a file.
  static ProfileFile FromText(std::filesystem::path path, std::string_view text);

  // GetPrivateProfileInt: blanks are skipped, then an optional sign and the decimal
  // digits up to the first other character. A missing key or an empty value gives
  // `default_value`; a value without digits gives 0. A value beyond the 32-bit range
  // gives `default_value` (Windows would wrap it around).
  int32_t ReadProfileInt(std::string_view section, std::string_view key,
                         int32_t default_value) const;

  // GetPrivateProfileString into a buffer of `buffer_size` characters: the value (or the
  // default, without its trailing blanks) cut to buffer_size - 1 characters.
  std::string ReadProfileString(std::string_view section, std::string_view key,
                                std::string_view default_value, size_t buffer_size) const;

  // WritePrivateProfileString: replaces the value of the key's first line in place, or
  // adds "key=value" after the last key of the section, or adds the section with the key
  // at the end of the file. Line breaks in the value are written as blanks, so a value
  // can never add lines of its own; a value with blanks at either end or a pair of quotes
  // around it is written in double quotes, so that it reads back as it was.
  void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

  // Writes a number as " 7000" (one blank before zero or a positive number) or "-5".
  void WriteProfileInt(std::string_view section, std::string_view key, int32_t value);

  // Writes the whole text to a temporary file in the same folder, flushes it to disk and
  // renames it over the file. The folder must exist. Never throws.
  StoreStatus Save(const FileSystem& files = FileSystem()) const;

  // The whole content as it would be saved.
  std::string Text() const;

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Line {
    std::string content;  // without the line end
    std::string end;      // "\r\n", "\n" or empty for a last line without one
    // What the line is, worked out once whenever its content is set: every look-up
    // walks the lines, and parsing each of them again for every key made loading and
    // saving quadratic. Offsets are into `content`.
    int kind = 0;  // 0 other, 1 section header, 2 key
    size_t name_begin = 0;
    size_t name_size = 0;
    size_t value_begin = 0;
    size_t value_size = 0;
    size_t value_offset = 0;  // just after the '='
  };

  // Sets the parse of `line` from its content; `first_line` allows a byte order mark.
  static void Parse(Line& line, bool first_line);
  static std::string_view NameOf(const Line& line);
  static std::string_view ValueOf(const Line& line);

  // Sets the key's value to `clean` (one line) as it is: in place, or in a new line.
  void WriteValue(std::string_view section, std::string_view key, const std::string& clean);
  // Index of the first line of `key` in the first section named `section`, or -1.
  long FindKey(std::string_view section, std::string_view key) const;
  // Index of the header of the first section named `section`, or -1.
  long FindSection(std::string_view section) const;
  // Inserts a line before index `at` (at == size appends), giving the line before it a
  // line end when it lacks one.
  void InsertLine(size_t at, std::string content);
  std::string LineEnd() const;

  std::filesystem::path path_;
  std::vector<Line> lines_;
  bool unreadable_ = false;  // Load() found a file it could not read
};

}  // namespace corvane

#endif  // CORVANE_APP_PROFILE_FILE_H_
