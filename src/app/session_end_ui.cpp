#include "app/session_end_ui.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace corvane {
namespace {

// A signal handler may only write to a descriptor: the event loop reads the other end.
// Set once, before the handler is installed, and the same for the whole process.
int signal_pipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(signal_pipe[0], &byte, 1);
}

}  // namespace

SessionEndSignals::SessionEndSignals() {
  if (signal_pipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) {
    return;
  }
  notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEndSignals::ReadSignal);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

SessionEndSignals::~SessionEndSignals() {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

void SessionEndSignals::ReadSignal() {
  char byte = 0;
  [[maybe_unused]] ssize_t got = read(signal_pipe[1], &byte, 1);
  emit received();
}

}  // namespace corvane
