#include "tools/build_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "tools/dictionary_file_names.h"
#include "tools/file_error.h"

namespace slovar::tool {
namespace {

constexpr int kClosed = -1;

// Whether `descriptor` is still the file named `path`: the lock file of a build that has just ended
// is removed, and a build that waited on it must lock the one that stands there now instead.
bool IsStillThere(int descriptor, const std::filesystem::path& path) {
  struct stat locked;
  struct stat named;
  return fstat(descriptor, &locked) == 0 && lstat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
         locked.st_ino == named.st_ino;
}

// Closes `descriptor` and throws the failure that came before.
[[noreturn]] void CloseAndThrow(int descriptor, const std::filesystem::path& path) {
  const int error = errno;
  close(descriptor);
  errno = error;
  ThrowFileError(path);
}

}  // namespace

BuildLock::BuildLock(const std::filesystem::path& dir, const std::function<void()>& on_wait)
    : path_(dir / kBuildLockName), descriptor_(kClosed) {
  bool told = false;
  while (true) {
    descriptor_ = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ == kClosed) ThrowFileError(path_);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) CloseAndThrow(descriptor_, path_);
      if (!std::exchange(told, true)) on_wait();
      while (flock(descriptor_, LOCK_EX) != 0) {
        if (errno != EINTR) CloseAndThrow(descriptor_, path_);
      }
    }
    if (IsStillThere(descriptor_, path_)) return;
    close(descriptor_);
  }
}

BuildLock::~BuildLock() {
  unlink(path_.c_str());
  close(descriptor_);
}

bool BuildHoldsTheLock(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / kBuildLockName;
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor == kClosed) return false;
  const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  return held;
}

}  // namespace slovar::tool
