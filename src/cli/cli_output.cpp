#include "cli/cli_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_options.h"
#include "cli/cli_session.h"

namespace corvane::cli {
namespace {

// Why flushing and closing `stream` failed; 0 when all its writes went through. A
// write that failed earlier is known by the stream's error flag alone.
int CloseError(std::FILE* stream) {
  const bool failed_before = std::ferror(stream) != 0;
  errno = 0;
  int error = std::fflush(stream) != 0 ? (errno != 0 ? errno : EIO) : 0;
  errno = 0;
  if (std::fclose(stream) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0 && failed_before) error = -1;
  return error;
}

void ReportOutputError(int error) {
  PrintError(std::string("standard output: cannot be written: ") +
             (error > 0 ? std::strerror(error) : "a write failed"));
}

}  // namespace

bool WriteOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size()) return true;
  ReportOutputError(errno != 0 ? errno : -1);
  // Reported: the end of the run does not report it again.
  std::clearerr(stdout);
  return false;
}

int FinishOutput(int status) {
  const int out_error = CloseError(stdout);
  if (out_error != 0) ReportOutputError(out_error);
  const int err_error = CloseError(stderr);
  if (out_error == 0 && err_error == 0) return status;
  if (status == kExitUsage || status == kExitRefused || status == kExitStoreFailed) return status;
  return kExitStoreFailed;
}

}  // namespace corvane::cli
