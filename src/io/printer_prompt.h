// The shared request to switch the printer on, answered with Enter.
#pragma once

namespace slovar {

struct Channels;

// "ВКЛЮЧИ ПРИНТЕР " highlighted, then two line reads: the rest of the line that chose this path, and
// the Enter once the printer is on. The printer itself is not tested.
void PrinterPrompt(Channels& io);

}  // namespace slovar
