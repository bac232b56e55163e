/*
 * Starts the program at CORVANE_CLI_PATH in a child process under a controlled environment and,
 * for a full run, collects what it writes. Run and Start both build a Command before forking, so
 * the child only has to rewire its descriptors and call Exec. Run then drains both outputs in one
 * poll loop and reaps the child last, while Start hands back the pid at once.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <utility>

extern char** environ;

namespace corvane::testing {
namespace {

// The pointers lead into the strings' own buffers, so the vector must outlive them unchanged. The
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child after fork: only async-signal-safe calls.
[[noreturn]] void Exec(std::vector<char*>& argv, std::vector<char*>& envp) {
  execve(CORVANE_CLI_PATH, argv.data(), envp.data());
  // Reached only when execve fails. _exit skips the exit handlers and stdio buffers inherited from
  // the parent, which would otherwise run or be flushed twice.
  _exit(127);
}

}  // namespace

CliRunner::CliRunner(std::filesystem::path home, std::filesystem::path config)
    : home_(std::move(home)), config_(std::move(config)) {}

std::vector<std::string> CliRunner::Environment() const {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text = *entry;
    // Dropping the inherited settings keeps the caller's own configuration out of the run, and
    // leaves one entry for each name added below.
    if (text.rfind("CORVANE_", 0) == 0 || text.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
    environment.emplace_back(text);
  }
  environment.push_back("CORVANE_HOME=" + home_.string());
  environment.push_back("CORVANE_CONFIG_DIR=" + config_.string());
  return environment;
}

CliRunner::Command::Command(const CliRunner& runner, const std::vector<std::string>& arguments)
    : args({CORVANE_CLI_PATH}), environment(runner.Environment()) {
  // The arguments must all be in place before Pointers runs, because growing the vector can move
  // the strings and leave argv dangling.
  args.insert(args.end(), arguments.begin(), arguments.end());
  argv = Pointers(args);
  envp = Pointers(environment);
}

CliResult CliRunner::Run(const std::vector<std::string>& arguments,
                         const std::filesystem::path& input, size_t max_output,
                         Terminal terminal, const std::filesystem::path& output) const {
  Command command(*this, arguments);
  // Converted before the fork because building a string may allocate, which the child must not do.
  const std::string input_name = input.string();
  const std::string output_name = output.string();
  int out_pipe[2];
  int err_pipe[2];
  CliResult result;
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return result;
  if (terminal != Terminal::kNone) {
    // The terminal's side in place of the pipe's: raw, so that the bytes come as written.
    int* replaced = terminal == Terminal::kStdout ? out_pipe : err_pipe;
    close(replaced[0]);
    close(replaced[1]);
    termios raw{};
    cfmakeraw(&raw);
    // openpty puts the reading side in [0] and the child's side in [1], the same layout as pipe,
    // so the code below need not tell them apart.
    if (openpty(&replaced[0], &replaced[1], nullptr, &raw, nullptr) != 0) return result;
  }
  pid_t child = fork();
  if (child == 0) {
    int in = open(input_name.c_str(), O_RDONLY);
    dup2(in, 0);
    dup2(out_pipe[1], 1);
    if (!output_name.empty()) dup2(open(output_name.c_str(), O_WRONLY), 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    Exec(command.argv, command.envp);
  }
  // While the parent held a writing end, its own reads would never see the end of the output and
  // the loop would not finish.
  close(out_pipe[1]);
  close(err_pipe[1]);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_pipes = 2;
  char buffer[65536];
  while (open_pipes > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
        // The kill doesn't leave the loop; reading goes on until the outputs close. Output can
        // therefore pass the limit: with max_output 100 and a first read of 4096 bytes, all 4096
        // are kept.
        if (result.out.size() > max_output) kill(child, SIGKILL);
      } else {
        // A pipe ends with a read of 0, a terminal on Linux with an error once its other side is
        // closed; both count as the end. poll ignores an entry whose descriptor is -1.
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  int status = 0;
  // Waiting comes after the draining: a child blocked on a full pipe would never exit.
  waitpid(child, &status, 0);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

CliResult CliRunner::RunInto(const std::vector<std::string>& arguments,
                             const std::filesystem::path& output) const {
  return Run(arguments, "/dev/null", SIZE_MAX, Terminal::kNone, output);
}

CliResult CliRunner::RunOnTerminal(const std::vector<std::string>& arguments,
                                   Terminal terminal) const {
  return Run(arguments, "/dev/null", SIZE_MAX, terminal);
}

// The caller has to wait for the returned pid; it is -1 when fork fails.
pid_t CliRunner::Start(const std::vector<std::string>& arguments) const {
  Command command(*this, arguments);
  pid_t child = fork();
  if (child == 0) {
    int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, 0);
    dup2(null_fd, 1);
    dup2(null_fd, 2);
    Exec(command.argv, command.envp);
  }
  return child;
}

}  // namespace corvane::testing
