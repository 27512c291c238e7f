// Menu code 1: base words one after another, each listed on the printer, until an empty one.
#pragma once

namespace slovar {

struct ProgramState;

void RunWordGame(ProgramState& state);

}  // namespace slovar
