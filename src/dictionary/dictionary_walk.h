// The one way both tasks read the dictionary: files 4 to 21 in order, records 1 to the file's count.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "src/dictionary/dictionary.h"
#include "src/dictionary/dictionary_access.h"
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

template <WalkTask Task>
void WalkDictionary(Channels& io, Dictionary& dictionary, Task& task) {
  DictionaryFiles& files = dictionary.files;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    OpenDictionary(io, files, n);
    task.BeginFile(n);
    const std::int32_t count = dictionary.word_counts[n];  // taken once, before the first read
    for (std::int32_t k = 1; k <= count;) {
      // The checked read, which fetches the next block of records when it must, and stops the
      // program at a record cut short...
      ReadWordRecord(io, files, n, k, dictionary.record);
      task.Word(RecordWord(dictionary.record));
      ++k;
      // ...then the records after it that the block already holds, where they stand.
      const RecordRun run = files.TakeHeld(n, count - k + 1);
      TakeWords(task, run);
      k += static_cast<std::int32_t>(run.count);
    }
    CloseDictionary(io, files, n);
    task.EndFile(n);
  }
}

}  // namespace slovar
