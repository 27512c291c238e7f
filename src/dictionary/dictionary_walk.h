// The one way both tasks read the dictionary: files 4 to 21 in order, records 1 to the file's count.
#pragma once

#include <cstdint>
#include <cstring>

#include "src/dictionary/dictionary_access.h"
#include "src/shell/program_state.h"

namespace slovar {

// Hooks of a task into the walk:
//   task.BeginFile(n)             after file n is opened
//   task.Word(span of bytes)      for each record's word, cut to 21 characters; it checks whatever it
//                                 writes itself
//   task.Words(RecordRun)         if the task has it: records that follow each other in the block, to
//                                 be handled in order as Word would one by one
//   task.EndFile(n)               after file n is closed
template <typename Task>
void TakeWords(Task& task, RecordRun run) {
  if constexpr (requires { task.Words(run); }) {
    task.Words(run);
  } else {
    for (std::size_t i = 0; i < run.count; ++i) task.Word(RecordWord(run.record(i)));
  }
}

template <typename Task>
void WalkDictionary(ProgramState& state, Task& task) {
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    OpenDictionary(state, n);
    task.BeginFile(n);
    const std::int32_t count = state.word_counts[n];  // taken once, before the first read
    for (std::int32_t k = 1; k <= count;) {
      // The checked read, which fetches the next block of records when it must, and stops the
      // program at a record cut short...
      ReadWordRecord(state, n, k, state.record);
      task.Word(RecordWord(state.record));
      ++k;
      // ...then the records after it that the block already holds, where they stand.
      const RecordRun run = state.dictionary.TakeHeld(n, count - k + 1);
      TakeWords(task, run);
      k += static_cast<std::int32_t>(run.count);
      // The buffer keeps the last record read, as after a read of its own.
      if (run.count != 0) std::memcpy(state.record.data(), run.record(run.count - 1), kRecordSize);
    }
    CloseDictionary(state, n);
    task.EndFile(n);
  }
}

}  // namespace slovar
