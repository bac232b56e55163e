#include "dictionary/dictzip_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "dictionary/dictzip_chunks.h"
#include "dictionary/file_system.h"

namespace corvane {
namespace {

bool HasCompressedName(std::string_view path) {
  return path.ends_with(".dz") || path.ends_with(".gz");
}

// The text of a dictzip file inflated on several threads (a large FreeDict dictionary
// in a fraction of the time of one stream); nullopt for a file that is none, or that
// does not inflate whole as one, which the one stream then reads or refuses.
std::optional<std::string> InflateOnThreads(const std::string& path) {
  const StoreResult<std::string> bytes = ReadWholeFile(path);
  if (!bytes.status) return std::nullopt;
  const std::optional<DictzipChunks> chunks = ReadDictzipChunks(bytes.value);
  if (!chunks) return std::nullopt;
  // A small file on this thread alone: starting threads would cost more.
  constexpr size_t kChunksPerThread = 32;
  const size_t threads =
      std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(),
                                          (chunks->offsets.size() - 1) / kChunksPerThread),
                         1, 8);
  return InflateDictzip(bytes.value, *chunks, threads);
}

}  // namespace

StoreResult<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  {
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
      return {{}, StoreStatus::Error("cannot open " + FullPathName(path) + ": no such file")};
    }
    if (!std::filesystem::is_regular_file(status)) {
      return {{}, StoreStatus::Error("cannot open " + FullPathName(path) + ": not a file")};
    }
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return {{},
            StoreStatus::Error("cannot open " + FullPathName(path) + ": " + std::strerror(errno))};
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return {{}, StoreStatus::Error("cannot read " + FullPathName(path))};
  return {std::move(content).str(), StoreStatus()};
}

DictFileText ReadDictFile(const std::string& path) {
  DictFileText result;
  if (HasCompressedName(path)) {
    if (std::optional<std::string> text = InflateOnThreads(path)) {
      result.text = std::move(*text);
      return result;
    }
  }
  std::error_code size_error;
  uintmax_t stored_size = std::filesystem::file_size(path, size_error);
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    int saved = errno;
    result.status = StoreStatus::Error("cannot open " + FullPathName(path) + ": " +
                                       (saved != 0 ? std::strerror(saved) : "out of memory"));
    return result;
  }
  constexpr unsigned kChunk = 1 << 20;
  gzbuffer(file, 1 << 18);
  if (!size_error) result.text.reserve(static_cast<size_t>(stored_size) * 4);
  bool compressed_name = HasCompressedName(path);
  // Read into a buffer of its own and appended: growing the text by a whole chunk would
  // fill a megabyte with zeros for every small file.
  const std::unique_ptr<char[]> chunk(new char[kChunk]);
  for (;;) {
    size_t old_size = result.text.size();
    int got = gzread(file, chunk.get(), kChunk);
    if (got < 0) break;
    result.text.append(chunk.get(), static_cast<size_t>(got));
    if (compressed_name && old_size == 0 && got > 0 && gzdirect(file)) {
      gzclose(file);
      return DictFileText{{},
                          StoreStatus::Error(FullPathName(path) + ": not a gzip or dictzip file")};
    }
    if (got == 0) break;
  }
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  if (code != Z_OK && code != Z_STREAM_END) {
    std::string reason = code == Z_ERRNO ? std::strerror(errno) : message;
    if (code == Z_BUF_ERROR) reason = "the compressed data ends too early";
    gzclose(file);
    return DictFileText{{}, StoreStatus::Error(FullPathName(path) + ": cannot read: " + reason)};
  }
  gzclose(file);
  return result;
}

}  // namespace corvane
