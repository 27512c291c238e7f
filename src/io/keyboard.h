// The Keyboard's source: one typed line at a time, CR LF appended, the break key acted on.
#pragma once

#include <array>
#include <cstdint>

#include "src/io/printer_channel.h"
#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

// A typed line and its CR LF.
inline constexpr std::size_t kKeyboardBufferSize = kMaxTypedLine + 2;

class KeyboardSource : public TextSource {
 public:
  // Before a wait for the user, the printer has what earlier steps printed.
  KeyboardSource(Console& console, PrinterChannel& printer) : console_(console), printer_(printer) {}

  std::size_t Fill(std::span<std::uint8_t> buffer) override;

 private:
  Console& console_;
  PrinterChannel& printer_;
  // Once the input has ended it stays ended, even on a terminal that would wait again.
  bool ended_ = false;
};

}  // namespace slovar
