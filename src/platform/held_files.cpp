/*
 * Serves file reads from strings in memory. A handle leads to a name and the name to its bytes,
 * looked up anew at each call, so a handle already open sees bytes put later under that name.
 */
#include "src/platform/held_files.h"

#include <algorithm>

namespace slovar {

IoError HeldFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  if (files_.find(name) == files_.end()) return kErrorFileNotFound;
  // Handles count upwards and are not reused after Close, so a closed one does not come to mean
  // another file.
  handle = next_handle_++;
  open_[handle] = name;
  return 0;
}

IoError HeldFiles::ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) {
  got = 0;
  const std::string* name = NameOf(handle);
  if (name == nullptr) return kErrorFileNotOpen;
  const std::string& file = files_.at(*name);
  // Reading at or past the end succeeds with 0 bytes; 4 bytes wanted at offset 8 of 10 give 2.
  if (offset < file.size()) {
    got = std::min<std::size_t>(into.size(), file.size() - offset);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), got, into.begin());
  }
  return 0;
}

IoError HeldFiles::View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) {
  view = {};
  const std::string* name = NameOf(handle);
  if (name == nullptr) return kErrorFileNotOpen;
  const std::string& file = files_.at(*name);
  const std::uint64_t end = std::min<std::uint64_t>(offset + size, file.size());
  // The view points into the held string and copies nothing, so it lasts only while that string is
  // unchanged.
  if (end > offset) view = {reinterpret_cast<const std::uint8_t*>(file.data()) + offset, end - offset};
  return 0;
}

IoError HeldFiles::Close(FileHandle handle) { return open_.erase(handle) == 1 ? 0 : kErrorFileNotOpen; }

const std::string* HeldFiles::NameOf(FileHandle handle) const {
  const auto opened = open_.find(handle);
  return opened == open_.end() ? nullptr : &opened->second;
}

}  // namespace slovar
