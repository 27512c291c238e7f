// The printer: the file or device named on the command line, "LPT1" of the current folder by default.
#pragma once

#include "src/platform/charset.h"
#include "src/platform/platform.h"
#include "src/platform/posix/wiped_text.h"

namespace slovar::posix {

class Printer final : public PrinterDevice {
 public:
  // `charset` serves a printer that turns out to be a terminal; `screen`, when given, is told what is printed
  // on the terminal of the screen, which a clear of the screen would wipe.
  Printer(const char* device_name, const Charset& charset, WipedText* screen = nullptr)
      : device_name_(device_name), charset_(charset), screen_(screen) {}

  // A file is created when absent and appended to, so an earlier printout is never lost. A FIFO that
  // nobody reads is a printer that is not ready. Never closed: it serves to the end of the process.
  IoError Open() override;
  bool IsRegularFile() const override { return regular_file_; }
  // Every byte unchanged, straight to the device; to a terminal in its charset, as the screen is.
  IoError WriteCounted(Bytes bytes, std::size_t& taken) override;
  // An exclusive lock of the device's file, which every copy of the program takes for each printout. A
  // device that cannot be locked is printed to all the same.
  IoError BeginPrintout() override;
  void EndPrintout() override;

 private:
  const char* device_name_;
  const Charset& charset_;
  int fd_ = -1;
  WipedText* screen_;
  bool terminal_ = false;
  bool screens_terminal_ = false;
  bool regular_file_ = false;
};

}  // namespace slovar::posix
