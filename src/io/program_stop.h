// How the program ends, apart from what decides it: the exit status and the message, and the location of
// the check that stopped it. Includes nothing of the channels, so that they can stop the program too.
#pragma once

#include <array>
#include <cstdint>
#include <source_location>
#include <span>
#include <string_view>

#include "src/platform/io_error.h"

namespace slovar {

// Four hex digits naming the source file, a colon, four naming the line: each check site its own.
using ErrorLocation = std::array<char, 9>;
ErrorLocation LocationOf(const std::source_location& where);
ErrorLocation LocationOf(const char* file, std::uint_least32_t line);
// FNV-1a of the file's path below the source root, folded to 16 bits: the same wherever the program is built,
// whatever the compiler was told to make of the paths, and different for two files of one name.
std::uint16_t SourceFileNumber(std::string_view path);

// How the program ends, thrown to the program's entry: the exit status and the text to write last.
struct ProgramStop {
  int status = 0;
  std::array<std::uint8_t, 40> message{};
  std::size_t message_size = 0;

  std::span<const std::uint8_t> text() const { return {message.data(), message_size}; }
};

// "Runtime error NNN at SSSS:OOOO." and CR LF.
ProgramStop RuntimeErrorStop(IoError number, const ErrorLocation& location);
// "^C" and CR LF, status 255.
ProgramStop BreakStop();

}  // namespace slovar
