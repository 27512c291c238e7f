#include "src/platform/posix/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "src/platform/posix/signals.h"

namespace slovar::posix {
namespace {

// Waits until the descriptor takes more; false when the break key ends the wait.
bool WaitUntilWritable(int fd) {
  pollfd waits[2] = {{fd, POLLOUT, 0}, {BreakWakeFd(), POLLIN, 0}};
  return poll(waits, 2, -1) < 0 || waits[1].revents == 0;
}

}  // namespace

int OpenWithoutWaiting(const char* name, int flags, mode_t mode, Blocking blocking, int& fd) {
  fd = open(name, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) return errno;
  if (blocking == Blocking::kNever) return 0;
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
    const int error = errno;
    close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

int WriteAll(int fd, Bytes bytes) {
  std::size_t written = 0;
  return WriteAll(fd, bytes, written);
}

int WriteAll(int fd, Bytes bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    // A break that came just before a write that blocks would be seen only once the write is done.
    if (BreakRequested() && !WritableNow(fd)) return EINTR;
    const ssize_t took = write(fd, bytes.data() + written, bytes.size() - written);
    if (took > 0) {
      written += static_cast<std::size_t>(took);
    } else if (took == 0) {
      // A device that takes nothing and says nothing would hold the program here for ever.
      return EIO;
    } else if (errno == EAGAIN) {
      if (!WaitUntilWritable(fd)) return EINTR;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

bool WritableNow(int fd) {
  pollfd writable{fd, POLLOUT, 0};
  return poll(&writable, 1, 0) == 1 && (writable.revents & POLLOUT) != 0;
}

}  // namespace slovar::posix
