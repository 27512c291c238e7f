#include "src/platform/posix/helpers.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>

namespace slovar::posix {
namespace {

std::size_t ProcessorsOfThisProcess() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<std::size_t>(std::max(CPU_COUNT(&set), 1));
}

// Waits until `value` is no longer `seen`: the handovers are rare (a few per file walked), so blocking in the
// kernel costs nothing that shows.
std::uint32_t WaitForChange(const std::atomic<std::uint32_t>& value, std::uint32_t seen) {
  std::uint32_t now = value.load(std::memory_order_acquire);
  while (now == seen) {
    value.wait(seen, std::memory_order_acquire);
    now = value.load(std::memory_order_acquire);
  }
  return now;
}

}  // namespace

Helpers::Helpers() : count_(std::min(ProcessorsOfThisProcess() - 1, kMostHelpers)) {}

Helpers::~Helpers() {
  Wait();
  for (std::size_t i = 0; i < started_; ++i) {
    workers_[i].posted.store(kStop, std::memory_order_release);
    workers_[i].posted.notify_one();
    pthread_join(workers_[i].thread, nullptr);
  }
}

void* Helpers::Serve(void* argument) {
  Worker& worker = *static_cast<Worker*>(argument);
  std::uint32_t seen = 0;
  for (;;) {
    seen = WaitForChange(worker.posted, seen);
    if (seen == kStop) return nullptr;
    worker.job->Run(worker.index);
    worker.finished.store(seen, std::memory_order_release);
    worker.finished.notify_one();
  }
}

void Helpers::StartWorkers(std::size_t wanted) {
  if (started_ >= wanted) return;
  // The threads inherit the mask: every signal stays with the main thread, whose handlers put the terminal
  // back and whose reads see the break key.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  // A job reads into a block it is given and counts: its calls are shallow.
  constexpr std::size_t kStack = 256 * 1024;
  pthread_attr_t attributes;
  const bool attributes_made =
      pthread_attr_init(&attributes) == 0 && pthread_attr_setstacksize(&attributes, kStack) == 0;
  while (started_ < wanted && pthread_create(&workers_[started_].thread, attributes_made ? &attributes : nullptr, Serve,
                                             &workers_[started_]) == 0) {
    ++started_;
  }
  if (attributes_made) pthread_attr_destroy(&attributes);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  // What could not be had is not asked for again.
  if (started_ < wanted) count_ = started_;
}

void Helpers::Start(HelperJob& job, std::size_t jobs) {
  Wait();
  StartWorkers(std::min(jobs, count_));
  jobs = std::min({jobs, count_, started_});
  for (std::size_t i = 0; i < jobs; ++i) {
    Worker& worker = workers_[i];
    worker.job = &job;
    worker.index = i;
    const std::uint32_t last = worker.posted.load(std::memory_order_relaxed);
    worker.posted.store(last + 1 == kStop ? 1 : last + 1, std::memory_order_release);
    worker.posted.notify_one();
  }
  busy_ = jobs;
}

void Helpers::Wait() {
  for (std::size_t i = 0; i < busy_; ++i) {
    Worker& worker = workers_[i];
    const std::uint32_t round = worker.posted.load(std::memory_order_relaxed);
    std::uint32_t finished = worker.finished.load(std::memory_order_acquire);
    while (finished != round) finished = WaitForChange(worker.finished, finished);
  }
  busy_ = 0;
}

}  // namespace slovar::posix
