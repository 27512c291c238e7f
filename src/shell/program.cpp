#include "src/shell/program.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <source_location>

#include "src/io/checked_io.h"
#include "src/shell/main_menu.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {

struct FreeState {
  void operator()(ProgramState* state) const {
    state->~ProgramState();
    std::free(state);
  }
};
using OwnedState = std::unique_ptr<ProgramState, FreeState>;

// Null when the memory cannot be had. Not a nothrow new: that throws and catches inside, and the exception
// itself needs memory, without which the program would end on the spot.
OwnedState NewProgramState(Platform& platform) {
  static_assert(alignof(ProgramState) <= alignof(std::max_align_t));
  void* memory = std::malloc(sizeof(ProgramState));
  return OwnedState(memory == nullptr ? nullptr : new (memory) ProgramState(platform));
}

}  // namespace

int RunProgram(Platform& platform) {
  // Before the terminal is changed, and the only memory the program asks for: a program that cannot have
  // it says so and leaves everything as it was.
  const OwnedState state = NewProgramState(platform);
  if (state == nullptr) {
    const ProgramStop stop = RuntimeErrorStop(kErrorOutOfMemory, LocationOf(std::source_location::current()));
    platform.console.Write(stop.text());
    return stop.status;
  }
  platform.console.Open();
  try {
    state->io.printer.Open();
    MainMenu(*state);
    // The end: what is kept for the printer goes out, and a failure stops at the step it belongs to.
    state->io.printer.Settle();
    return 0;
  } catch (const ProgramStop& stop) {
    platform.console.Write(stop.text());
    return stop.status;
  }
}

}  // namespace slovar
