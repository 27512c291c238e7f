#include "src/platform/posix/terminal_state.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "src/platform/posix/descriptor.h"

namespace slovar::posix {
namespace {

struct Change {
  int fd = -1;
  tcflag_t termios::*flags = nullptr;
  tcflag_t off = 0;
  termios found{};
};
Change change;
// Wanted from the first change to the way out; made while the terminal holds it.
volatile std::sig_atomic_t wanted = 0;
volatile std::sig_atomic_t made = 0;
volatile std::sig_atomic_t attributes_fd = -1;

constexpr char kResetAttributes[] = "\x1b[0m";

// The handlers change the same state: while the program itself does, they wait.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A terminal that is not the program's controlling one has no foreground to be in.
bool InForeground(int fd) {
  const pid_t foreground = tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

void Make() {
  if (wanted == 0 || made != 0 || !InForeground(change.fd)) return;
  if (tcgetattr(change.fd, &change.found) != 0 || (change.found.*change.flags & change.off) == 0) return;
  termios changed = change.found;
  changed.*change.flags &= ~change.off;
  // Marked first: a signal that comes before the change is made puts back what was found all the same.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  made = 1;
  tcsetattr(change.fd, TCSANOW, &changed);
}

void Unmake() {
  if (made == 0) return;
  tcsetattr(change.fd, TCSANOW, &change.found);
  made = 0;
}

void ResetAttributes() {
  const int screen = attributes_fd;
  attributes_fd = -1;
  if (screen < 0) return;
  // Only when the screen takes it at once: output stopped with Ctrl-S or a reader that reads no more must
  // not hold the program on its way out.
  if (!WritableNow(screen)) return;
  // Nothing to be done if this fails on the way out.
  [[maybe_unused]] const ssize_t written = write(screen, kResetAttributes, sizeof kResetAttributes - 1);
}

}  // namespace

void TurnOffTerminalFlags(int fd, tcflag_t termios::*flags, tcflag_t off) {
  const SignalsHeld held;
  if (wanted != 0) return;
  change.fd = fd;
  change.flags = flags;
  change.off = off;
  wanted = 1;
  Make();
}

void NoteAttributesSent(int fd) { attributes_fd = fd; }

void RestoreTerminals() {
  wanted = 0;
  ResetAttributes();
  Unmake();
}

void SuspendTerminalChanges() {
  ResetAttributes();
  Unmake();
}

void ResumeTerminalChanges() { Make(); }

}  // namespace slovar::posix
