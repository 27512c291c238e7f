/*
 * Encodes each byte into a stack buffer that goes out through WriteAll when it runs short of room,
 * stopping at the first error.
 */
#include "src/platform/posix/terminal_output.h"

#include <algorithm>
#include <array>

#include "src/platform/posix/descriptor.h"

namespace slovar::posix {

int WriteShown(int fd, const Charset& charset, Bytes cp866) {
  std::array<std::uint8_t, 4096> shown;
  std::size_t size = 0;
  for (const std::uint8_t byte : cp866) {
    // Flushes while the longest encoding might not fit, so the copy below cannot overrun.
    if (shown.size() - size < Charset::kMaxEncodedSize) {
      if (const int error = WriteAll(fd, {shown.data(), size})) return error;
      size = 0;
    }
    const auto encoded = charset.Encode(byte);
    std::copy(encoded.begin(), encoded.end(), shown.begin() + size);
    size += encoded.size();
  }
  return WriteAll(fd, {shown.data(), size});
}

}  // namespace slovar::posix
