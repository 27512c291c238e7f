#include "src/platform/posix/printer.h"

#include <termios.h>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/terminal_state.h"

namespace slovar::posix {
namespace {
constexpr char kDeviceName[] = "LPT1";
}  // namespace

IoError Printer::Open() {
  const int error = OpenWithoutWaiting(kDeviceName, O_WRONLY | O_CREAT | O_APPEND, 0666, fd_);
  if (error != 0) return ErrorNumber(error, Operation::kPrinterOpen);
  // A printer on a serial line or a terminal gets the bytes as they are: no line ends made into others.
  TurnOffTerminalFlags(fd_, &termios::c_oflag, OPOST);
  return 0;
}

IoError Printer::Write(Bytes bytes) { return ErrorNumber(WriteAll(fd_, bytes), Operation::kPrinterWrite); }

}  // namespace slovar::posix
