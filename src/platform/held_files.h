// Files held in memory under their names and read as the store reads files: bytes that the program made
// itself, such as a word list laid out as the files of a dictionary.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/platform/platform.h"

namespace slovar {

class HeldFiles : public FileSystem {
 public:
  void Put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }

  // Any name that was put, in either mode: nothing writes through a FileSystem.
  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override;
  IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) override;
  IoError Close(FileHandle handle) override;

 protected:
  // For a test double that changes the files under the program.
  void Remove(const std::string& name) { files_.erase(name); }
  std::string& bytes(const std::string& name) { return files_.at(name); }
  std::size_t open_count() const { return open_.size(); }
  // The name of the file open as `handle`; none when it is not open.
  const std::string* NameOf(FileHandle handle) const;

 private:
  std::map<std::string, std::string> files_;
  std::map<FileHandle, std::string> open_;
  FileHandle next_handle_ = 3;
};

}  // namespace slovar
