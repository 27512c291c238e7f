/*
 * Hands one read at a time to a second thread through a single slot guarded by a mutex. Start
 * fills the slot and wakes Serve, which reads with the mutex released and stores the result for
 * Finish to collect. Each Start needs its Finish before the next Start, and the descriptor and
 * buffer must stay valid until then.
 */
#include "src/platform/posix/read_ahead.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace slovar::posix {
namespace {
// The thread only calls pread: a small stack keeps the program's memory as it was.
constexpr std::size_t kStackSize = 64 * 1024;
}  // namespace

int ReadFully(int fd, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) {
  got = 0;
  while (got < into.size()) {
    const ssize_t read = pread(fd, into.data() + got, into.size() - got, static_cast<off_t>(offset + got));
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (read == 0) {
      // The end of the file is no error: with 100 bytes left and room for 4096, got is 100 and the
      // result 0.
      break;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

ReadAhead::~ReadAhead() {
  if (thread_state_ != Thread::kRunning) return;
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  // Serve looks at quit_ only between reads, so the join below also waits for a read under way.
  changed_.notify_all();
  pthread_join(thread_, nullptr);
}

bool ReadAhead::EnsureThread() {
  if (thread_state_ == Thread::kNone) {
    // Set before the attempt, so a failure is remembered and not tried again at each Start.
    thread_state_ = Thread::kUnavailable;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
      pthread_attr_setstacksize(&attributes, kStackSize);
      // Every signal stays with the program's own thread, where the waits for input look for them.
      sigset_t all, previous;
      // A new thread inherits its creator's mask, hence the block before the creation and the
      // caller's mask put back after it.
      sigfillset(&all);
      pthread_sigmask(SIG_BLOCK, &all, &previous);
      if (pthread_create(&thread_, &attributes, Serve, this) == 0) thread_state_ = Thread::kRunning;
      pthread_sigmask(SIG_SETMASK, &previous, nullptr);
      pthread_attr_destroy(&attributes);
    }
  }
  return thread_state_ == Thread::kRunning;
}

void ReadAhead::Start(int fd, std::uint64_t offset, std::span<std::uint8_t> into) {
  {
    const std::lock_guard lock(mutex_);
    read_ = {fd, offset, into, 0, 0};
    done_ = false;
    asked_ = EnsureThread();
  }
  if (asked_) changed_.notify_all();
}

int ReadAhead::Finish(std::size_t& got) {
  std::unique_lock lock(mutex_);
  if (!asked_) {
    read_.error = ReadFully(read_.fd, read_.offset, read_.into, read_.got);
  } else {
    changed_.wait(lock, [this] { return done_; });
    asked_ = false;
  }
  got = read_.got;
  return read_.error;
}

void* ReadAhead::Serve(void* self) {
  auto& ahead = *static_cast<ReadAhead*>(self);
  std::unique_lock lock(ahead.mutex_);
  for (;;) {
    // asked_ stays set until Finish, so done_ is what keeps a finished read from being made twice.
    ahead.changed_.wait(lock, [&ahead] { return ahead.quit_ || (ahead.asked_ && !ahead.done_); });
    if (ahead.quit_) return nullptr;
    Read read = ahead.read_;
    lock.unlock();
    read.error = ReadFully(read.fd, read.offset, read.into, read.got);
    lock.lock();
    ahead.read_ = read;
    ahead.done_ = true;
    ahead.changed_.notify_all();
  }
}

}  // namespace slovar::posix
