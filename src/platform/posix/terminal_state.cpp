#include "src/platform/posix/terminal_state.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace slovar::posix {
namespace {

struct Changed {
  int fd;
  termios original;
};

constexpr int kMaxChanged = 1;
Changed changed_terminals[kMaxChanged];
volatile std::sig_atomic_t changed_count = 0;
volatile std::sig_atomic_t attributes_fd = -1;

constexpr char kResetAttributes[] = "\x1b[0m";

}  // namespace

void TurnOffTerminalFlags(int fd, tcflag_t termios::*flags, tcflag_t off) {
  if (changed_count == kMaxChanged) return;
  Changed& slot = changed_terminals[changed_count];
  if (tcgetattr(fd, &slot.original) != 0 || (slot.original.*flags & off) == 0) return;
  slot.fd = fd;
  termios changed = slot.original;
  changed.*flags &= ~off;
  // Counted only once filled in, so a signal handler never restores half a record.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  changed_count = changed_count + 1;
  tcsetattr(fd, TCSANOW, &changed);
}

void NoteAttributesSent(int fd) { attributes_fd = fd; }

void RestoreTerminals() {
  const int screen = attributes_fd;
  attributes_fd = -1;
  if (screen >= 0) {
    // Nothing to be done if this fails on the way out.
    [[maybe_unused]] const ssize_t written = write(screen, kResetAttributes, sizeof kResetAttributes - 1);
  }
  for (int i = changed_count - 1; i >= 0; --i) {
    tcsetattr(changed_terminals[i].fd, TCSANOW, &changed_terminals[i].original);
  }
  changed_count = 0;
}

}  // namespace slovar::posix
