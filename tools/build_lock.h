// One build at a time in a dictionary folder: an exclusive flock(2) on a lock file there, which a build
// holds from before it touches any file of the dictionary until it is done.
#pragma once

#include <filesystem>
#include <functional>

namespace slovar::tool {

class BuildLock {
 public:
  // Takes the lock of `dir`, waiting while another build holds it; `on_wait` is called once, before the
  // wait. Ctrl-C ends the wait with the process, as it ends any build. Throws std::system_error
  // "PATH: reason".
  BuildLock(const std::filesystem::path& dir, const std::function<void()>& on_wait);
  // Removes the lock file and lets the lock go. The file of a build that was killed stays, free: the
  // system lets the lock of a dead process go.
  ~BuildLock();
  BuildLock(const BuildLock&) = delete;
  BuildLock& operator=(const BuildLock&) = delete;

 private:
  std::filesystem::path path_;
  int descriptor_;
};

// Whether a build holds the lock of `dir` now.
bool BuildHoldsTheLock(const std::filesystem::path& dir);

}  // namespace slovar::tool
