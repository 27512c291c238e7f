// The one failure policy: every step that reads or writes a channel or a file is followed by a check, and
// a failed operation stops the whole program with its error number; the break key, which the channels and
// the platform's waits record as a pending error too, stops it with 255.
#pragma once

#include <source_location>

#include "src/io/channels.h"
#include "src/io/program_stop.h"
#include "src/platform/platform.h"

namespace slovar {

[[noreturn]] void StopWithError(Channels& io, IoError number, const ErrorLocation& location);

// Sends what the step wrote, then stops the program if an operation of the step has failed.
void FinishStep(Channels& io, const std::source_location& where);

// After every step; inline, since it follows each view of the record files.
inline void CheckedIo(Channels& io, std::source_location where = std::source_location::current()) {
  if (io.pending_io_error != 0 || io.screen.HasStaged() || io.printer.HasStaged()) [[unlikely]] {
    FinishStep(io, where);
  }
}

}  // namespace slovar
