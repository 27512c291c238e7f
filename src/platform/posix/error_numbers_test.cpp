/*
 * Checks ErrorNumber against a table that pairs an errno and an operation with the number
 * expected. One test walks the table. The numbers are written out, not taken from the named
 * constants, so a constant changed by mistake fails here.
 */
#include "src/platform/posix/error_numbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace slovar::posix {
namespace {

struct Case {
  int error;
  Operation operation;
  IoError number;
};

// An errno stands in several rows where the operation decides: EIO is 161 when a file is read, 160
// when the screen or the printer is written, and 162 when a file is closed. ENOMEM and EINVAL have
// no case of their own and show the general failure, 162.
constexpr Case kCases[] = {
    {0, Operation::kFileRead, 0},
    {0, Operation::kPrinterWrite, 0},
    // Opening a data file.
    {ENOENT, Operation::kFileOpen, 2},
    {ENOTDIR, Operation::kFileOpen, 2},
    {ELOOP, Operation::kFileOpen, 2},
    {EMFILE, Operation::kFileOpen, 4},
    {ENFILE, Operation::kFileOpen, 4},
    {EACCES, Operation::kFileOpen, 5},
    {EPERM, Operation::kFileOpen, 5},
    {EROFS, Operation::kFileOpen, 5},
    {EISDIR, Operation::kFileOpen, 5},
    {ENOMEM, Operation::kFileOpen, 162},
    // Reading and closing it; not-ready and out-of-paper are the printer's faults alone.
    {EIO, Operation::kFileRead, 161},
    {ESPIPE, Operation::kFileRead, 156},
    {EBADF, Operation::kFileRead, 103},
    {ENXIO, Operation::kFileRead, 162},
    {ENOSPC, Operation::kFileRead, 162},
    {EBADF, Operation::kFileClose, 103},
    {EIO, Operation::kFileClose, 162},
    // The screen.
    {EPIPE, Operation::kScreenWrite, 160},
    {EIO, Operation::kScreenWrite, 160},
    {ENOSPC, Operation::kScreenWrite, 160},
    {EBADF, Operation::kScreenWrite, 160},
    {ENXIO, Operation::kScreenWrite, 162},
    // The printer.
    {ENXIO, Operation::kPrinterOpen, 152},
    {ENODEV, Operation::kPrinterOpen, 152},
    {EAGAIN, Operation::kPrinterOpen, 152},
    {EISDIR, Operation::kPrinterOpen, 5},
    {EACCES, Operation::kPrinterOpen, 5},
    {ENOSPC, Operation::kPrinterOpen, 159},
    {ENOSPC, Operation::kPrinterWrite, 159},
    {EDQUOT, Operation::kPrinterWrite, 159},
    {EFBIG, Operation::kPrinterWrite, 159},
    {EPIPE, Operation::kPrinterWrite, 160},
    {EIO, Operation::kPrinterWrite, 160},
    {EBADF, Operation::kPrinterWrite, 160},
    {ENXIO, Operation::kPrinterWrite, 152},
    {EINVAL, Operation::kPrinterWrite, 162},
};

TEST(ErrorNumbersTest, MapsEachErrnoByWhatWasBeingDone) {
  for (const Case& c : kCases) {
    // A wrong row does not end the loop, so one run shows them all; the message names the row,
    // which the line number cannot.
    EXPECT_EQ(ErrorNumber(c.error, c.operation), c.number)
        << std::strerror(c.error) << " in operation " << static_cast<int>(c.operation);
  }
}

}  // namespace
}  // namespace slovar::posix
