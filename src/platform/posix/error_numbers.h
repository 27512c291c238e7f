// The program's error numbers for what the operating system reports, in one place.
#pragma once

#include "src/platform/platform.h"

namespace slovar::posix {

// What was being done: the same errno means a different fault on a data file, the screen or the printer.
enum class Operation { kFileOpen, kFileRead, kFileClose, kScreenWrite, kPrinterOpen, kPrinterWrite };

// The program's number for `error` (an errno value, 0 for success) met in `operation`.
IoError ErrorNumber(int error, Operation operation);

}  // namespace slovar::posix
