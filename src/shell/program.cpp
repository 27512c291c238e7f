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
    MainMenu(*state);
    return 0;
  } catch (const ProgramStop& stop) {
    platform.console.Write(stop.text());
    return stop.status;
  }
}

}  // namespace slovar
