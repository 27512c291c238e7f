// The one way both tasks read the dictionary: files 4 to 21 in order, records 1 to the file's count.
#pragma once

#include <cstdint>

#include "src/dictionary/dictionary_access.h"
#include "src/shell/program_state.h"

namespace slovar {

// Hooks of a task into the walk:
//   task.BeginFile(n)             after file n is opened
//   task.Word(span of bytes)      for each record's word, cut to 21 characters
//   task.EndFile(n)               after file n is closed
template <typename Task>
void WalkDictionary(ProgramState& state, Task& task) {
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    OpenDictionary(state, n);
    task.BeginFile(n);
    const std::int32_t count = state.word_counts[n];  // taken once, before the first read
    for (std::int32_t k = 1; k <= count; ++k) {
      ReadWordRecord(state, n, k, state.record);
      task.Word(RecordWord(state.record));
    }
    CloseDictionary(state, n);
    task.EndFile(n);
  }
}

}  // namespace slovar
