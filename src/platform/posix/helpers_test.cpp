#include "src/platform/posix/helpers.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace slovar::posix {
namespace {

// Each job notes the thread it ran on, whether that thread takes SIGINT, and when it ended.
class NotingJob final : public HelperJob {
 public:
  void Run(std::size_t index) override {
    // Slow enough that a Wait that does not wait would see the job unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    threads[index] = std::this_thread::get_id();
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    takes_break[index] = sigismember(&mask, SIGINT) == 0;
    runs[index].fetch_add(1);
  }

  std::array<std::thread::id, 8> threads{};
  std::array<bool, 8> takes_break{};
  std::array<std::atomic<int>, 8> runs{};
};

std::size_t Processors() {
  cpu_set_t set;
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  return static_cast<std::size_t>(CPU_COUNT(&set));
}

TEST(Helpers, OneForEachProcessorBeyondTheFirst) { EXPECT_EQ(Helpers().count(), Processors() - 1); }

TEST(Helpers, EachJobRunsOnAThreadOfItsOwnDeafToSignalsAndWaitWaitsForAll) {
  Helpers helpers;
  if (helpers.count() < 2) GTEST_SKIP() << "needs three processors";
  NotingJob job;
  for (int round = 1; round <= 3; ++round) {
    helpers.Start(job, 2);
    helpers.Wait();
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(job.runs[i].load(), round) << i;
      EXPECT_NE(job.threads[i], std::this_thread::get_id()) << i;
      EXPECT_FALSE(job.takes_break[i]) << i;
    }
    EXPECT_NE(job.threads[0], job.threads[1]);
    EXPECT_EQ(job.runs[2].load(), 0);
  }
}

TEST(Helpers, NoMoreJobsThanHelpersAndAnEndWithJobsRunningWaitsForThem) {
  NotingJob job;
  std::size_t count = 0;
  {
    Helpers helpers;
    count = helpers.count();
    helpers.Start(job, 8);
  }
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(job.runs[i].load(), i < count ? 1 : 0) << i;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SLOVAR_SANITIZED 1
#endif
#endif

// Exits 0 when, under a limit on the address space that leaves no room for a thread's stack, there are no
// helpers and a start runs nothing.
[[noreturn]] void StartWithoutRoomForAThread() {
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlimit limit{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (64 << 10)), RLIM_INFINITY};
  if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
  Helpers helpers;
  NotingJob job;
  helpers.Start(job, 2);
  helpers.Wait();
  _exit(helpers.count() == 0 && job.runs[0].load() == 0 ? 0 : 1);
}

TEST(HelpersDeathTest, WithNoRoomForAThreadThereAreNoneAndTheProgramGoesOn) {
#ifdef SLOVAR_SANITIZED
  GTEST_SKIP() << "a sanitizer reserves the address space a limit would count";
#endif
  if (Helpers().count() == 0) GTEST_SKIP() << "needs two processors";
  // A process of its own, started afresh: the stacks of threads that ended before are kept for new ones.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartWithoutRoomForAThread(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace slovar::posix
