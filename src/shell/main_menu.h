// The outer loop: the menu of the two tasks, read a code, reload the word counts, dispatch.
#pragma once

namespace slovar {

struct ProgramState;

// Returns at the normal end, on any code but 1 and 2.
void MainMenu(ProgramState& state);

}  // namespace slovar
