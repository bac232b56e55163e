// The outcome of a file-system operation, as a value.
#ifndef CORVANE_BASE_FILE_STATUS_H_
#define CORVANE_BASE_FILE_STATUS_H_

#include <string>
#include <utility>

namespace corvane {

// Success, or a failure with a one-line message that names the file at fault.
struct FileStatus {
  std::string message;  // empty on success

  bool ok() const { return message.empty(); }
  static FileStatus Ok() { return {}; }
  static FileStatus Error(std::string text) { return FileStatus{std::move(text)}; }
};

}  // namespace corvane

#endif  // CORVANE_BASE_FILE_STATUS_H_
