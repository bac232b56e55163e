// Inflating a dictzip file on several threads. A dictzip file is gzip whose data is cut
// into chunks of one uncompressed length, each compressed on its own, with the chunks'
// compressed lengths in the gzip header (its "RA" extra field): every chunk inflates by
// itself, so many threads can share the work.
#ifndef CORVANE_DICTIONARY_DICTZIP_CHUNKS_H_
#define CORVANE_DICTIONARY_DICTZIP_CHUNKS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Where a dictzip file's chunks lie, read from its header.
struct DictzipChunks {
  size_t chunk_length = 0;      // uncompressed, of every chunk but the last
  std::vector<size_t> offsets;  // of each chunk's compressed data in the file, and its end
};

// The chunks of the gzip file `bytes`; nullopt when it has no such table or the table
// does not fit the file.
std::optional<DictzipChunks> ReadDictzipChunks(std::string_view bytes);

// The uncompressed text of the dictzip file `bytes` with the chunks `chunks`, inflated by
// up to `threads` threads; nullopt when any chunk does not inflate to its length or the
// text's length or checksum is not the one the file ends with.
std::optional<std::string> InflateDictzip(std::string_view bytes, const DictzipChunks& chunks,
                                          size_t threads);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DICTZIP_CHUNKS_H_
