// System calls on file descriptors done to the end: opens that never wait, writes that never stop short.
#pragma once

#include <fcntl.h>

#include "src/platform/platform.h"

namespace slovar::posix {

// Opens `name` with `flags` (O_CLOEXEC and O_NOCTTY added) without waiting for the other end of a FIFO
// or for a device; the descriptor is blocking again afterwards. Returns 0 or the errno.
int OpenWithoutWaiting(const char* name, int flags, mode_t mode, int& fd);

// Writes all of `bytes`, through partial writes, signals and a descriptor someone made non-blocking.
// Returns 0 or the errno.
int WriteAll(int fd, Bytes bytes);
// Whether a write to the descriptor would take some bytes now.
bool WritableNow(int fd);

}  // namespace slovar::posix
