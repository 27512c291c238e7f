// The data files of the current directory, as the program's file system.
#pragma once

#include "src/platform/platform.h"

namespace slovar::posix {

class Files final : public FileSystem {
 public:
  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override;
  IoError Close(FileHandle handle) override;
};

}  // namespace slovar::posix
