// All of the program's state, owned by the program's entry: the channels with the pending error, the
// dictionary store, and the letter analysis. Each layer below is handed only its part.
#pragma once

#include "src/dictionary/dictionary.h"
#include "src/frequency/letter_tally.h"
#include "src/io/channels.h"
#include "src/platform/platform.h"

namespace slovar {

struct ProgramState {
  explicit ProgramState(Platform& platform)
      : io(platform.console, platform.printer), dictionary(platform.files, io.pending_io_error) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  Channels io;
  Dictionary dictionary;
  LetterAnalysis letters;
};

}  // namespace slovar
