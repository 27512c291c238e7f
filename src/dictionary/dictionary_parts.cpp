/*
 * Divides a file's records into consecutive parts: PlanParts chooses the share and the number of
 * helpers, and PartPlan::part turns an index into its records.
 */
#include "src/dictionary/dictionary_parts.h"

#include <cstdint>

namespace slovar {

RecordRange PartPlan::part(std::size_t i, std::int32_t count) const {
  const std::int64_t first = static_cast<std::int64_t>(i) * share + 1;
  const std::int64_t last = i == helpers ? count : first + share - 1;
  return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(std::min<std::int64_t>(last, count))};
}

PartPlan PlanParts(std::int32_t count, std::size_t helpers) {
  constexpr std::int64_t kPositions = std::int64_t{1} << 32;
  if (count <= 0 || static_cast<std::int64_t>(count) * static_cast<std::int64_t>(kRecordSize) > kPositions) return {};
  const std::int64_t parts = std::min<std::int64_t>(static_cast<std::int64_t>(std::min(helpers, kMostWalkHelpers)) + 1,
                                                    count / kLeastPartRecords);
  if (parts < 2) return {};
  const std::int64_t block = static_cast<std::int64_t>(kBlockRecords);
  // Rounded up twice: with blocks of 100, 1001 records in 2 parts would give 501, then 600.
  const std::int64_t share = ((count + parts - 1) / parts + block - 1) / block * block;
  PartPlan plan;
  plan.share = static_cast<std::int32_t>(share);
  // Counted again, since a larger share may need fewer parts.
  plan.helpers = static_cast<std::size_t>((count + share - 1) / share - 1);
  return plan;
}

}  // namespace slovar
