// The size of the terminal that a descriptor is, for what is laid out to fit it.
#pragma once

#include <cstddef>
#include <optional>

namespace slovar::posix {

struct TerminalSize {
  std::size_t columns;
  std::size_t rows;
};

// None when `fd` is no terminal; a terminal that does not tell its size has the PC's 80 by 25.
std::optional<TerminalSize> TerminalSizeOf(int fd);

}  // namespace slovar::posix
