#include "src/platform/posix/printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/terminal_output.h"

namespace slovar::posix {

IoError Printer::Open() {
  const int error = OpenWithoutWaiting(device_name_, O_WRONLY | O_CREAT | O_APPEND, 0666, fd_);
  if (error != 0) return ErrorNumber(error, Operation::kPrinterOpen);
  // A person reads a terminal: it gets the text as the screen does, and keeps its own line handling.
  terminal_ = isatty(fd_) != 0;
  struct stat status {};
  regular_file_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  return 0;
}

IoError Printer::WriteCounted(Bytes bytes, std::size_t& taken) {
  if (!terminal_) return ErrorNumber(WriteAll(fd_, bytes, taken), Operation::kPrinterWrite);
  // Converted, the bytes a terminal took before a failure are not known: none are counted then.
  const int error = WriteShown(fd_, charset_, bytes);
  taken = error == 0 ? bytes.size() : 0;
  return ErrorNumber(error, Operation::kPrinterWrite);
}

}  // namespace slovar::posix
