#include "src/io/checked_io.h"

namespace slovar {
namespace {

// The break key: what earlier steps kept for the printer goes out, keys typed ahead are dropped, "^C" and a
// line end close the screen, status 255.
[[noreturn]] void StopOnBreak(Channels& io) {
  io.printer.Settle();
  io.console.DiscardTypeAhead();
  throw BreakStop();
}

}  // namespace

void StopWithError(Channels& io, IoError number, const ErrorLocation& location) {
  // What earlier steps printed goes out first, and a failure of it is the stop. Then what the failing
  // step wrote is shown and printed; a failure of that changes nothing now.
  io.printer.Settle();
  io.screen.Flush();
  io.printer.Flush();
  io.printer.Settle();
  throw RuntimeErrorStop(number, location);
}

void FinishStep(Channels& io, const std::source_location& where) {
  io.screen.Flush();
  io.printer.EndStep(where);
  if (io.pending_io_error == kInterruptedByBreak) StopOnBreak(io);
  if (io.pending_io_error != 0) StopWithError(io, io.pending_io_error, LocationOf(where));
}

void Channels::Check(const std::source_location& where) { CheckedIo(*this, where); }

void Channels::Stop(IoError number, const std::source_location& where) {
  StopWithError(*this, number, LocationOf(where));
}

}  // namespace slovar
