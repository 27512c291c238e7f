#include "src/platform/posix/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "src/platform/posix/terminal_state.h"

namespace slovar::posix {
namespace {

// Those whose default action ends the process, but for the break key, SIGPIPE and SIGXFSZ, which the
// program answers otherwise, and the real-time signals, which have no fixed numbers.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

volatile std::sig_atomic_t break_requested = 0;
int resize_pipe[2] = {-1, -1};
int wake_pipe[2] = {-1, -1};
// What each signal did when the program started: what it does again once the terminal is put back.
struct sigaction found_actions[NSIG];

void OnBreak(int) {
  const int saved_errno = errno;
  break_requested = 1;
  const char wake = 0;
  // The pipe never blocks; a full one has woken the reader already.
  [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &wake, 1);
  errno = saved_errno;
}

void OnResize(int) {
  const int saved_errno = errno;
  const char wake = 0;
  // A full pipe tells of a change already.
  [[maybe_unused]] const ssize_t written = write(resize_pipe[1], &wake, 1);
  errno = saved_errno;
}

void OnEnd(int signal_number) {
  RestoreTerminals();
  sigaction(signal_number, &found_actions[signal_number], nullptr);
  // Delivered as soon as this handler returns, with the effect it had before.
  raise(signal_number);
}

void OnStop(int) {
  const int saved_errno = errno;
  SuspendTerminalChanges();
  struct sigaction ours {};
  sigaction(SIGTSTP, &found_actions[SIGTSTP], &ours);
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // The program stops here, and goes on here once continued. In a process group that nobody could
  // continue the stop is not made, and the program simply goes on.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  ResumeTerminalChanges();
  errno = saved_errno;
}

// Continued into the foreground after a stop, whether that stop came through OnStop or not.
void OnContinue(int) {
  const int saved_errno = errno;
  ResumeTerminalChanges();
  errno = saved_errno;
}

bool IgnoredAtStart(int signal_number) {
  const struct sigaction& found = found_actions[signal_number];
  return (found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN;
}

// One call a signal, which sets the handler and tells what there was; put back at once where the signal was
// ignored, since whoever started the program wants it so, as nohup does. The signals are blocked meanwhile,
// so that none comes to a handler that is not to stay.
void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait under way returns, so the program can look at the break flag.
  action.sa_flags = 0;
  if (sigaction(signal_number, &action, &found_actions[signal_number]) != 0) return;
  if (IgnoredAtStart(signal_number)) sigaction(signal_number, &found_actions[signal_number], nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  Handle(SIGINT, OnBreak);
  for (const int signal_number : kEndingSignals) Handle(signal_number, OnEnd);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) Handle(signal_number, OnEnd);
  Handle(SIGTSTP, OnStop);
  Handle(SIGCONT, OnContinue);
  Handle(SIGPIPE, SIG_IGN);
  Handle(SIGXFSZ, SIG_IGN);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

void WatchResizes() {
  if (resize_pipe[0] >= 0 || pipe2(resize_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  Handle(SIGWINCH, OnResize);
}

bool ResizeRequested() {
  char drained[64];
  bool resized = false;
  while (resize_pipe[0] >= 0 && read(resize_pipe[0], drained, sizeof drained) > 0) resized = true;
  return resized;
}

int ResizeWakeFd() { return resize_pipe[0]; }

bool BreakRequested() { return break_requested != 0; }

int BreakWakeFd() { return wake_pipe[0]; }

}  // namespace slovar::posix
