// A dictzip file inflated chunk by chunk on several threads, against files written here
// the way dictzip writes them; damaged ones are refused or read as one stream.
#include "dictionary/dictzip_chunks.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictzip_file.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

void PutLe16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
void PutLe32(std::string& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// `text` as dictzip writes it: chunks of `chunk_length` bytes, each flushed in full,
// their compressed lengths in the header's "RA" field, the data ended by an empty block
// the table does not count. With `named`, a file name and a comment in the header too.
std::string Dictzip(const std::string& text, size_t chunk_length, bool named = false) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string data;
  std::vector<uint32_t> sizes;
  std::vector<unsigned char> out(2 * chunk_length + 64);
  auto deflate_some = [&](const char* in, size_t length, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    stream.avail_in = static_cast<uInt>(length);
    size_t produced = 0;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      const size_t got = out.size() - stream.avail_out;
      data.append(reinterpret_cast<const char*>(out.data()), got);
      produced += got;
    } while (stream.avail_out == 0);
    return produced;
  };
  for (size_t at = 0; at < text.size(); at += chunk_length) {
    const size_t length = std::min(chunk_length, text.size() - at);
    sizes.push_back(static_cast<uint32_t>(deflate_some(text.data() + at, length, Z_FULL_FLUSH)));
  }
  deflate_some(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);

  std::string file = {'\x1F', '\x8B', '\x08', static_cast<char>(named ? 0x1C : 0x04)};
  PutLe32(file, 0);  // time
  file += '\x02';    // the best compression
  file += '\x03';    // Unix
  PutLe16(file, static_cast<uint32_t>(4 + 6 + 2 * sizes.size()));
  file += "RA";
  PutLe16(file, static_cast<uint32_t>(6 + 2 * sizes.size()));
  PutLe16(file, 1);
  PutLe16(file, static_cast<uint32_t>(chunk_length));
  PutLe16(file, static_cast<uint32_t>(sizes.size()));
  for (const uint32_t size : sizes) PutLe16(file, size);
  if (named) file += std::string("test.dict") + '\0' + "a comment" + '\0';
  file += data;
  PutLe32(file, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()),
                                            static_cast<uInt>(text.size()))));
  PutLe32(file, static_cast<uint32_t>(text.size()));
  return file;
}

// Some hundred kilobytes of dictionary-like text, not too easy to compress.
std::string SampleText() {
  std::string text;
  uint32_t seed = 12345;
  for (int entry = 0; entry < 6000; ++entry) {
    seed = seed * 1103515245 + 12345;
    text += "headword" + std::to_string(seed % 100000) + " /x/\n";
    text += "Bedeutung " + std::to_string(seed >> 8) + ", Fr\xC3\xBChling\n\n";
  }
  return text;
}

TEST(DictzipChunksTest, InflatesChunkByChunkOnAnyNumberOfThreads) {
  const std::string text = SampleText();
  for (const bool named : {false, true}) {
    const std::string file = Dictzip(text, 1000, named);
    const std::optional<DictzipChunks> chunks = ReadDictzipChunks(file);
    ASSERT_TRUE(chunks.has_value()) << named;
    EXPECT_EQ(chunks->chunk_length, 1000u);
    EXPECT_EQ(chunks->offsets.size(), (text.size() + 999) / 1000 + 1);
    for (const size_t threads : {1, 3, 8, 1000}) {
      const std::optional<std::string> inflated = InflateDictzip(file, *chunks, threads);
      ASSERT_TRUE(inflated.has_value()) << threads;
      EXPECT_TRUE(*inflated == text) << threads;
    }
  }
  // A text of one chunk, shorter than the chunk length.
  const std::string small = Dictzip("spring /x/\nFr\xC3\xBChling\n", 58315);
  const std::optional<DictzipChunks> one = ReadDictzipChunks(small);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(InflateDictzip(small, *one, 4), "spring /x/\nFr\xC3\xBChling\n");
}

// What is no dictzip, or a damaged one, the chunks do not read: plain gzip has no table,
// a table that does not fit its file is not used, and a changed byte or checksum stops
// the inflating.
TEST(DictzipChunksTest, RefusesWhatIsNoneOrDamaged) {
  const std::string text = SampleText();
  const std::string good = Dictzip(text, 1000);
  EXPECT_FALSE(ReadDictzipChunks("plain text, no gzip at all").has_value());
  std::string plain_gzip = good;
  plain_gzip[3] = 0;  // no extra field: read as if it were plain gzip
  EXPECT_FALSE(ReadDictzipChunks(plain_gzip).has_value());
  EXPECT_FALSE(ReadDictzipChunks(good.substr(0, 200)).has_value());  // the table cut short

  const std::optional<DictzipChunks> chunks = ReadDictzipChunks(good);
  ASSERT_TRUE(chunks.has_value());
  std::string altered = good;
  altered[chunks->offsets[5] + 3] = static_cast<char>(~altered[chunks->offsets[5] + 3]);
  EXPECT_FALSE(InflateDictzip(altered, *chunks, 4).has_value());
  std::string wrong_crc = good;
  wrong_crc[good.size() - 8] = static_cast<char>(~wrong_crc[good.size() - 8]);
  EXPECT_FALSE(InflateDictzip(wrong_crc, *chunks, 4).has_value());
  std::string wrong_length = good;
  wrong_length[good.size() - 4] = static_cast<char>(wrong_length[good.size() - 4] + 1);
  EXPECT_FALSE(InflateDictzip(wrong_length, *chunks, 4).has_value());
  // The table's lengths of two chunks swapped: each chunk inflates to another length.
  DictzipChunks swapped = *chunks;
  swapped.offsets[3] = swapped.offsets[2] + (chunks->offsets[4] - chunks->offsets[3]);
  EXPECT_FALSE(InflateDictzip(good, swapped, 4).has_value());
}

// Reading the file: the chunks where they inflate, else the one stream, which reads a
// file whose table lies and refuses a damaged one by its name.
TEST(DictzipChunksTest, ReadDictFileFallsBackToOneStream) {
  testing::TempFolder folder;
  const std::string text = SampleText();
  const std::string good = Dictzip(text, 1000, true);
  auto read = [&](const std::string& bytes) {
    const std::string path = (folder.path() / "test.dict.dz").string();
    testing::WriteFileBytes(path, bytes);
    return ReadDictFile(path);
  };
  DictFileText result = read(good);
  ASSERT_TRUE(result.ok()) << result.status.message();
  EXPECT_TRUE(result.text == text);

  // A first chunk's length in the table one too many: not the chunks, the one stream.
  std::string lying = good;
  const size_t first_length = 12 + 10;
  lying[first_length] = static_cast<char>(lying[first_length] + 1);
  result = read(lying);
  ASSERT_TRUE(result.ok()) << result.status.message();
  EXPECT_TRUE(result.text == text);

  std::string damaged = good;
  const std::optional<DictzipChunks> chunks = ReadDictzipChunks(good);
  ASSERT_TRUE(chunks.has_value());
  for (size_t at = chunks->offsets[4]; at < chunks->offsets[6]; at += 5) {
    damaged[at] = static_cast<char>(~damaged[at]);
  }
  result = read(damaged);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.status.message().find("test.dict.dz"), std::string::npos)
      << result.status.message();
}

}  // namespace
}  // namespace corvane
