// The end of every corvane-cli run: what it wrote must have reached its outputs.
#ifndef CORVANE_CLI_CLI_OUTPUT_H_
#define CORVANE_CLI_CLI_OUTPUT_H_

#include <string_view>

namespace corvane::cli {

// Flushes and closes standard output and standard error. Gives `status`, or, when a
// write or the close failed (a full disk, a closed pipe), prints why and gives the
// output error status (a usage, refusal or storage status stays as it was).
int FinishOutput(int status);

// Writes to standard output. False, with the reason printed, when the write fails: the
// command stops there and ends with the output error status.
bool WriteOutput(std::string_view bytes);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_CLI_OUTPUT_H_
