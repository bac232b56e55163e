/*
 * Makes a uniquely named temporary folder that lives as long as its object, and reads and writes
 * whole files as raw bytes.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corvane::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so pattern holds the real name only
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Tests lock files and folders; give the owner its rights back so all can go.
  namespace fs = std::filesystem;
  // Errors are collected here and ignored, since a destructor must not throw.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(path_, ec)) {
    // A folder is visited before the iterator goes into it, so its rights are back in time for its
    // content to be listed.
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  // The iterator doesn't visit the starting folder itself.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace corvane::testing
