#include "src/io/screen.h"

namespace slovar {

// Once the break key is noticed nothing more reaches the screen before the stop's "^C".
void Screen::ClearScreen() {
  Flush();
  if (pending_io_error_ != kInterruptedByBreak) console_.Clear();
}

void Screen::Highlight(std::uint8_t colour) {
  Flush();
  if (pending_io_error_ != kInterruptedByBreak) console_.SetForeground(colour);
}

void Screen::Deliver(Bytes bytes) {
  const bool broken = console_.BreakPending();
  if (pending_io_error_ != 0) return;
  if (broken) {
    pending_io_error_ = kInterruptedByBreak;
    return;
  }
  OutputChannel::Deliver(bytes);
}

}  // namespace slovar
