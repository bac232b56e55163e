#include "dictionary/wordnet_lines.h"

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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (take(line)) taken = true;
  }
  if (in.bad()) return StoreStatus::Error("cannot read " + FullPathName(file));
  if (!taken) return StoreStatus::Error(FullPathName(file) + ": not " + std::string(expected));
  return StoreStatus::Ok();
}

}  // namespace corvane
