#include "src/platform/posix/printer.h"

#include <unistd.h>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/terminal_output.h"

namespace slovar::posix {

IoError Printer::Open() {
  // Never blocking: a write the device does not take at once waits where the break key is seen.
  const int error = OpenWithoutWaiting(device_name_, O_WRONLY | O_CREAT | O_APPEND, 0666, Blocking::kNever, fd_);
  if (error != 0) return ErrorNumber(error, Operation::kPrinterOpen);
  // A person reads a terminal: it gets the text as the screen does, and keeps its own line handling.
  terminal_ = isatty(fd_) != 0;
  return 0;
}

IoError Printer::Write(Bytes bytes) {
  const int error = terminal_ ? WriteShown(fd_, charset_, bytes) : WriteAll(fd_, bytes);
  return ErrorNumber(error, Operation::kPrinterWrite);
}

}  // namespace slovar::posix
