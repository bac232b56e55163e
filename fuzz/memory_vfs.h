// SQLite's files of a fuzz target served from memory: a SQLite VFS, made the default, that
// keeps every file it is asked for (the dictionary, its journal, temporary files) as bytes
// of its own. A run then costs no system call for SQLite's reads, locks and checks.
#ifndef CORVANE_FUZZ_MEMORY_VFS_H_
#define CORVANE_FUZZ_MEMORY_VFS_H_

#include <filesystem>
#include <string_view>

namespace corvane::fuzz {

// Registers the VFS as SQLite's default, once per process.
void UseMemoryFiles();

// Makes the file at `path` (absolute) hold `bytes`, and removes every other file the VFS
// keeps under the same name with a suffix (journals).
void PutMemoryFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace corvane::fuzz

#endif  // CORVANE_FUZZ_MEMORY_VFS_H_
