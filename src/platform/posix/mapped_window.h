// A regular file read where its bytes stand: a read-only mapping of one window of it at a time, whose pages
// are touched before their bytes are shown. A page that cannot be read (a bad sector, a file cut while it is
// mapped) raises SIGBUS there: the guard puts a page of line ends in its place, so the program goes on, and
// the view ends before it. Bytes past the file's end, which a mapping shows as zeros, are never shown.
//
// A file cut while a view of it is held takes pages out from under it: those read as line ends, which no
// word the program looks for holds (a base word ends at its line end), and the next view or the close says
// that bytes were lost.
#pragma once

#include <cstddef>
#include <cstdint>

#include "src/platform/platform.h"

namespace slovar::posix {

class MappedWindow {
 public:
  MappedWindow() = default;
  ~MappedWindow() { Drop(); }
  MappedWindow(const MappedWindow&) = delete;
  MappedWindow& operator=(const MappedWindow&) = delete;

  // Up to `size` bytes at `offset` of the regular file open as `fd`, of `file_size` bytes when the caller
  // just looked, as FileSystem::View has them; false when the file cannot be mapped there, and the caller
  // reads instead.
  bool View(int fd, std::uint64_t offset, std::size_t size, std::uint64_t file_size, Bytes& view);
  // True once: pages of the last view of `fd` went missing while it was held.
  bool LostWhileHeld(int fd);
  // The file is being closed: its descriptor's number may soon name another.
  void Forget(int fd) {
    if (fd == fd_) Drop();
  }

  // Bytes mapped at once: the file's pages that a walk holds in memory, whatever the dictionary's size.
  static constexpr std::size_t kWindowBytes = std::size_t{2} << 20;

 private:
  bool Map(int fd, std::uint64_t offset, std::uint64_t file_size);
  void Drop();

  int fd_ = -1;
  const std::uint8_t* start_ = nullptr;
  std::uint64_t offset_ = 0;  // of the window's first byte in the file
  std::size_t length_ = 0;
  // From here on the window holds a page put in the place of one that could not be read.
  std::uint64_t damaged_from_ = UINT64_MAX;
};

}  // namespace slovar::posix
