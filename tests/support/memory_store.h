// The channels and the dictionary store over the in-memory platform: what the store and the tasks are
// handed in the program, without the shell above them.
#pragma once

#include "src/dictionary/dictionary.h"
#include "src/io/channels.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {

struct MemoryStore {
  MemoryPlatform memory;
  Channels io{memory.console, memory.printer};
  Dictionary dictionary{memory.files, io.pending_io_error};
};

}  // namespace slovar
