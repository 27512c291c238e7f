#include "src/platform/memory/memory_platform.h"

#include <algorithm>

namespace slovar {

IoError MemoryConsole::Write(Bytes bytes) {
  if (write_error_ != 0) return write_error_;
  screen_.append(bytes.begin(), bytes.end());
  return 0;
}

LineStatus MemoryConsole::ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) {
  if (break_at_read_ == lines_read_) break_pressed_ = true;
  if (break_pressed_) return LineStatus::kBreak;
  if (lines_.empty()) return LineStatus::kEndOfInput;
  const std::string typed = lines_.front();
  lines_.pop_front();
  ++lines_read_;
  length = std::min(typed.size(), line.size());
  std::copy_n(typed.begin(), length, line.begin());
  // The echo, as a terminal shows it.
  screen_.append(typed, 0, length);
  screen_ += "\r\n";
  return LineStatus::kLine;
}

IoError MemoryFileSystem::Open(const char* name, OpenMode mode, FileHandle& handle) {
  const auto found = files_.find(name);
  if (found == files_.end()) return kErrorFileNotFound;
  if (mode == OpenMode::kReadWrite && !found->second.writable) return kErrorAccessDenied;
  handle = next_handle_++;
  open_[handle] = name;
  log_.push_back(std::string("open ") + name);
  return 0;
}

IoError MemoryFileSystem::ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into,
                                 std::size_t& got) {
  const auto opened = open_.find(handle);
  if (opened == open_.end()) return kErrorFileNotOpen;
  ++read_calls_;
  const MemoryFile& file = files_.at(opened->second);
  got = 0;
  if (file.read_error != 0 && offset + into.size() > file.unreadable_from) return file.read_error;
  if (offset < file.bytes.size()) {
    got = std::min<std::size_t>(into.size(), file.bytes.size() - offset);
    std::copy_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(offset), got, into.begin());
  }
  return 0;
}

IoError MemoryFileSystem::View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) {
  view = {};
  const auto opened = open_.find(handle);
  if (opened == open_.end()) return kErrorFileNotOpen;
  ++read_calls_;
  const MemoryFile& file = files_.at(opened->second);
  std::uint64_t end = std::min<std::uint64_t>(offset + size, file.bytes.size());
  if (file.read_error != 0) end = std::min(end, file.unreadable_from);
  if (view_window_ != SIZE_MAX) end = std::min<std::uint64_t>(end, (offset / view_window_ + 1) * view_window_);
  if (end > offset) view = {reinterpret_cast<const std::uint8_t*>(file.bytes.data()) + offset, end - offset};
  return 0;
}

IoError MemoryFileSystem::Close(FileHandle handle) {
  const auto opened = open_.find(handle);
  if (opened == open_.end()) return kErrorFileNotOpen;
  log_.push_back("close " + opened->second);
  open_.erase(opened);
  return 0;
}

IoError MemoryPrinter::BeginPrintout() {
  if (printout_error_ != 0) return printout_error_;
  printout_start_ = printed_.size();
  return 0;
}

void MemoryPrinter::EndPrintout() {
  printouts_.push_back(printout_start_ ? printed_.substr(*printout_start_) : "<no beginning>");
  printout_start_.reset();
}

IoError MemoryPrinter::WriteCounted(Bytes bytes, std::size_t& taken) {
  ++writes_;
  taken = room_ ? std::min(bytes.size(), *room_) : bytes.size();
  printed_.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
  if (!room_) return 0;
  *room_ -= taken;
  return taken < bytes.size() ? write_error_ : 0;
}

}  // namespace slovar
