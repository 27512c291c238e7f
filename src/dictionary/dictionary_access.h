// The checked operations through which the tasks reach the dictionary files.
#pragma once

#include <cstdint>

#include "src/dictionary/record_file.h"
#include "src/io/channels.h"
#include "src/io/checked_io.h"

namespace slovar {

// The one entry point for opening (action 1) and closing (action 2) file n; other actions and other
// n do nothing. Checked.
void DictionaryFileAction(Channels& io, DictionaryFiles& files, std::uint8_t action, std::uint8_t n);
inline void OpenDictionary(Channels& io, DictionaryFiles& files, std::uint8_t n) {
  DictionaryFileAction(io, files, kOpenAction, n);
}
inline void CloseDictionary(Channels& io, DictionaryFiles& files, std::uint8_t n) {
  DictionaryFileAction(io, files, kCloseAction, n);
}

// Record k (from 1) of file n into the buffer: the position and the read each checked. Other n do
// nothing. Inline: it runs for every record of a walk.
inline void ReadWordRecord(Channels& io, DictionaryFiles& files, std::uint8_t n, std::int32_t k, RecordBuffer& record) {
  if (!IsLengthIndex(n)) return;
  // The position is a 32-bit unsigned byte offset, as the format has it.
  files.Seek(n, (static_cast<std::uint32_t>(k) - 1u) * static_cast<std::uint32_t>(kRecordSize));
  CheckedIo(io);
  files.Read(n, record);
  CheckedIo(io);
}

}  // namespace slovar
