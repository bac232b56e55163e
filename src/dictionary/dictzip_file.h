// Reading a dictd dictionary's files: the text of a `.dict` file, plain or compressed with
// gzip/dictzip, and any file whole.
#ifndef CORVANE_DICTIONARY_DICTZIP_FILE_H_
#define CORVANE_DICTIONARY_DICTZIP_FILE_H_

#include <string>

#include "base/store_status.h"

namespace corvane {

struct DictFileText {
  std::string text;    // the whole uncompressed file
  StoreStatus status;  // an error naming the file by its full path when it cannot be read

  bool ok() const { return status.ok(); }
};

// The whole content of `path` as it is, or an error naming it by its full path.
StoreResult<std::string> ReadWholeFile(const std::string& path);

// The whole uncompressed text of `path`. A name ending ".dz" or ".gz" must hold gzip data
// (dictzip is gzip); any other file is read as it is.
DictFileText ReadDictFile(const std::string& path);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_DICTZIP_FILE_H_
