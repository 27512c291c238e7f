/*
 * Stands in for the console, disk and printer with state that a test sets up beforehand. An
 * operation checks the planned failure, then does its work and records it for the test to inspect.
 * File contents and handles are left to HeldFiles; this layer adds faults, looked up by the name
 * behind the handle, and the log and call count.
 */
#include "src/platform/memory/memory_platform.h"

#include <algorithm>

namespace slovar {

// A failed write leaves nothing on the recorded screen.
IoError MemoryConsole::Write(Bytes bytes) {
  if (write_error_ != 0) return write_error_;
  screen_.append(bytes.begin(), bytes.end());
  return 0;
}

LineStatus MemoryConsole::ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) {
  // After PressBreakAfter(2) two calls deliver lines and the third returns kBreak. The flag is
  // never cleared, so later calls return kBreak too, even when no lines are left.
  if (break_at_read_ == lines_read_) break_pressed_ = true;
  if (break_pressed_) return LineStatus::kBreak;
  if (lines_.empty()) return LineStatus::kEndOfInput;
  const std::string typed = lines_.front();
  lines_.pop_front();
  ++lines_read_;
  // What exceeds the buffer is lost, not kept for the next call.
  length = std::min(typed.size(), line.size());
  std::copy_n(typed.begin(), length, line.begin());
  // The echo, as a terminal shows it.
  screen_.append(typed, 0, length);
  screen_ += "\r\n";
  return LineStatus::kLine;
}

IoError MemoryFileSystem::Open(const char* name, OpenMode mode, FileHandle& handle) {
  const auto found = faults_.find(name);
  // Only read-write opening is refused; a write-protected file still opens for reading.
  if (found != faults_.end() && mode == OpenMode::kReadWrite && !found->second.writable) return kErrorAccessDenied;
  const IoError error = HeldFiles::Open(name, mode, handle);
  if (error == 0) log_.push_back(std::string("open ") + name);
  return error;
}

IoError MemoryFileSystem::ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into,
                                 std::size_t& got) {
  got = 0;
  const std::string* name = NameOf(handle);
  if (name == nullptr) return kErrorFileNotOpen;
  ++read_calls_;
  const FileFaults& faults = faults_.at(*name);
  // The requested range counts, and one bad byte fails it all: with unreadable_from 100, 40 bytes
  // at 60 succeed, but at 61 they fail with got left 0.
  if (faults.read_error != 0 && offset + into.size() > faults.unreadable_from) return faults.read_error;
  return HeldFiles::ReadAt(handle, offset, into, got);
}

IoError MemoryFileSystem::View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) {
  view = {};
  const std::string* name = NameOf(handle);
  if (name == nullptr) return kErrorFileNotOpen;
  ++read_calls_;
  const FileFaults& faults = faults_.at(*name);
  std::uint64_t end = offset + size;
  // Unlike ReadAt, a view is cut short before the bad bytes and reports no error.
  if (faults.read_error != 0) end = std::min(end, faults.unreadable_from);
  // With windows of 100 bytes, a view at 250 ends at 300 at the latest.
  if (view_window_ != SIZE_MAX) end = std::min<std::uint64_t>(end, (offset / view_window_ + 1) * view_window_);
  // The comparison keeps the unsigned subtraction from wrapping when offset lies beyond the
  // readable part.
  return HeldFiles::View(handle, offset, end > offset ? end - offset : 0, view);
}

IoError MemoryFileSystem::Close(FileHandle handle) {
  const std::string* name = NameOf(handle);
  if (name == nullptr) return kErrorFileNotOpen;
  log_.push_back("close " + *name);
  return HeldFiles::Close(handle);
}

IoError MemoryPrinter::BeginPrintout() {
  if (printout_error_ != 0) return printout_error_;
  printout_start_ = printed_.size();
  return 0;
}

void MemoryPrinter::EndPrintout() {
  // An end without a successful beginning shows up as a marker in the list.
  printouts_.push_back(printout_start_ ? printed_.substr(*printout_start_) : "<no beginning>");
  printout_start_.reset();
}

IoError MemoryPrinter::WriteCounted(Bytes bytes, std::size_t& taken) {
  ++writes_;
  // With room for 10 bytes, a first write of 6 succeeds and a second takes 4 and returns the
  // error.
  taken = room_ ? std::min(bytes.size(), *room_) : bytes.size();
  printed_.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
  if (!room_) return 0;
  *room_ -= taken;
  return taken < bytes.size() ? write_error_ : 0;
}

}  // namespace slovar
