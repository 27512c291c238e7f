// The signals the program answers: the break key, and the ways a session is ended from outside.
#pragma once

namespace slovar::posix {

// Ctrl-C only raises a flag, acted on at the next key read or screen write, and interrupts a wait for
// input. SIGTERM, SIGHUP and SIGQUIT put the terminal back and end the program as they would have.
// A write to a pipe nobody reads fails instead of killing the program.
void InstallSignalHandlers();

// True once the break key has been pressed.
bool BreakRequested();

// Becomes readable when the break key is pressed, so a wait for input can watch for it too and never
// miss a break that came just before the wait began; -1 before the handlers are installed.
int BreakWakeFd();

}  // namespace slovar::posix
