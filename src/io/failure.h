// The one failure policy: every step that reads or writes a channel or a file is followed by a
// check, and a failed operation stops the whole program with its error number.
#pragma once

#include <array>
#include <cstdint>
#include <source_location>
#include <span>
#include <string_view>

#include "src/io/channels.h"
#include "src/platform/platform.h"

namespace slovar {

// Four hex digits naming the source file, a colon, four naming the line: each check site its own.
using ErrorLocation = std::array<char, 9>;
ErrorLocation LocationOf(const std::source_location& where);
// FNV-1a of the file's own name, folded to 16 bits: the folder does not matter, so a location stays
// the same wherever the program is built.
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

[[noreturn]] void StopWithError(Channels& io, IoError number, const ErrorLocation& location);

// Sends what the step wrote, then stops the program if an operation of the step has failed.
void FinishStep(Channels& io, const std::source_location& where);

// After every step; inline, since it follows each record read.
inline void CheckedIo(Channels& io, std::source_location where = std::source_location::current()) {
  if (io.pending_io_error != 0 || io.screen.HasStaged() || io.printer.HasStaged()) [[unlikely]] {
    FinishStep(io, where);
  }
}

// The break key: what earlier steps kept for the printer goes out, keys typed ahead are dropped, "^C" and a
// line end close the screen, status 255.
[[noreturn]] void StopOnBreak(Console& console, PrinterChannel& printer);

// Real division; a zero divisor stops the program with error 200 at this site.
double CheckedDivide(Channels& io, double dividend, double divisor,
                     std::source_location where = std::source_location::current());

}  // namespace slovar
