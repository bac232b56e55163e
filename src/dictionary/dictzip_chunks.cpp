#include "dictionary/dictzip_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>

namespace corvane {
namespace {

constexpr size_t kGzipHeader = 10;
constexpr size_t kGzipTrailer = 8;  // the text's CRC-32 and its length, modulo 2^32
constexpr uint8_t kHeaderCrc = 0x02;
constexpr uint8_t kExtra = 0x04;
constexpr uint8_t kName = 0x08;
constexpr uint8_t kComment = 0x10;

uint32_t Byte(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }
uint32_t Le16(std::string_view bytes, size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}
uint32_t Le32(std::string_view bytes, size_t at) {
  return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

// Past the zero that ends the text starting at `at`; npos when there is none.
size_t PastZero(std::string_view bytes, size_t at) {
  const size_t zero = bytes.find('\0', at);
  return zero == std::string_view::npos ? zero : zero + 1;
}

// Inflates chunk `i` of `chunks` (of `count`) into `out`, `out_length` bytes; false when
// it does not inflate to exactly that, or ends the data before the last chunk or not at
// it. `stream` is set up for raw deflate data.
bool InflateChunk(z_stream& stream, std::string_view bytes, const DictzipChunks& chunks, size_t i,
                  size_t count, char* out, size_t out_length) {
  const bool last = i + 1 == count;
  if (inflateReset(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + chunks.offsets[i]));
  stream.avail_in = static_cast<uInt>(chunks.offsets[i + 1] - chunks.offsets[i]);
  stream.next_out = reinterpret_cast<Bytef*>(out);
  stream.avail_out = static_cast<uInt>(out_length);
  int rc = inflate(&stream, Z_SYNC_FLUSH);
  if ((rc != Z_OK && rc != Z_STREAM_END) || stream.avail_out != 0) return false;
  // What input is left must inflate to nothing: the flush that ends a chunk, or the
  // empty block that ends the data.
  if (rc == Z_OK && (stream.avail_in > 0 || last)) {
    Bytef spare = 0;
    stream.next_out = &spare;
    stream.avail_out = 1;
    rc = inflate(&stream, Z_SYNC_FLUSH);
    if (stream.avail_out != 1 || stream.avail_in != 0) return false;
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return false;
  }
  return last == (rc == Z_STREAM_END);
}

}  // namespace

std::optional<DictzipChunks> ReadDictzipChunks(std::string_view bytes) {
  if (bytes.size() < kGzipHeader + kGzipTrailer || Byte(bytes, 0) != 0x1F ||
      Byte(bytes, 1) != 0x8B || Byte(bytes, 2) != Z_DEFLATED) {
    return std::nullopt;
  }
  const uint32_t flags = Byte(bytes, 3);
  if ((flags & kExtra) == 0) return std::nullopt;
  size_t at = kGzipHeader + 2;
  const size_t extra_length = Le16(bytes, kGzipHeader);
  if (at + extra_length > bytes.size()) return std::nullopt;
  const std::string_view extra = bytes.substr(at, extra_length);
  at += extra_length;
  // The extra field's subfields: two letters, a length, the data.
  std::string_view table;
  for (size_t field = 0; field + 4 <= extra.size();) {
    const size_t length = Le16(extra, field + 2);
    if (field + 4 + length > extra.size()) return std::nullopt;
    if (extra[field] == 'R' && extra[field + 1] == 'A') table = extra.substr(field + 4, length);
    field += 4 + length;
  }
  // Version 1: the chunks' uncompressed length, their count, each one's compressed length.
  if (table.size() < 6 || Le16(table, 0) != 1) return std::nullopt;
  DictzipChunks chunks;
  chunks.chunk_length = Le16(table, 2);
  const size_t count = Le16(table, 4);
  if (chunks.chunk_length == 0 || count == 0 || table.size() < 6 + 2 * count) {
    return std::nullopt;
  }
  if ((flags & kName) != 0) at = PastZero(bytes, at);
  if (at != std::string_view::npos && (flags & kComment) != 0) at = PastZero(bytes, at);
  if (at == std::string_view::npos) return std::nullopt;
  if ((flags & kHeaderCrc) != 0) at += 2;
  chunks.offsets.reserve(count + 1);
  for (size_t i = 0; i < count; ++i) {
    chunks.offsets.push_back(at);
    at += Le16(table, 6 + 2 * i);
  }
  // The last chunk runs on to the file's trailer: dictzip ends the data with an empty
  // block after it, which the table does not count.
  if (at > bytes.size() - kGzipTrailer) return std::nullopt;
  chunks.offsets.push_back(bytes.size() - kGzipTrailer);
  return chunks;
}

std::optional<std::string> InflateDictzip(std::string_view bytes, const DictzipChunks& chunks,
                                          size_t threads) {
  if (chunks.chunk_length == 0 || chunks.offsets.size() < 2) return std::nullopt;
  const size_t count = chunks.offsets.size() - 1;
  const size_t trailer = chunks.offsets.back();
  if (trailer + kGzipTrailer > bytes.size()) return std::nullopt;
  // Every chunk but the last is whole; the trailer's length tells the last one's, while
  // the text is shorter than 4 GiB.
  const uint64_t whole = static_cast<uint64_t>(count - 1) * chunks.chunk_length;
  const uint64_t length = Le32(bytes, trailer + 4);
  if (whole + chunks.chunk_length > UINT32_MAX || length <= whole ||
      length > whole + chunks.chunk_length) {
    return std::nullopt;
  }
  std::string text(static_cast<size_t>(length), '\0');
  threads = std::clamp<size_t>(threads, 1, count);
  // Each thread a run of chunks, and the CRC-32 of its run.
  std::vector<uLong> crcs(threads, 0);
  std::vector<char> inflated(threads, 0);
  // Where a run's text begins and ends.
  auto run_text = [&](size_t run) {
    const size_t end = count * (run + 1) / threads;
    return std::pair<size_t, size_t>(count * run / threads * chunks.chunk_length,
                                     end == count ? text.size() : end * chunks.chunk_length);
  };
  auto inflate_run = [&](size_t run) {
    const size_t first = count * run / threads;
    const size_t end = count * (run + 1) / threads;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return;
    bool good = true;
    for (size_t i = first; i < end && good; ++i) {
      const size_t out_at = i * chunks.chunk_length;
      const size_t out_length = i + 1 == count ? text.size() - out_at : chunks.chunk_length;
      good = InflateChunk(stream, bytes, chunks, i, count, text.data() + out_at, out_length);
    }
    inflateEnd(&stream);
    if (!good) return;
    const auto [run_begin, run_end] = run_text(run);
    crcs[run] = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data() + run_begin),
                      static_cast<uInt>(run_end - run_begin));
    inflated[run] = 1;
  };
  {
    std::vector<std::jthread> workers;
    for (size_t run = 1; run < threads; ++run) workers.emplace_back(inflate_run, run);
    inflate_run(0);
  }
  if (std::find(inflated.begin(), inflated.end(), 0) != inflated.end()) return std::nullopt;
  uLong crc = crcs[0];
  for (size_t run = 1; run < threads; ++run) {
    const auto [run_begin, run_end] = run_text(run);
    crc = crc32_combine(crc, crcs[run], static_cast<z_off_t>(run_end - run_begin));
  }
  if (crc != Le32(bytes, trailer)) return std::nullopt;
  return text;
}

}  // namespace corvane
