/*
 * Sends bytes to a standard descriptor and turns a failed write into the program's error number.
 */
#include "src/platform/posix/standard_streams.h"

#include <unistd.h>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"

namespace slovar::posix {

IoError StandardStream::Write(Bytes bytes) { return ErrorNumber(WriteAll(fd_, bytes), Operation::kScreenWrite); }

StandardStream& StandardOutput() {
  // Built at the first call, so even static initialisers can use it.
  static StandardStream output(STDOUT_FILENO);
  return output;
}

StandardStream& StandardError() {
  static StandardStream error(STDERR_FILENO);
  return error;
}

void WriteStandardError(std::string_view text) {
  StandardError().Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace slovar::posix
