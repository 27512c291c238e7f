#include "src/platform/posix/error_numbers.h"

#include <cerrno>

namespace slovar::posix {

IoError ErrorNumber(int error, Operation operation) {
  const bool printer = operation == Operation::kPrinterOpen || operation == Operation::kPrinterWrite;
  const bool write = operation == Operation::kScreenWrite || operation == Operation::kPrinterWrite;
  switch (error) {
    case 0:
      return 0;
    // Only a wait that the break key ends comes back interrupted; every other signal is waited through.
    case EINTR:
      return kInterruptedByBreak;
    // A symlink loop leads nowhere, like a name that is not there.
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
      return kErrorFileNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kErrorAccessDenied;
    // A screen closed or opened only to read cannot be written: a fault of the device, not of the program.
    case EBADF:
      return write ? kErrorWriteFault : kErrorFileNotOpen;
    // Positioned reads of a pipe or a FIFO.
    case ESPIPE:
      return kErrorSeek;
    // A FIFO without a reader, a device that is gone or busy.
    case ENXIO:
    case ENODEV:
    case EAGAIN:
      if (printer) return kErrorNotReady;
      break;
    // A printer that takes no more; the screen redirected to a full disk fails as a device.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      if (printer) return kErrorOutOfPaper;
      if (write) return kErrorWriteFault;
      break;
    case EPIPE:
      if (write) return kErrorWriteFault;
      break;
    case EIO:
      if (write) return kErrorWriteFault;
      if (operation == Operation::kFileRead) return kErrorReadFault;
      break;
  }
  return kErrorGeneralFailure;
}

}  // namespace slovar::posix
