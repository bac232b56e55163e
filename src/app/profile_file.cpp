/*
 * Keeps a profile as a list of lines, each with its text, its line end and a stored parse of what
 * it is. Load() reads the file and FromText() splits and parses it; look-ups then walk the stored
 * parses, and writes change or insert single lines and parse those again. Changes stay in memory
 * until Save() joins the lines and swaps the result in by a rename. The stored offsets are right
 * only while they match the content, so every change of content must be followed by Parse(). A
 * failed load marks the profile, and Save() then refuses to write.
 */
#include "app/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

namespace corvane {
namespace {

// A settings file is a few kilobytes; anything beyond this is not one.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

// The order matters: the values are stored as plain integers in Line::kind, where 1 is a section
// and 2 a key.
enum class LineKind { kOther, kSection, kKey };

// The views point into the parsed text, so they are good only while that text exists unchanged.
struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;    // section or key name
  std::string_view value;   // key value without the blanks around it
  size_t value_offset = 0;  // where the value starts in the line: just after the '='
};

// The blanks that the Windows profile reader trims (Ctrl-Z included).
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes outside A to Z must match exactly, so accented letters in UTF-8 names stay case-sensitive.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

ParsedLine ParseLine(std::string_view content, bool first_line) {
  ParsedLine parsed;
  size_t start = 0;
  // Left in place, the mark would hide a '[' that opens the file, and the first section would not
  // be found.
  if (first_line && content.starts_with("\xEF\xBB\xBF")) start = 3;  // UTF-8 byte order mark
  while (start < content.size() && IsBlank(content[start])) ++start;
  if (start == content.size() || content[start] == ';') return parsed;
  if (content[start] == '[') {
    // The last ']' closes the name, so "[a]b]" is the section "a]b". Without a ']' after the '['
    // the line falls through and may still be a key: "[a=1" has the name "[a".
    size_t close = content.rfind(']');
    if (close != std::string_view::npos && close > start) {
      parsed.kind = LineKind::kSection;
      parsed.name = content.substr(start + 1, close - start - 1);
      return parsed;
    }
  }
  size_t equals = content.find('=', start);
  if (equals == std::string_view::npos) return parsed;
  std::string_view name = Trim(content.substr(start, equals - start));
  if (name.empty()) return parsed;
  parsed.kind = LineKind::kKey;
  parsed.name = name;
  parsed.value = Trim(content.substr(equals + 1));
  // This is the raw position after '=', not the start of the trimmed value. For "Key = 5" it is 5
  // while the value starts at 6, so a rewrite also replaces the old blanks and quotes.
  parsed.value_offset = equals + 1;
  return parsed;
}

// A value enclosed in a pair of equal quotes loses them, as the Windows reader does.
std::string_view StripQuotes(std::string_view value) {
  // The size check keeps a lone quote from pairing with itself. One pair at most is removed.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Writes all of `data`, retrying short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

// Stores offsets instead of views, because lines move when the vector grows and a short string
// keeps its characters inside the moved object. An empty name or value gets offset 0, since its
// view may hold a null pointer.
void ProfileFile::Parse(Line& line, bool first_line) {
  const ParsedLine parsed = ParseLine(line.content, first_line);
  const char* const begin = line.content.data();
  line.kind = static_cast<int>(parsed.kind);
  line.name_begin = parsed.name.empty() ? 0 : static_cast<size_t>(parsed.name.data() - begin);
  line.name_size = parsed.name.size();
  line.value_begin = parsed.value.empty() ? 0 : static_cast<size_t>(parsed.value.data() - begin);
  line.value_size = parsed.value.size();
  line.value_offset = parsed.value_offset;
}

std::string_view ProfileFile::NameOf(const Line& line) {
  return std::string_view(line.content).substr(line.name_begin, line.name_size);
}

std::string_view ProfileFile::ValueOf(const Line& line) {
  return std::string_view(line.content).substr(line.value_begin, line.value_size);
}

// Splits at LF and remembers whether a CR came before it: "a=1\r\nb=2" gives two lines with the
// ends "\r\n" and "". Text that ends in a line break gets no extra empty line.
ProfileFile ProfileFile::FromText(std::filesystem::path path, std::string_view text) {
  ProfileFile file(std::move(path));
  while (!text.empty()) {
    size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
      file.lines_.push_back(Line{std::string(text), ""});
      Parse(file.lines_.back(), file.lines_.size() == 1);
      break;
    }
    std::string_view content = text.substr(0, newline);
    if (content.ends_with('\r')) {
      content.remove_suffix(1);
      file.lines_.push_back(Line{std::string(content), "\r\n"});
    } else {
      file.lines_.push_back(Line{std::string(content), "\n"});
    }
    Parse(file.lines_.back(), file.lines_.size() == 1);
    text.remove_prefix(newline + 1);
  }
  return file;
}

StoreResult<ProfileFile> ProfileFile::Load(const std::filesystem::path& path,
                                           const FileSystem& files) {
  ProfileFile empty(path);
  std::string why;  // why the file cannot be read
  int fd = -1;
  // A test fault is put into errno, so it takes the same path as a real failure of open().
  if (const int fault = files.Fault(FileCall::kOpen, path.native()); fault != 0) {
    errno = fault;
  } else {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the check
    // for a regular file then rejects it.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) {
    if (errno == ENOENT) return {std::move(empty), StoreStatus()};
    why = "Cannot read " + path.string() + ": " + ErrnoText(errno);
    empty.unreadable_ = true;
    return {std::move(empty), StoreStatus::Error(std::move(why))};
  }
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = "Cannot read " + path.string() + ": " + ErrnoText(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = "Cannot read " + path.string() + ": not a regular file";
  } else if (info.st_size > kMaxFileSize) {
    why = "Cannot read " + path.string() + ": the file is too large";
  } else {
    char buffer[8192];
    for (;;) {
      const int fault = files.Fault(FileCall::kRead, path.native());
      ssize_t got = fault != 0 ? (errno = fault, -1) : ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        why = "Cannot read " + path.string() + ": " + ErrnoText(errno);
        break;
      }
      if (got == 0) break;
      text.append(buffer, static_cast<size_t>(got));
      // Checked again while reading, because the file can grow after fstat() reported its size.
      if (text.size() > static_cast<size_t>(kMaxFileSize)) {
        why = "Cannot read " + path.string() + ": the file is too large";
        break;
      }
    }
  }
  ::close(fd);
  // Text read before the failure is dropped, so a partly read file cannot pass for the whole one.
  if (!why.empty()) {
    empty.unreadable_ = true;
    return {std::move(empty), StoreStatus::Error(std::move(why))};
  }
  return {FromText(path, text), StoreStatus()};
}

long ProfileFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == static_cast<int>(LineKind::kSection) && EqualsNoCase(NameOf(line), section)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

long ProfileFile::FindKey(std::string_view section, std::string_view key) const {
  long header = FindSection(section);
  if (header < 0) return -1;
  for (size_t i = static_cast<size_t>(header) + 1; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // The search ends at the next header, even when a later section has the same name.
    if (line.kind == static_cast<int>(LineKind::kSection)) break;
    if (line.kind == static_cast<int>(LineKind::kKey) && EqualsNoCase(NameOf(line), key)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

int32_t ProfileFile::ReadProfileInt(std::string_view section, std::string_view key,
                                    int32_t default_value) const {
  long line = FindKey(section, key);
  if (line < 0) return default_value;
  std::string_view text = StripQuotes(ValueOf(lines_[line]));
  if (text.empty()) return default_value;
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate far enough to tell that the number leaves the 32-bit range.
  constexpr int64_t kLimit = int64_t{1} << 32;
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stopping just above 2^32 prevents overflow of the 64-bit sum and still leaves a number
    // outside the 32-bit range with either sign, so the range check below gives the default.
    if (magnitude > kLimit) break;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return default_value;
  }
  return static_cast<int32_t>(value);
}

std::string ProfileFile::ReadProfileString(std::string_view section, std::string_view key,
                                           std::string_view default_value,
                                           size_t buffer_size) const {
  std::string_view text;
  long line = FindKey(section, key);
  if (line >= 0) {
    text = StripQuotes(ValueOf(lines_[line]));
  } else {
    text = default_value;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  }
  // Returns before buffer_size - 1 could wrap around. With a size of 4, "Arial" is cut to "Ari".
  if (buffer_size == 0) return {};
  return std::string(text.substr(0, buffer_size - 1));
}

// New lines take the first line end found in the file; a profile without one uses LF.
std::string ProfileFile::LineEnd() const {
  for (const Line& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  return "\n";
}

void ProfileFile::InsertLine(size_t at, std::string content) {
  std::string end = LineEnd();
  // Without this, the new line would be joined to an unterminated last line when the text is put
  // together.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = end;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(content), end});
  Parse(lines_[at], at == 0);
}

void ProfileFile::WriteProfileString(std::string_view section, std::string_view key,
                                     std::string_view value) {
  std::string clean(value);
  for (char& c : clean) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  // A value that the reader would change (blanks at either end, or a pair of quotes
  // around it) is written in double quotes, which the reader takes off again.
  if (Trim(clean).size() != clean.size() || StripQuotes(clean).size() != clean.size()) {
    // For example, a value of "x" with its own quotes is written as ""x"", and the reader removes
    // just the outer pair.
    clean = '"' + clean + '"';
  }
  WriteValue(section, key, clean);
}

// Does no quoting, so the caller must pass text without line breaks. The blank that
// WriteProfileInt() puts before a number gets through unchanged.
void ProfileFile::WriteValue(std::string_view section, std::string_view key,
                             const std::string& clean) {
  long line = FindKey(section, key);
  if (line >= 0) {
    Line& changed = lines_[line];
    // Keeps everything up to and including '=', so the key's spelling and indentation survive.
    changed.content.resize(changed.value_offset);
    changed.content += clean;
    Parse(changed, line == 0);
    return;
  }
  std::string key_line = std::string(key) + "=" + clean;
  long header = FindSection(section);
  if (header >= 0) {
    // Starts at the header, so a section without keys gets its first key right below it. Comments
    // and blank lines after the last key stay behind the new one: with "[A]", "x=1", "", "[B]" the
    // key goes in at index 2.
    size_t last = static_cast<size_t>(header);
    for (size_t i = last + 1; i < lines_.size(); ++i) {
      if (lines_[i].kind == static_cast<int>(LineKind::kSection)) break;
      if (lines_[i].kind == static_cast<int>(LineKind::kKey)) last = i;
    }
    InsertLine(last + 1, std::move(key_line));
    return;
  }
  std::string header_line = "[";
  header_line += section;
  header_line += ']';
  InsertLine(lines_.size(), std::move(header_line));
  InsertLine(lines_.size(), std::move(key_line));
}

void ProfileFile::WriteProfileInt(std::string_view section, std::string_view key, int32_t value) {
  std::string text = std::to_string(value);
  if (value >= 0) text.insert(text.begin(), ' ');
  // WriteProfileString() would see the leading blank and put the number in quotes.
  WriteValue(section, key, text);
}

std::string ProfileFile::Text() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.content;
    text += line.end;
  }
  return text;
}

// The order is write, sync, close, rename. Until the rename succeeds the old file is untouched,
// and each failure after the temporary file is created removes it.
StoreStatus ProfileFile::Save(const FileSystem& files) const {
  if (unreadable_) {
    return StoreStatus::Error("Cannot write " + path_.string() +
                              ": the existing file could not be read, so it is kept as it is");
  }
  // A settings file that is a symbolic link is replaced at the place the link points to.
  std::filesystem::path target = path_;
  std::error_code error;
  // Renaming onto the link would replace the link itself. If it cannot be resolved, the path is
  // used as given.
  if (std::filesystem::is_symlink(path_, error)) {
    std::filesystem::path resolved = std::filesystem::canonical(path_, error);
    if (!error) target = resolved;
  }
  std::filesystem::path folder = target.parent_path();
  // A bare file name has no parent path. The temporary file must share the target's folder because
  // rename() does not work across file systems.
  if (folder.empty()) folder = ".";
  auto fail = [&target](int code) {
    return StoreStatus::Error("Cannot write " + target.string() + ": " + ErrnoText(code));
  };

  // The temporary name is unique to the process and the moment; O_EXCL guards the rest.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    for (const std::string& part :
         {std::string(".tmp-"), std::to_string(::getpid()), std::string("-"), std::to_string(stamp),
          std::string("-"), std::to_string(attempt)}) {
      name += part;
    }
    temporary = folder / name;
    if (const int fault = files.Fault(FileCall::kOpen, temporary.native()); fault != 0) {
      return fail(fault);
    }
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Just a name that is already taken leads to another try, with the next attempt number; other
    // errors end the save.
    if (fd < 0 && errno != EEXIST) return fail(errno);
  }
  if (fd < 0) return fail(EEXIST);

  // The new file keeps the permissions of the one it replaces; should that fail, it keeps
  // the usual ones of a new file, which is no reason to lose the settings.
  struct stat old_info {};
  if (::stat(target.c_str(), &old_info) == 0) (void)::fchmod(fd, old_info.st_mode & 07777);

  // `code` holds the first failure, and a nonzero value skips the steps after it.
  int code = files.Fault(FileCall::kWrite, temporary.native());
  if (code == 0 && !WriteAll(fd, Text())) code = errno;
  if (code == 0) code = files.Fault(FileCall::kSync, temporary.native());
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (code == 0 && ::fsync(fd) != 0) code = errno;
  if (code != 0) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail(code);
  }
  // close() can still report a failed write, so its result decides whether the rename goes ahead.
  // The descriptor is not closed a second time.
  if (::close(fd) != 0) code = errno;
  if (code == 0) code = files.Fault(FileCall::kRename, temporary.native());
  if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temporary.c_str());
    return fail(code);
  }
  // Make the rename itself durable. The new file is already in place, so a failure here
  // is not an error of the write.
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
  return StoreStatus::Ok();
}

}  // namespace corvane
