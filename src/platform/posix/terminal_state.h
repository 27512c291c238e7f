// The terminal settings the program changes, put back on every way out: at the end, and in the handler
// of a signal that ends the program.
#pragma once

#include <termios.h>

namespace slovar::posix {

// Turns `off` in the field `flags` of the settings of `fd`, when it is a terminal and they are on,
// remembering the settings found to put back. Only the keyboard is ever changed; a second change is not
// made.
void TurnOffTerminalFlags(int fd, tcflag_t termios::*flags, tcflag_t off);

// Notes that text attributes went to the screen `fd`, so the way out resets them.
void NoteAttributesSent(int fd);

// Puts everything back as it was found. Safe in a signal handler, and to call more than once.
void RestoreTerminals();

}  // namespace slovar::posix
