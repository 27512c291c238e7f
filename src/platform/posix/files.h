// The data files of the current directory, as the program's file system.
#pragma once

#include <array>
#include <cstdint>

#include "src/platform/platform.h"

namespace slovar::posix {

// A view is a read into a block of the program's own: the bytes are the file's as the read found them,
// and nothing done to the file afterwards changes them. Where the file ends early, or a byte cannot be
// read, the read says so and the view holds what came before.
class Files final : public FileSystem {
 public:
  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override;
  IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) override;
  IoError Close(FileHandle handle) override;

 private:
  // One read of a view's bytes; the views of the walk ask for at most this much.
  alignas(64) std::array<std::uint8_t, 128 * 1024> block_;
};

}  // namespace slovar::posix
