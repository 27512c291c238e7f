// The one way both tasks read the dictionary: files 4 to 21 in order, records 1 to the file's count.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>

#include "src/dictionary/dictionary.h"
#include "src/dictionary/dictionary_access.h"
#include "src/dictionary/dictionary_parts.h"
#include "src/io/channels.h"

namespace slovar {

// What a task does in a walk: BeginFile(n) after file n is opened; Word(word) for each record's word,
// cut to 21 characters, checking whatever it writes itself; EndFile(n) after file n is closed.
template <typename Task>
concept WalkTask = requires(Task& task, std::uint8_t n, std::span<const std::uint8_t> word) {
  task.BeginFile(n);
  task.Word(word);
  task.EndFile(n);
};

// A task that may also take the records that follow each other in the block at once, handling them in
// order as Word would one by one.
template <typename Task>
concept RunTakingTask = WalkTask<Task> && requires(Task& task, RecordRun run) {
  task.Words(run);
};

template <WalkTask Task>
void TakeWords(Task& task, RecordRun run) {
  if constexpr (RunTakingTask<Task>) {
    task.Words(run);
  } else {
    for (std::size_t i = 0; i < run.count; ++i) task.Word(RecordWord(run.record(i)));
  }
}

// Records first to last of file n, each read checked.
template <WalkTask Task>
void WalkRecords(Channels& io, Dictionary& dictionary, std::uint8_t n, std::int32_t first, std::int32_t last,
                 Task& task) {
  DictionaryFiles& files = dictionary.files;
  for (std::int32_t k = first; k <= last;) {
    // The checked read, which fetches the next block of records when it must, and stops the program at a
    // record cut short...
    ReadWordRecord(io, files, n, k, dictionary.record);
    task.Word(RecordWord(dictionary.record));
    ++k;
    // ...then the records after it that the block already holds, where they stand.
    const RecordRun run = files.TakeHeld(n, last - k + 1);
    TakeWords(task, run);
    k += static_cast<std::int32_t>(run.count);
  }
}

// The first part of file n read here while the helpers read the others; then their words, in order, and
// whatever a part left is read here too.
template <WalkTask Task>
requires SplittableTask<Task>
void WalkRecordsInParts(Channels& io, Dictionary& dictionary, std::uint8_t n, std::int32_t count, const PartPlan& plan,
                        Task& task) {
  using Part = typename Task::Part;
  std::array<std::optional<Part>, kMostWalkHelpers> parts;
  for (std::size_t i = 0; i < plan.helpers; ++i) parts[i].emplace(task, dictionary.part_stores[i]);
  PartReading<Part> reading(dictionary.files.file_system(), dictionary.files.handle(n), plan, count,
                            dictionary.part_blocks, parts);
  {
    const HelpersAtWork<Part> at_work(dictionary.helpers, reading, plan.helpers);
    const RecordRange own = plan.part(0, count);
    WalkRecords(io, dictionary, n, own.first, own.last, task);
  }
  std::int32_t next = count + 1;
  for (std::size_t i = 0; i < plan.helpers; ++i) {
    task.Merge(*parts[i]);
    if (reading.reached(i) <= plan.part(i + 1, count).last) {
      next = reading.reached(i);
      break;
    }
  }
  WalkRecords(io, dictionary, n, next, count, task);
}

// Records 1 to count of file n: in parts where the task and the file allow it, else in one piece.
template <WalkTask Task>
void WalkFile(Channels& io, Dictionary& dictionary, std::uint8_t n, std::int32_t count, Task& task) {
  if constexpr (SplittableTask<Task>) {
    if (const PartPlan plan = PlanParts(count, dictionary.helpers.count()); plan.helpers > 0) {
      return WalkRecordsInParts(io, dictionary, n, count, plan, task);
    }
  }
  WalkRecords(io, dictionary, n, 1, count, task);
}

template <WalkTask Task>
void WalkDictionary(Channels& io, Dictionary& dictionary, Task& task) {
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    OpenDictionary(io, dictionary.files, n);
    task.BeginFile(n);
    WalkFile(io, dictionary, n, dictionary.word_counts[n], task);  // the count taken once, before the first read
    CloseDictionary(io, dictionary.files, n);
    task.EndFile(n);
  }
}

}  // namespace slovar
