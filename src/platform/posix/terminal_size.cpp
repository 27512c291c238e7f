/*
 * Asks the kernel for the window size of a terminal; a dimension reported as zero, or both when
 * the query fails, falls back to its default separately.
 */
#include "src/platform/posix/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace slovar::posix {
namespace {

constexpr std::size_t kDefaultColumns = 80;
constexpr std::size_t kDefaultRows = 25;

}  // namespace

std::optional<TerminalSize> TerminalSizeOf(int fd) {
  if (isatty(fd) == 0) return std::nullopt;
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) size = {};
  return TerminalSize{size.ws_col > 0 ? size.ws_col : kDefaultColumns, size.ws_row > 0 ? size.ws_row : kDefaultRows};
}

}  // namespace slovar::posix
