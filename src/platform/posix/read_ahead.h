// One positioned read at a time on a thread of its own, so that the next block of a file is read while the
// program works on the one before. Only the file's bytes cross to that thread; it takes no signal, and
// when no thread can be had the read is simply done at the finish.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

namespace slovar::posix {

// Reads up to into.size() bytes at offset, through short reads and signals: 0 or the errno.
int ReadFully(int fd, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got);

class ReadAhead {
 public:
  ReadAhead() = default;
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  ~ReadAhead();

  void Start(int fd, std::uint64_t offset, std::span<std::uint8_t> into);
  // Waits for the read started last: 0 or the errno, and the bytes read.
  int Finish(std::size_t& got);

 private:
  struct Read {
    int fd = -1;
    std::uint64_t offset = 0;
    std::span<std::uint8_t> into;
    int error = 0;
    std::size_t got = 0;
  };

  bool EnsureThread();
  static void* Serve(void* self);

  std::mutex mutex_;
  std::condition_variable changed_;
  Read read_;
  bool asked_ = false;  // a read waits for the thread
  bool done_ = false;   // the thread has done it
  bool quit_ = false;
  enum class Thread { kNone, kRunning, kUnavailable } thread_state_ = Thread::kNone;
  pthread_t thread_{};
};

}  // namespace slovar::posix
