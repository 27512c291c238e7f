#include "src/platform/posix/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "src/platform/posix/terminal_state.h"

namespace slovar::posix {
namespace {

volatile std::sig_atomic_t break_requested = 0;
int wake_pipe[2] = {-1, -1};

void OnBreak(int) {
  const int saved_errno = errno;
  break_requested = 1;
  const char wake = 0;
  // The pipe never blocks; a full one has woken the reader already.
  [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &wake, 1);
  errno = saved_errno;
}

void OnEnd(int signal_number) {
  RestoreTerminals();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigaction(signal_number, &default_action, nullptr);
  // Delivered as soon as this handler returns, with its default effect.
  raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read or write under way returns, so the program can look at the break flag.
  action.sa_flags = 0;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  Handle(SIGINT, OnBreak);
  Handle(SIGTERM, OnEnd);
  Handle(SIGHUP, OnEnd);
  Handle(SIGQUIT, OnEnd);
  Handle(SIGPIPE, SIG_IGN);
}

bool BreakRequested() { return break_requested != 0; }

int BreakWakeFd() { return wake_pipe[0]; }

}  // namespace slovar::posix
