#include "src/platform/posix/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace slovar::posix {

int OpenWithoutWaiting(const char* name, int flags, mode_t mode, int& fd) {
  fd = open(name, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) return errno;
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
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    } else if (written == 0) {
      // A device that takes nothing and says nothing would hold the program here for ever.
      return EIO;
    } else if (errno == EAGAIN) {
      pollfd writable{fd, POLLOUT, 0};
      poll(&writable, 1, -1);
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
