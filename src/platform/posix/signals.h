// The signals the program answers: the break key, a stop and its going on, and every signal that ends it.
#pragma once

namespace slovar::posix {

// Ctrl-C only raises a flag, acted on at the next key read or screen write and in every wait, which it
// cuts short. Every other signal that ends the program puts the terminal back first and then has the
// effect it had when the program started; a stop (Ctrl-Z) leaves the terminal as it was found until the
// program goes on. A write to a pipe nobody reads, or past a limit on the size of files, fails instead of
// killing the program. A signal ignored when the program started stays ignored.
void InstallSignalHandlers();
// For a program that has no break key to answer: a write to a pipe nobody reads fails instead of killing it.
void IgnoreBrokenPipes();
// From now on a change of the terminal's size is told: ResizeRequested is true once after each, and the
// descriptor of ResizeWakeFd becomes readable, so that a wait can watch for it (-1 before).
void WatchResizes();
bool ResizeRequested();
int ResizeWakeFd();
// True once the break key has been pressed.
bool BreakRequested();
// Becomes readable when the break key is pressed, so a wait can watch for it too and never miss a break
// that came just before the wait began; -1 before the handlers are installed.
int BreakWakeFd();

}  // namespace slovar::posix
