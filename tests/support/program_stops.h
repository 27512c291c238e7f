// How a test sees the program stop: the stop a step ended with, and the form of its message.
#pragma once

#include <optional>
#include <string_view>

#include "src/io/checked_io.h"

namespace slovar {

// Runs a step of the program and returns the stop it ended with, if it stopped.
template <typename Step>
std::optional<ProgramStop> StopOf(Step&& step) {
  try {
    step();
  } catch (const ProgramStop& stop) {
    return stop;
  }
  return std::nullopt;
}

// True when the stop's message is "Runtime error NNN at XXXX:XXXX." and CR LF for this number.
bool IsRuntimeErrorMessage(std::string_view message, IoError number);

}  // namespace slovar
