// Menu code 2: the letters ordered by frequency, on the screen and, on request, on the printer.
#pragma once

#include "src/frequency/letter_tally.h"

namespace slovar {

struct Channels;
struct Dictionary;

// Clears the screen, counts and orders, shows the report, asks whether to print it and prints it on 1.
void RunLetterDistribution(Channels& io, Dictionary& dictionary);

}  // namespace slovar
