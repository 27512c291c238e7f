#include "src/platform/posix/mapped_window.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

namespace slovar::posix {
namespace {

// The window that faults are caught in, and the first page that faulted since the last look: the guard runs
// on the faulting instruction of this one thread.
std::atomic<std::uintptr_t> guarded_begin{0};
std::atomic<std::uintptr_t> guarded_end{0};
std::atomic<std::uintptr_t> first_fault{UINTPTR_MAX};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free);
struct sigaction earlier_action {};

std::uintptr_t PageSize() {
  static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  return size;
}

void OnBusFault(int signal_number, siginfo_t* info, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (address < guarded_begin.load(std::memory_order_relaxed) ||
      address >= guarded_end.load(std::memory_order_relaxed)) {
    // Not ours: the fault comes again at once, and is what it would have been without the guard.
    sigaction(signal_number, &earlier_action, nullptr);
    return;
  }
  const std::uintptr_t page = address & ~(PageSize() - 1);
  // A page of line ends in the place of the one that could not be read, so the touch goes on.
  void* put = mmap(reinterpret_cast<void*>(page), PageSize(), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (put != MAP_FAILED) {
    auto* bytes = static_cast<std::uint8_t*>(put);
    for (std::uintptr_t i = 0; i < PageSize(); ++i) bytes[i] = '\r';
    mprotect(put, PageSize(), PROT_READ);
  }
  if (page < first_fault.load(std::memory_order_relaxed)) first_fault.store(page, std::memory_order_relaxed);
}

void GuardOnce() {
  static const bool guarded = [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusFault;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &earlier_action) == 0;
  }();
  (void)guarded;
}

// The size of the file now; false when it cannot be told.
bool SizeNow(int fd, std::uint64_t& size) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return false;
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

}  // namespace

bool MappedWindow::LostWhileHeld(int fd) {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (fd != fd_ || first_fault.load(std::memory_order_relaxed) == UINTPTR_MAX) return false;
  first_fault.store(UINTPTR_MAX, std::memory_order_relaxed);
  return true;
}

bool MappedWindow::View(int fd, std::uint64_t offset, std::size_t size, std::uint64_t file_size, Bytes& view) {
  view = {};
  if (offset >= file_size) return true;
  std::uint64_t end = std::min<std::uint64_t>(offset + size, file_size);
  if (fd != fd_ || offset < offset_ || end > offset_ + length_ || end > damaged_from_) {
    if (!Map(fd, offset, file_size)) return false;
    end = std::min<std::uint64_t>(end, offset_ + length_);
  }
  // Every page touched, so that one that cannot be read faults here and not in the hands of the task.
  const std::uint8_t* const first = start_ + (offset - offset_);
  const std::uintptr_t page = PageSize();
  first_fault.store(UINTPTR_MAX, std::memory_order_relaxed);
  for (auto at = reinterpret_cast<std::uintptr_t>(first);
       at < reinterpret_cast<std::uintptr_t>(start_) + (end - offset_); at = (at & ~(page - 1)) + page) {
    (void)*reinterpret_cast<const volatile std::uint8_t*>(at);
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (const std::uintptr_t fault = first_fault.load(std::memory_order_relaxed); fault != UINTPTR_MAX) {
    const std::uint64_t fault_offset = offset_ + (fault - reinterpret_cast<std::uintptr_t>(start_));
    damaged_from_ = std::min(damaged_from_, fault_offset);
    end = std::min(end, std::max(fault_offset, offset));
    // Met here, before anything was shown: no loss.
    first_fault.store(UINTPTR_MAX, std::memory_order_relaxed);
  }
  // Cut since the look above: past the end, a mapped page shows zeros that are no bytes of the file.
  if (!SizeNow(fd, file_size)) return false;
  end = std::max(offset, std::min(end, file_size));
  view = {first, static_cast<std::size_t>(end - offset)};
  return true;
}

bool MappedWindow::Map(int fd, std::uint64_t offset, std::uint64_t file_size) {
  Drop();
  GuardOnce();
  const std::uint64_t start = offset & ~static_cast<std::uint64_t>(PageSize() - 1);
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kWindowBytes, file_size - start));
  void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(start));
  if (mapped == MAP_FAILED) return false;
  fd_ = fd;
  start_ = static_cast<const std::uint8_t*>(mapped);
  offset_ = start;
  length_ = length;
  damaged_from_ = UINT64_MAX;
  // The pages of a window rounded up to whole pages: a fault anywhere in them is the window's.
  guarded_begin.store(reinterpret_cast<std::uintptr_t>(start_), std::memory_order_relaxed);
  guarded_end.store(reinterpret_cast<std::uintptr_t>(start_) + ((length + PageSize() - 1) & ~(PageSize() - 1)),
                    std::memory_order_relaxed);
  return true;
}

void MappedWindow::Drop() {
  if (start_ == nullptr) return;
  guarded_begin.store(0, std::memory_order_relaxed);
  guarded_end.store(0, std::memory_order_relaxed);
  munmap(const_cast<std::uint8_t*>(start_), length_);
  start_ = nullptr;
  fd_ = -1;
  length_ = 0;
}

}  // namespace slovar::posix
