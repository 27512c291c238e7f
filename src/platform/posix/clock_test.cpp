#include "src/platform/posix/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace slovar::posix {
namespace {

TEST(ClockTest, TheDayChangesAtLocalMidnight) {
  setenv("TZ", "MSK-3", 1);  // three hours east of UTC, no summer time
  tzset();
  constexpr std::time_t kMidnightInMoscow = 1797886800;  // 2026-12-22 00:00 there, 2026-12-21 21:00 UTC
  EXPECT_EQ(LocalDateAt(kMidnightInMoscow - 1), "2026-12-21");
  EXPECT_EQ(LocalDateAt(kMidnightInMoscow), "2026-12-22");
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace slovar::posix
