// A large file walked in parts: the walk reads the first part itself while helpers read the later ones and
// take their words into parts of the task's own, which the task is handed in order once its own are done.
// Nothing of it can be seen: the files are opened and closed as before, and a part that meets anything
// unusual (a failed or short read, the break key, a part that can hold no more) stops there and leaves the
// rest of the file to the walk itself, which meets it in order and acts on it as it always did.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>

#include "src/dictionary/record_file.h"
#include "src/platform/platform.h"

namespace slovar {

// Four parts read the real dictionary at about the speed of a plain copy of its files; more add only
// contention for the memory bus.
inline constexpr std::size_t kMostWalkHelpers = 3;
// Below this many records a part costs more to hand over than it saves.
inline constexpr std::int32_t kLeastPartRecords = 4 * static_cast<std::int32_t>(kBlockRecords);

using PartBlocks = std::array<RecordBlock, kMostWalkHelpers>;

// Room for what a part keeps, with the program's state from the start: a walk allocates nothing, so a limit
// on memory that lets the program start lets it finish.
struct alignas(std::max_align_t) PartStore {
  std::array<std::uint8_t, 64 * 1024> bytes;
};
using PartStores = std::array<PartStore, kMostWalkHelpers>;

// A task whose words may also be taken in parts on helpers. A Part, made from the task and a store of its
// own, takes runs of records as the task's Words would, with no effect that can be seen, and tells how many
// it took: fewer when it can hold no more. Merge then hands the task a part's words, as though it had taken
// them itself.
template <typename Task>
concept SplittableTask = requires(Task& task, typename Task::Part& part, RecordRun run) {
  requires std::constructible_from<typename Task::Part, Task&, PartStore&>;
  { part.Take(run) } -> std::same_as<std::size_t>;
  task.Merge(part);
};

// Records first to last, counted from 1.
struct RecordRange {
  std::int32_t first = 1;
  std::int32_t last = 0;
};

// The parts of one file: part 0 is the walk's own, parts 1 to `helpers` go to the helpers.
struct PartPlan {
  std::size_t helpers = 0;
  std::int32_t share = 0;  // the records of every part but the last, in whole blocks

  RecordRange part(std::size_t i, std::int32_t count) const;
};

// The parts for a file of `count` records with `helpers` helpers at hand: none for a small file, nor for one
// whose positions reach the 32-bit wrap, which the walk's own reads handle.
PartPlan PlanParts(std::int32_t count, std::size_t helpers);

// The helpers' job for one file: part i + 1 of the plan read into block i and taken by part i.
template <typename Part>
class PartReading final : public HelperJob {
 public:
  PartReading(FileSystem& files, FileHandle handle, const PartPlan& plan, std::int32_t count, PartBlocks& blocks,
              std::span<std::optional<Part>> parts)
      : files_(files), handle_(handle), plan_(plan), count_(count), blocks_(blocks), parts_(parts) {
    // A job that never ran took nothing.
    for (std::size_t i = 0; i < plan_.helpers; ++i) reached_[i] = plan_.part(i + 1, count_).first;
  }

  void Run(std::size_t index) override {
    const RecordRange range = plan_.part(index + 1, count_);
    Part& part = *parts_[index];
    RecordBlock& block = blocks_[index];
    std::int32_t k = range.first;
    while (k <= range.last && !cancelled_.load(std::memory_order_relaxed)) {
      const auto records = static_cast<std::size_t>(std::min<std::int32_t>(kBlockRecords, range.last - k + 1));
      const std::span<std::uint8_t> into(block.data(), records * kRecordSize);
      std::size_t got = 0;
      if (files_.ReadAt(handle_, static_cast<std::uint64_t>(k - 1) * kRecordSize, into, got) != 0 ||
          got != into.size()) {
        break;
      }
      const std::size_t taken = part.Take(RecordRun{block.data(), records});
      k += static_cast<std::int32_t>(taken);
      if (taken < records) break;
    }
    reached_[index] = k;
  }

  // After the job: the first record of part index + 1 that its part did not take.
  std::int32_t reached(std::size_t index) const { return reached_[index]; }
  // The walk is being left: the parts need not be finished.
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }

 private:
  FileSystem& files_;
  const FileHandle handle_;
  const PartPlan plan_;
  const std::int32_t count_;
  PartBlocks& blocks_;
  std::span<std::optional<Part>> parts_;
  std::array<std::int32_t, kMostWalkHelpers> reached_{};
  std::atomic<bool> cancelled_{false};
};

// The helpers at work on a file while the walk reads its own part: waited for when the part is done, and
// told to stop first when the walk is left by a stop.
template <typename Part>
class HelpersAtWork {
 public:
  HelpersAtWork(Helpers& helpers, PartReading<Part>& reading, std::size_t jobs) : helpers_(helpers), reading_(reading) {
    helpers_.Start(reading_, jobs);
  }
  ~HelpersAtWork() {
    if (std::uncaught_exceptions() > exceptions_) reading_.Cancel();
    helpers_.Wait();
  }
  HelpersAtWork(const HelpersAtWork&) = delete;
  HelpersAtWork& operator=(const HelpersAtWork&) = delete;

 private:
  Helpers& helpers_;
  PartReading<Part>& reading_;
  const int exceptions_ = std::uncaught_exceptions();
};

}  // namespace slovar
