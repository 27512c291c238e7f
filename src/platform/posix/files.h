// The data files of the current directory, as the program's file system.
#pragma once

#include <array>
#include <cstdint>

#include "src/platform/platform.h"
#include "src/platform/posix/mapped_window.h"

namespace slovar::posix {

// A regular file is viewed through a mapped window; anything else (a device, a FIFO) is read into a block.
class Files final : public FileSystem {
 public:
  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override;
  IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) override;
  IoError Close(FileHandle handle) override;

 private:
  MappedWindow window_;
  // Cleared once: all of it in memory from the start, so that a run takes as much for a small dictionary as
  // for a large one.
  std::array<std::uint8_t, 128 * 1024> block_{};
};

}  // namespace slovar::posix
