#include "src/platform/posix/error_numbers.h"

#include <cerrno>

namespace slovar::posix {
namespace {

constexpr IoError kFileNotFound = 2;
constexpr IoError kTooManyOpenFiles = 4;
constexpr IoError kAccessDenied = 5;
constexpr IoError kFileNotOpen = 103;
// The device faults, 150 and up.
constexpr IoError kNotReady = 152;
constexpr IoError kSeekError = 156;
constexpr IoError kOutOfPaper = 159;
constexpr IoError kWriteFault = 160;
constexpr IoError kReadFault = 161;
constexpr IoError kGeneralFailure = 162;

}  // namespace

IoError ErrorNumber(int error, Operation operation) {
  const bool printer = operation == Operation::kPrinterOpen || operation == Operation::kPrinterWrite;
  const bool write = operation == Operation::kScreenWrite || operation == Operation::kPrinterWrite;
  switch (error) {
    case 0:
      return 0;
    // A symlink loop leads nowhere, like a name that is not there.
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
      return kFileNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kAccessDenied;
    case EBADF:
      return kFileNotOpen;
    // Positioned reads of a pipe or a FIFO.
    case ESPIPE:
      return kSeekError;
    // A FIFO without a reader, a device that is gone or busy.
    case ENXIO:
    case ENODEV:
    case EAGAIN:
      if (printer) return kNotReady;
      break;
    // A printer that takes no more; the screen redirected to a full disk fails as a device.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      if (printer) return kOutOfPaper;
      if (write) return kWriteFault;
      break;
    case EPIPE:
      if (write) return kWriteFault;
      break;
    case EIO:
      if (write) return kWriteFault;
      if (operation == Operation::kFileRead) return kReadFault;
      break;
  }
  return kGeneralFailure;
}

}  // namespace slovar::posix
