#include "src/shell/program.h"

#include <memory>

#include "src/io/failure.h"
#include "src/shell/main_menu.h"
#include "src/shell/program_state.h"

namespace slovar {

int RunProgram(Platform& platform) {
  const auto state = std::make_unique<ProgramState>(platform);
  try {
    // Not checked here: a printer that cannot be opened stops the program at the menu's first check.
    state->io.pending_io_error = platform.printer.Open();
    if (state->io.pending_io_error == 0) state->io.printer.DecideWriteBehind();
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
