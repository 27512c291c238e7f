// The whole program over a platform: start-up, the main menu, and every way out.
#pragma once

#include "src/platform/platform.h"

namespace slovar {

// Runs until the normal end, a failure or the break key. Whatever the program has to say on the way out
// (the run-time error message, "^C") is already written to the console; returns the exit status.
int RunProgram(Platform& platform);

}  // namespace slovar
