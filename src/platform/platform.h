// The operations the program needs of its surroundings. The logic includes this header alone; the
// real implementations live in posix/, the in-memory ones for tests in memory/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "src/platform/io_error.h"

namespace slovar {

inline constexpr std::size_t kMaxTypedLine = 126;

using Bytes = std::span<const std::uint8_t>;

// Something that takes CP866 bytes: the screen and the printer device.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual IoError Write(Bytes bytes) = 0;
};

enum class LineStatus { kLine, kEndOfInput, kBreak };

class Console : public ByteSink {
 public:
  // Makes the keyboard and the screen ready for the run: the first change to the terminal, and the only one.
  virtual void Open() = 0;
  // Blanks the screen in the current colours and homes the cursor.
  virtual void Clear() = 0;
  // Foreground from the PC's 16-colour palette; the background stays.
  virtual void SetForeground(std::uint8_t colour) = 0;
  // Waits for the next typed line and delivers it in CP866 without its line end, cut to
  // kMaxTypedLine bytes. kBreak when the break key is pressed before or during the wait.
  virtual LineStatus ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) = 0;
  // True once the break key has been pressed and not yet acted on.
  virtual bool BreakPending() = 0;
  // Drops keys typed ahead, for the break.
  virtual void DiscardTypeAhead() = 0;
};

enum class OpenMode { kReadOnly, kReadWrite };

using FileHandle = int;
inline constexpr FileHandle kNoFile = -1;

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing file of the current directory; never creates one.
  virtual IoError Open(const char* name, OpenMode mode, FileHandle& handle) = 0;
  // Reads up to into.size() bytes at offset; fewer (0 at the end) is no error.
  virtual IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) = 0;
  // Up to `size` bytes of the file at `offset`, to be read where they stand until the next View or Close of
  // the file: those that the file holds there and that can be read now, so fewer, or none, where it ends or
  // a byte cannot be read, which is no error here (ReadAt tells what it is); fewer also where a block of the
  // platform's own ends. Fails for the break key.
  virtual IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) = 0;
  virtual IoError Close(FileHandle handle) = 0;
};

class PrinterDevice : public ByteSink {
 public:
  // Opens the device for writing, every byte passed on unchanged.
  virtual IoError Open() = 0;
  // True once open on a regular file, whose bytes nobody watches arrive; false for a device, a FIFO or a
  // terminal.
  virtual bool IsRegularFile() const = 0;
  // Write, telling how many of the bytes the device took, the ones before a failure included.
  virtual IoError WriteCounted(Bytes bytes, std::size_t& taken) = 0;
  IoError Write(Bytes bytes) final {
    std::size_t taken = 0;
    return WriteCounted(bytes, taken);
  }
  // The device is this program's from the beginning of a printout to its end, so that the printouts of
  // programs that share it come one after the other, each whole. Waits while another program prints.
  virtual IoError BeginPrintout() = 0;
  virtual void EndPrintout() = 0;
};

struct Platform {
  Console& console;
  FileSystem& files;
  PrinterDevice& printer;
};

}  // namespace slovar
