/*
 * Parses line-based word files by handing each line to a callback that says whether the line was a
 * record. ReadWordNetLines owns the file and its errors; the index and forms readers pass it a
 * lambda that splits the line and forwards the words to `add`. The words are views into one line
 * buffer that the next line overwrites, so a caller that keeps a word must copy it.
 */
#include "dictionary/wordnet_lines.h"

#include <algorithm>
#include <fstream>

#include "dictionary/file_system.h"

namespace corvane {

StoreStatus ReadWordNetLines(const std::string& file, std::string_view expected,
                             const std::function<bool(std::string_view)>& take) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return StoreStatus::Error("cannot open " + FullPathName(file));
  std::string line;
  bool taken = false;
  while (std::getline(in, line)) {
    // The file is opened in binary, so a CRLF line end leaves its '\r' here, where it would stick
    // to the line's last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (take(line)) taken = true;
  }
  // The loop ends alike at the end of the file and on a failed read; bad() tells the second apart.
  if (in.bad()) return StoreStatus::Error("cannot read " + FullPathName(file));
  if (!taken) return StoreStatus::Error(FullPathName(file) + ": not " + std::string(expected));
  return StoreStatus::Ok();
}

StoreStatus ReadWordNetIndex(const std::string& file, char part, std::string_view expected,
                             const std::function<void(std::string_view)>& add) {
  return ReadWordNetLines(file, expected, [&](std::string_view line) {
    if (line.empty() || line.front() == ' ') return false;
    const size_t end = line.find(' ');
    // The size test comes first to keep both reads in range: in "dog n 7" `end` is 3, size 7 is at
    // least 6, and the bytes read are 4 and 5.
    if (end == std::string_view::npos || line.size() < end + 3 || line[end + 1] != part ||
        line[end + 2] != ' ') {
      return false;
    }
    add(line.substr(0, end));
    return true;
  });
}

StoreStatus ReadWordNetForms(const std::string& file, std::string_view expected,
                             const std::function<void(std::string_view, std::string_view)>& add) {
  return ReadWordNetLines(file, expected, [&](std::string_view line) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0) return false;
    const std::string_view form = line.substr(0, blank);
    std::string_view rest = line.substr(blank + 1);
    bool taken = false;
    while (!rest.empty()) {
      const size_t end = std::min(rest.find(' '), rest.size());
      if (end > 0) {
        add(form, rest.substr(0, end));
        taken = true;
      }
      // The last word has no blank after it, so end + 1 would pass the end, which remove_prefix
      // does not allow.
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return taken;
  });
}

}  // namespace corvane
