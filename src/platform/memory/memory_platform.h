// The platform of the unit tests: a scripted keyboard, a recorded screen, files and a printer in memory.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/held_files.h"
#include "src/platform/platform.h"

namespace slovar {

// The screen as a byte string: clearing shows as "<CLS>", a highlight as "<FG15>".
class MemoryConsole : public Console {
 public:
  // Lines as typed (CP866 bytes, without Enter); when they run out the input ends.
  void Type(const std::string& line) { lines_.push_back(line); }
  // The break key, pressed while the program waits for a line, once `lines_before` lines have been read.
  void PressBreakAfter(std::size_t lines_before) { break_at_read_ = lines_before; }
  // The break key, pressed now.
  void PressBreakNow() { break_pressed_ = true; }
  void FailWritesWith(IoError error) { write_error_ = error; }

  const std::string& screen() const { return screen_; }
  std::size_t lines_read() const { return lines_read_; }
  std::size_t lines_left() const { return lines_.size(); }
  bool type_ahead_discarded() const { return type_ahead_discarded_; }

  void Open() override {}
  IoError Write(Bytes bytes) override;
  void Clear() override { screen_ += "<CLS>"; }
  void SetForeground(std::uint8_t colour) override { screen_ += "<FG" + std::to_string(colour) + ">"; }
  LineStatus ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) override;
  bool BreakPending() override { return break_pressed_; }
  void DiscardTypeAhead() override {
    lines_.clear();
    type_ahead_discarded_ = true;
  }

 private:
  std::deque<std::string> lines_;
  std::string screen_;
  std::size_t lines_read_ = 0;
  std::optional<std::size_t> break_at_read_;
  bool break_pressed_ = false;
  IoError write_error_ = 0;
  bool type_ahead_discarded_ = false;
};

// What a test makes a file refuse.
struct FileFaults {
  bool writable = true;
  // A read that reaches the bytes from `unreadable_from` on fails with this, as a bad sector does.
  IoError read_error = 0;
  std::uint64_t unreadable_from = 0;
};

// The program's files held in memory, with the faults of a disk and a log of what was done to them.
class MemoryFileSystem : public HeldFiles {
 public:
  void Put(const std::string& name, std::string bytes, bool writable = true) {
    HeldFiles::Put(name, std::move(bytes));
    faults_[name] = FileFaults{writable};
  }
  void Remove(const std::string& name) {
    HeldFiles::Remove(name);
    faults_.erase(name);
  }
  FileFaults& faults(const std::string& name) { return faults_.at(name); }
  using HeldFiles::bytes;
  using HeldFiles::open_count;

  // Every open and close, in order, as "open slovar.4" and "close slovar.4".
  const std::vector<std::string>& log() const { return log_; }
  // Reads and views.
  std::size_t read_calls() const { return read_calls_; }
  // Views end at every multiple of this many bytes, as the blocks of the real platform do.
  void EndViewsEvery(std::size_t bytes) { view_window_ = bytes; }

  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override;
  IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) override;
  IoError Close(FileHandle handle) override;

 private:
  std::map<std::string, FileFaults> faults_;
  std::vector<std::string> log_;
  std::size_t read_calls_ = 0;
  std::size_t view_window_ = SIZE_MAX;
};

class MemoryPrinter : public PrinterDevice {
 public:
  void FailOpenWith(IoError error) { open_error_ = error; }
  // The wait for the device at the beginning of a printout ends with the error.
  void FailPrintoutWith(IoError error) { printout_error_ = error; }
  // Takes `bytes` more bytes, then every write fails with the error.
  void FailAfter(std::size_t bytes, IoError error) {
    room_ = bytes;
    write_error_ = error;
  }

  // A regular file, whose bytes may be written behind.
  void BeARegularFile() { regular_file_ = true; }

  const std::string& printed() const { return printed_; }
  std::size_t writes() const { return writes_; }
  // What was printed between the beginning and the end of each printout that ended.
  const std::vector<std::string>& printouts() const { return printouts_; }

  IoError Open() override { return open_error_; }
  bool IsRegularFile() const override { return regular_file_; }
  IoError WriteCounted(Bytes bytes, std::size_t& taken) override;
  IoError BeginPrintout() override;
  void EndPrintout() override;

 private:
  std::string printed_;
  bool regular_file_ = false;
  IoError open_error_ = 0;
  IoError printout_error_ = 0;
  std::optional<std::size_t> printout_start_;
  std::vector<std::string> printouts_;
  std::optional<std::size_t> room_;
  IoError write_error_ = 0;
  std::size_t writes_ = 0;
};

struct MemoryPlatform {
  MemoryConsole console;
  MemoryFileSystem files;
  MemoryPrinter printer;
  Platform platform{console, files, printer};
};

}  // namespace slovar
