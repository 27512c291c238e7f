/*
 * Turns a failed step into the exception that ends the program. FinishStep sends the step's output
 * and then looks at the pending error: a break goes to StopOnBreak, any other error to
 * StopWithError, and with none it returns. CheckedDivide goes to StopWithError directly. Both ways
 * throw a ProgramStop with the exit status and the last text.
 */
#include "src/io/failure.h"

#include <string_view>

namespace slovar {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Fills from the last digit back, with leading zeros and no terminator: 300 becomes 012C.
void PutHex16(std::uint16_t value, char* into) {
  for (int digit = 3; digit >= 0; --digit) {
    into[digit] = kHexDigits[value & 0xF];
    value >>= 4;
  }
}

}  // namespace

std::uint16_t SourceFileNumber(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::uint32_t hash = 2166136261u;
  for (const char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Folds the upper half into the lower, so all 32 bits of the hash affect the result.
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFF));
}

ErrorLocation LocationOf(const std::source_location& where) {
  ErrorLocation location{};
  PutHex16(SourceFileNumber(where.file_name()), location.data());
  location[4] = ':';
  // The cast keeps the low 16 bits, so line numbers repeat after 65535.
  PutHex16(static_cast<std::uint16_t>(where.line()), location.data() + 5);
  return location;
}

// The text takes 14 + 3 + 4 + 9 + 3 = 33 bytes of the 40 in message; put does not check the bound.
ProgramStop RuntimeErrorStop(IoError number, const ErrorLocation& location) {
  ProgramStop stop;
  stop.status = number;
  auto put = [&stop](std::string_view text) {
    for (const char c : text) stop.message[stop.message_size++] = static_cast<std::uint8_t>(c);
  };
  const char digits[] = {static_cast<char>('0' + number / 100 % 10), static_cast<char>('0' + number / 10 % 10),
                         static_cast<char>('0' + number % 10)};
  put("Runtime error ");
  put({digits, 3});
  put(" at ");
  put({location.data(), location.size()});
  put(".\r\n");
  return stop;
}

void StopWithError(Channels& io, IoError number, const ErrorLocation& location) {
  // What earlier steps printed goes out first, and a failure of it is the stop. Then what the failing
  // step wrote is shown and printed; a failure of that changes nothing now.
  io.printer.Settle();
  io.screen.Flush();
  io.printer.Flush();
  io.printer.Settle();
  throw RuntimeErrorStop(number, location);
}

void FinishStep(Channels& io, const std::source_location& where) {
  io.screen.Flush();
  io.printer.EndStep(where);
  // Must come before the general test, since the break is a nonzero pending error too.
  if (io.pending_io_error == kInterruptedByBreak) StopOnBreak(io.console, io.printer);
  if (io.pending_io_error != 0) StopWithError(io, io.pending_io_error, LocationOf(where));
}

void StopOnBreak(Console& console, PrinterChannel& printer) {
  // What earlier steps printed goes out first, as at any stop.
  printer.Settle();
  console.DiscardTypeAhead();
  ProgramStop stop;
  stop.status = kExitBreak;
  for (const char c : std::string_view("^C\r\n")) stop.message[stop.message_size++] = static_cast<std::uint8_t>(c);
  throw stop;
}

double CheckedDivide(Channels& io, double dividend, double divisor, std::source_location where) {
  // Negative zero also compares equal to 0.0 and stops here.
  if (divisor == 0.0) StopWithError(io, kErrorDivisionByZero, LocationOf(where));
  return dividend / divisor;
}

}  // namespace slovar
