#include "src/platform/posix/keyboard_wait.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "src/platform/posix/signals.h"

namespace slovar::posix {

KeyWait WaitForKeys(const KeyboardDescriptor& keyboard, std::span<std::uint8_t> into, std::size_t& got) {
  got = 0;
  // A descriptor below 0 is passed over by poll: the break and the size are watched only once asked for.
  pollfd waits[3] = {{keyboard.fd(), POLLIN, 0}, {BreakWakeFd(), POLLIN, 0}, {ResizeWakeFd(), POLLIN, 0}};
  if (poll(waits, 3, -1) < 0) return errno == EINTR ? KeyWait::kAgain : KeyWait::kFailed;
  if (waits[1].revents != 0 || waits[2].revents != 0 || waits[0].revents == 0) return KeyWait::kAgain;
  const ssize_t read_now = read(keyboard.fd(), into.data(), into.size());
  if (read_now > 0) {
    got = static_cast<std::size_t>(read_now);
    return KeyWait::kData;
  }
  if (read_now == 0) return KeyWait::kEnd;
  return errno == EINTR || errno == EAGAIN ? KeyWait::kAgain : KeyWait::kFailed;
}

}  // namespace slovar::posix
