#include "src/platform/posix/keyboard_wait.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "src/platform/posix/signals.h"

namespace slovar::posix {

KeyWait WaitForKeys(const KeyboardDescriptor& keyboard, std::span<std::uint8_t> into, std::size_t& got) {
  got = 0;
  pollfd waits[2] = {{keyboard.fd(), POLLIN, 0}, {BreakWakeFd(), POLLIN, 0}};
  if (poll(waits, waits[1].fd >= 0 ? 2 : 1, -1) < 0) return errno == EINTR ? KeyWait::kAgain : KeyWait::kFailed;
  if (waits[1].revents != 0 || waits[0].revents == 0) return KeyWait::kAgain;
  const ssize_t read_now = read(keyboard.fd(), into.data(), into.size());
  if (read_now > 0) {
    got = static_cast<std::size_t>(read_now);
    return KeyWait::kData;
  }
  if (read_now == 0) return KeyWait::kEnd;
  return errno == EINTR || errno == EAGAIN ? KeyWait::kAgain : KeyWait::kFailed;
}

}  // namespace slovar::posix
