#include "dictionary/dictzip_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "dictionary/file_system.h"

namespace corvane {
namespace {

bool HasCompressedName(std::string_view path) {
  return path.ends_with(".dz") || path.ends_with(".gz");
}

}  // namespace

DictFileText ReadDictFile(const std::string& path) {
  DictFileText result;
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
