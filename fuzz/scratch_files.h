// Files a fuzz target writes its input into: a folder of its own process, in memory
// where the system offers one (/dev/shm), removed when the process ends.
#ifndef CORVANE_FUZZ_SCRATCH_FILES_H_
#define CORVANE_FUZZ_SCRATCH_FILES_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace corvane::fuzz {

// The folder, made on first use.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` to the file `name` of the folder, replacing it; its path.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes);

// The fuzzer's input as bytes.
inline std::string_view InputBytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Stops the run as a finding: libFuzzer keeps the input that broke a rule.
[[noreturn]] void Broken(std::string_view rule);

}  // namespace corvane::fuzz

#endif  // CORVANE_FUZZ_SCRATCH_FILES_H_
