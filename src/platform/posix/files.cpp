#include "src/platform/posix/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/signals.h"

namespace slovar::posix {

IoError Files::Open(const char* name, OpenMode mode, FileHandle& handle) {
  handle = kNoFile;
  // Without waiting, so a FIFO in the dictionary's place is a seek error at its first read, not a hang; and
  // left so, which changes no read of a file and saves two calls of the system a file.
  int fd = -1;
  const bool to_write = mode == OpenMode::kReadWrite;
  int error = OpenWithoutWaiting(name, to_write ? O_RDWR : O_RDONLY, 0, Blocking::kNever, fd);
  struct stat status {};
  if (error == 0 && fstat(fd, &status) == 0) {
    // A folder opens read-only, but it is no file: access denied, as for a folder opened to write.
    if (S_ISDIR(status.st_mode)) error = EISDIR;
    // A file that nobody may write is read-only, for root too, who could open it to write all the same.
    if (to_write && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) error = EACCES;
    if (error != 0) close(fd);
  }
  if (error != 0) return ErrorNumber(error, Operation::kFileOpen);
  handle = fd;
  return 0;
}

IoError Files::ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) {
  got = 0;
  while (got < into.size()) {
    // Once a block: a walk over a file of millions of records, or an index that never ends, stops for the
    // break key as a wait does.
    if (BreakRequested()) return kInterruptedByBreak;
    const ssize_t read = pread(handle, into.data() + got, into.size() - got, static_cast<off_t>(offset + got));
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (read == 0) {
      break;
    } else if (errno != EINTR) {
      return ErrorNumber(errno, Operation::kFileRead);
    }
  }
  return 0;
}

IoError Files::View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) {
  std::size_t got = 0;
  // What comes before a failure is shown; the failure itself is for ReadAt to tell.
  const IoError error = ReadAt(handle, offset, std::span(block_.data(), std::min(size, block_.size())), got);
  view = {block_.data(), got};
  return error == kInterruptedByBreak ? error : 0;
}

IoError Files::Close(FileHandle handle) {
  // Linux frees the descriptor even when close is interrupted; trying again could close another one.
  if (close(handle) != 0 && errno != EINTR) return ErrorNumber(errno, Operation::kFileClose);
  return 0;
}

}  // namespace slovar::posix
