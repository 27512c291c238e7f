// The terminal settings the program changes, put back on every way out: at the end, in the handler of a
// signal that ends the program, and while the program is stopped.
#pragma once

#include <termios.h>

namespace slovar::posix {

// Turns `off` in the field `flags` of the settings of `fd` for the run, when it is a terminal and they are
// on, remembering the settings found to put back. Only the keyboard is ever changed; a second change is not
// made. A terminal of which the program is not in the foreground is left alone until it is.
void TurnOffTerminalFlags(int fd, tcflag_t termios::*flags, tcflag_t off);
// Notes that text attributes went to the screen `fd`, so the way out resets them.
void NoteAttributesSent(int fd);
// Puts everything back as it was found, for good. Safe in a signal handler, and to call more than once;
// it waits for nothing, so a screen that takes nothing now does not get the reset of its attributes.
void RestoreTerminals();
// For a stop: the terminal as it was found while the program is stopped, and the change made again, over
// the settings found then, once the program goes on in the foreground. Safe in a signal handler.
void SuspendTerminalChanges();
void ResumeTerminalChanges();

}  // namespace slovar::posix
