// The one way both tasks read the dictionary: files 4 to 21 in order, records 1 to the file's count, through
// the checked operations on the record files.
#pragma once

#include <cstdint>

#include "src/dictionary/dictionary.h"
#include "src/dictionary/dictionary_files.h"
#include "src/io/step_check.h"

namespace slovar {

// The three checked operations through which the tasks reach the record files; for n outside 4 to 21
// each does nothing.
void OpenDictionary(StepCheck& check, DictionaryFiles& files, std::uint8_t n);
void CloseDictionary(StepCheck& check, DictionaryFiles& files, std::uint8_t n);
// Record k (from 1) of file n into the buffer: the position and the read each checked. A walk reads a
// record so when a view of it shows none.
void ReadWordRecord(StepCheck& check, DictionaryFiles& files, std::uint8_t n, std::int32_t k, RecordBuffer& record);

// What a task does in a walk: BeginFile(n) after file n is opened; Words(run) for records that follow each
// other, in order, each record's word taken by RecordWord, checking whatever it writes itself; EndFile(n)
// after file n is closed.
template <typename Task>
concept WalkTask = requires(Task& task, std::uint8_t n, RecordRun run) {
  task.BeginFile(n);
  task.Words(run);
  task.EndFile(n);
};

// Records 1 to count of file n, with what one checked read of each would give: the records are taken where
// they stand as long as they can be read, and a record that cannot is read on its own, which stops the
// program at that very record, after every record before it was taken.
template <WalkTask Task>
void WalkFile(StepCheck& check, Dictionary& dictionary, std::uint8_t n, std::int32_t count, Task& task) {
  // Wider than a count, so that the step past the largest one is no overflow.
  for (std::int64_t k = 1; k <= count;) {
    const auto record = static_cast<std::int32_t>(k);
    const RecordRun run = dictionary.files.View(n, record, static_cast<std::int32_t>(count - k + 1));
    CheckedIo(check);
    if (run.count > 0) {
      task.Words(run);
      k += static_cast<std::int64_t>(run.count);
      continue;
    }
    ReadWordRecord(check, dictionary.files, n, record, dictionary.record);
    task.Words(RecordRun{dictionary.record.data(), 1});
    ++k;
  }
}

template <WalkTask Task>
void WalkDictionary(StepCheck& check, Dictionary& dictionary, Task& task) {
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    OpenDictionary(check, dictionary.files, n);
    task.BeginFile(n);
    WalkFile(check, dictionary, n, dictionary.word_counts[n], task);  // the count taken once, before the first read
    CloseDictionary(check, dictionary.files, n);
    task.EndFile(n);
  }
}

}  // namespace slovar
