// The checked operations through which the tasks reach the dictionary files.
#pragma once

#include <cstdint>

#include "src/dictionary/record_file.h"
#include "src/shell/failure.h"
#include "src/shell/program_state.h"

namespace slovar {

// The one entry point for opening (action 1) and closing (action 2) file n; other actions and other
// n do nothing. Checked.
void DictionaryFileAction(ProgramState& state, std::uint8_t action, std::uint8_t n);
inline void OpenDictionary(ProgramState& state, std::uint8_t n) { DictionaryFileAction(state, kOpenAction, n); }
inline void CloseDictionary(ProgramState& state, std::uint8_t n) { DictionaryFileAction(state, kCloseAction, n); }

// Record k (from 1) of file n into the buffer: the position and the read each checked. Other n do
// nothing. Inline: it runs for every record of a walk.
inline void ReadWordRecord(ProgramState& state, std::uint8_t n, std::int32_t k, RecordBuffer& record) {
  if (!IsLengthIndex(n)) return;
  // The position is a 32-bit unsigned byte offset, as the format has it.
  state.dictionary.Seek(n, (static_cast<std::uint32_t>(k) - 1u) * static_cast<std::uint32_t>(kRecordSize));
  CheckedIo(state);
  state.dictionary.Read(n, record);
  CheckedIo(state);
}

}  // namespace slovar
