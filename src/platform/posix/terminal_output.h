// CP866 text sent to a terminal in the terminal's own charset: the screen, and a printer that is a terminal.
#pragma once

#include "src/platform/charset.h"
#include "src/platform/platform.h"

namespace slovar::posix {

// Converts the bytes and writes them all, a buffer at a time. Returns 0 or the errno.
int WriteShown(int fd, const Charset& charset, Bytes cp866);

}  // namespace slovar::posix
