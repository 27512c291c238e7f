#include "src/platform/posix/printer.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/terminal_output.h"

namespace slovar::posix {
namespace {
// How often a printout waiting for another program's looks again.
constexpr int kLockRetryMilliseconds = 20;

// Whether two terminals are one: the same device, or both the controlling terminal, which /dev/tty is
// whatever device it stands for.
bool SameTerminal(int one, int other) {
  struct stat first {};
  struct stat second {};
  if (fstat(one, &first) != 0 || fstat(other, &second) != 0 || !S_ISCHR(second.st_mode)) return false;
  if (first.st_rdev == second.st_rdev) return true;
  const pid_t session = tcgetsid(one);
  return session != -1 && session == tcgetsid(other);
}
}  // namespace

IoError Printer::Open() {
  // Never blocking: a write the device does not take at once waits where the break key is seen.
  const int error = OpenWithoutWaiting(device_name_, O_WRONLY | O_CREAT | O_APPEND, 0666, Blocking::kNever, fd_);
  if (error != 0) return ErrorNumber(error, Operation::kPrinterOpen);
  // A person reads a terminal: it gets the text as the screen does, and keeps its own line handling.
  terminal_ = isatty(fd_) != 0;
  struct stat status {};
  regular_file_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  screens_terminal_ = terminal_ && screen_ != nullptr && SameTerminal(fd_, screen_->screen_fd());
  return 0;
}

IoError Printer::BeginPrintout() {
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return 0;
    // Tried again and again rather than waited for, since a wait for a lock cannot watch for the break key.
    pollfd wake{BreakWakeFd(), POLLIN, 0};
    if (poll(&wake, 1, kLockRetryMilliseconds) > 0) return kInterruptedByBreak;
  }
  return 0;
}

void Printer::EndPrintout() { flock(fd_, LOCK_UN); }

IoError Printer::WriteCounted(Bytes bytes, std::size_t& taken) {
  if (!terminal_) return ErrorNumber(WriteAll(fd_, bytes, taken), Operation::kPrinterWrite);
  if (screens_terminal_) screen_->Printed(bytes);
  // Converted, the bytes a terminal took before a failure are not known: none are counted then.
  const int error = WriteShown(fd_, charset_, bytes);
  taken = error == 0 ? bytes.size() : 0;
  return ErrorNumber(error, Operation::kPrinterWrite);
}

}  // namespace slovar::posix
