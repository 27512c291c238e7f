// System calls on file descriptors done to the end: opens that never wait, writes that never stop short
// but for the break key.
#pragma once

#include <fcntl.h>

#include "src/platform/platform.h"

namespace slovar::posix {

// Whether the descriptor blocks once it is open.
enum class Blocking { kAfterOpening, kNever };

// Opens `name` with `flags` (O_CLOEXEC and O_NOCTTY added) without waiting for the other end of a FIFO
// or for a device. Returns 0 or the errno.
int OpenWithoutWaiting(const char* name, int flags, mode_t mode, Blocking blocking, int& fd);
// Writes all of `bytes`, through partial writes and signals. Once the break key is pressed nothing waits:
// what the descriptor does not take at once is left, and the result is EINTR. A descriptor that never
// blocks waits where the break key is seen; one that blocks waits in the write, which the key interrupts.
// Returns 0 or the errno; `written` tells how many went out, the ones before a failure included.
int WriteAll(int fd, Bytes bytes, std::size_t& written);
int WriteAll(int fd, Bytes bytes);
// Whether a write to the descriptor would take some bytes now.
bool WritableNow(int fd);

}  // namespace slovar::posix
