// The printer: the file or device named "LPT1" in the current directory.
#pragma once

#include "src/platform/platform.h"

namespace slovar::posix {

class Printer final : public PrinterDevice {
 public:
  // A file is created when absent and appended to, so an earlier printout is never lost. A FIFO that
  // nobody reads is a printer that is not ready. Never closed: it serves to the end of the process.
  IoError Open() override;
  // Every byte unchanged, straight to the device.
  IoError Write(Bytes bytes) override;

 private:
  int fd_ = -1;
};

}  // namespace slovar::posix
