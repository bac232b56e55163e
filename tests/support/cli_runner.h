// Runs the real corvane-cli in a program folder and a settings folder of its own.
#ifndef CORVANE_TESTS_SUPPORT_CLI_RUNNER_H_
#define CORVANE_TESTS_SUPPORT_CLI_RUNNER_H_

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::testing {

struct CliResult {
  int exit_status = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Which of the outputs is a terminal (a pseudo-terminal the runner reads) instead of a
// pipe.
enum class Terminal { kNone, kStdout, kStderr };

class CliRunner {
 public:
  // CORVANE_HOME = `home`, CORVANE_CONFIG_DIR = `config`.
  CliRunner(std::filesystem::path home, std::filesystem::path config);

  // Runs corvane-cli to its end with `input` as standard input. A run whose standard
  // output grows past `max_output` bytes is killed there (exit_status -1).
  CliResult Run(const std::vector<std::string>& arguments,
                const std::filesystem::path& input = "/dev/null",
                size_t max_output = SIZE_MAX, Terminal terminal = Terminal::kNone,
                const std::filesystem::path& output = {}) const;
  // Runs corvane-cli with /dev/null as standard input and standard output into the file
  // `output` (`out` stays empty), such as /dev/full.
  CliResult RunInto(const std::vector<std::string>& arguments,
                    const std::filesystem::path& output) const;
  // Runs corvane-cli with /dev/null as standard input and `terminal` on a terminal.
  CliResult RunOnTerminal(const std::vector<std::string>& arguments, Terminal terminal) const;
  // Starts corvane-cli without waiting; its output goes to /dev/null.
  pid_t Start(const std::vector<std::string>& arguments) const;

 private:
  // The command line and environment of one run, as execve takes them.
  struct Command {
    Command(const CliRunner& runner, const std::vector<std::string>& arguments);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    std::vector<char*> argv;
    std::vector<char*> envp;
  };
  std::vector<std::string> Environment() const;

  std::filesystem::path home_;
  std::filesystem::path config_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_CLI_RUNNER_H_
