/*
 * Checks PlanParts on a table of counts and helper numbers, then follows each plan that has
 * helpers through its parts to see that they join up.
 */
#include "src/dictionary/dictionary_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace slovar {
namespace {

constexpr std::int32_t kBlock = static_cast<std::int32_t>(kBlockRecords);

struct PlanCase {
  std::int32_t count;
  std::size_t helpers;
  // The helpers in the plan, one less than its parts: 3 means four parts.
  std::size_t parts_beyond_the_first;
};

TEST(PlanParts, SharesALargeFileInWholeBlocksFromTheFirstRecordToTheLast) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  const PlanCase cases[] = {
      {0, 3, 0},
      {-5, 3, 0},
      {2 * kLeastPartRecords - 1, 3, 0},  // two parts would each be too small
      {2 * kLeastPartRecords, 3, 1},
      {2 * kLeastPartRecords, 0, 0},
      {4 * kLeastPartRecords + 1, 3, 3},
      {4 * kLeastPartRecords + 1, 2, 2},
      {100 * kLeastPartRecords, 14, kMostWalkHelpers},
      {107374182, 3, 3},  // the last record's position still below 4 GiB
      {107374183, 3, 0},  // past it the walk's own reads handle the wrap
      {most, 3, 0},
  };
  for (const PlanCase& c : cases) {
    const PartPlan plan = PlanParts(c.count, c.helpers);
    EXPECT_EQ(plan.helpers, c.parts_beyond_the_first) << c.count << " with " << c.helpers;
    // A plan without helpers has a share of 0 and nothing to follow.
    if (plan.helpers == 0) continue;
    EXPECT_EQ(plan.share % kBlock, 0) << c.count;
    // The first record not yet covered; a gap or an overlap shows as a part that starts elsewhere.
    std::int32_t next = 1;
    for (std::size_t i = 0; i <= plan.helpers; ++i) {
      const RecordRange part = plan.part(i, c.count);
      EXPECT_EQ(part.first, next) << c.count << " part " << i;
      EXPECT_GE(part.last, part.first) << c.count << " part " << i;
      next = part.last + 1;
    }
    // The last part ends at the count, whole block or not.
    EXPECT_EQ(next - 1, c.count);
  }
}

}  // namespace
}  // namespace slovar
