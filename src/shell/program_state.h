// The program's state that lives for the whole run, owned by the program's entry: the channels with the
// pending error and the dictionary store. Each layer below is handed only its part.
#pragma once

#include "src/dictionary/dictionary.h"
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
};

}  // namespace slovar
