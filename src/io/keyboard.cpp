/*
 * Refills the text reader from the console, returning 0 for a break as well as for the end, of
 * which only the end is remembered.
 */
#include "src/io/keyboard.h"

namespace slovar {

std::size_t KeyboardSource::Fill(std::span<std::uint8_t> buffer) {
  if (ended_) return 0;
  std::size_t length = 0;
  // The two bytes held back here take the CR LF below.
  switch (console_.ReadLine(buffer.first<kMaxTypedLine>(), length)) {
    case LineStatus::kBreak:
      pending_io_error_ = kInterruptedByBreak;
      return 0;
    case LineStatus::kEndOfInput:
      ended_ = true;
      return 0;
    case LineStatus::kLine:
      break;
  }
  buffer[length++] = '\r';
  buffer[length++] = '\n';
  return length;
}

}  // namespace slovar
