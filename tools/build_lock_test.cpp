#include "tools/build_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

using namespace std::chrono_literals;

TEST(BuildLockTest, TakesAFreeLockAtOnceAndRemovesItsFileAfterwards) {
  ScratchFolder folder;
  // The file of a build that was killed is free, and taken over.
  WriteFileBytes(folder / ".slovar-build.lock", "");
  for (int run = 0; run < 2; ++run) {
    bool waited = false;
    {
      const BuildLock lock(folder.path(), [&] { waited = true; });
      EXPECT_TRUE(BuildHoldsTheLock(folder.path()));
    }
    EXPECT_FALSE(waited);
    EXPECT_FALSE(fs::exists(folder / ".slovar-build.lock"));
    EXPECT_FALSE(BuildHoldsTheLock(folder.path()));
  }
}

// A second build waits, told once, until the first lets the lock go; it then holds the lock of the file
// that stands in the folder, not of the one the first removed.
TEST(BuildLockTest, WaitsWhileAnotherBuildHoldsTheLock) {
  ScratchFolder folder;
  std::optional<BuildLock> first;
  first.emplace(folder.path(), [] {});
  std::atomic<int> told = 0;
  std::atomic<bool> locked = false;
  std::atomic<bool> release = false;
  std::thread second([&] {
    const BuildLock lock(folder.path(), [&] { ++told; });
    locked = true;
    while (!release) std::this_thread::sleep_for(1ms);
  });
  while (told == 0) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(locked);
  first.reset();
  while (!locked) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(fs::exists(folder / ".slovar-build.lock"));
  EXPECT_TRUE(BuildHoldsTheLock(folder.path()));
  release = true;
  second.join();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(BuildHoldsTheLock(folder.path()));
}

TEST(BuildLockTest, FailsNamingTheLockFile) {
  ScratchFolder folder;
  fs::create_symlink(folder / "elsewhere", folder / ".slovar-build.lock");
  EXPECT_EQ(WhatIsThrownBy([&] { const BuildLock lock(folder.path(), [] {}); }),
            (folder / ".slovar-build.lock").string() + ": Too many levels of symbolic links");
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
  EXPECT_EQ(WhatIsThrownBy([&] { const BuildLock lock(folder / "missing", [] {}); }),
            (folder / "missing" / ".slovar-build.lock").string() + ": No such file or directory");
}

}  // namespace
}  // namespace slovar::tool
