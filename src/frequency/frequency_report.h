// Menu code 2: the letters ordered by frequency, on the screen and, on request, on the printer.
#pragma once

namespace slovar {

struct ProgramState;
class OutputChannel;

void RunLetterDistribution(ProgramState& state);

// The 23 lines of the report, the same on either channel.
void WriteFrequencyReport(ProgramState& state, OutputChannel& channel);

}  // namespace slovar
