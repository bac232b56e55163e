/*
 * Gives a fuzz target one folder per process, named by the process id and made on the first
 * ScratchFolder call, and writes inputs there; a failed write ends the run through Broken.
 */
#include "scratch_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace corvane::fuzz {
namespace {

std::filesystem::path MakeFolder() {
  std::error_code error;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("corvane-fuzz-" + std::to_string(getpid()));
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder);
  return folder;
}

void RemoveFolder() {
  std::error_code error;
  std::filesystem::remove_all(ScratchFolder(), error);
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = MakeFolder();
    std::atexit(RemoveFolder);
    return made;
  }();
  return folder;
}

std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after the close, since buffered bytes may fail only when they are flushed there.
  if (!out) Broken("the scratch file cannot be written");
  return path;
}

void Broken(std::string_view rule) {
  // A string_view need not end in NUL, so its length is passed as the precision.
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
  std::abort();
}

}  // namespace corvane::fuzz
