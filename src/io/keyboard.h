// The Keyboard's source: one typed line at a time, CR LF appended; the break key, pressed before or during
// the wait, recorded as a pending error for the read's check.
#pragma once

#include <array>
#include <cstdint>

#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

// A typed line and its CR LF.
inline constexpr std::size_t kKeyboardBufferSize = kMaxTypedLine + 2;

class KeyboardSource : public TextSource {
 public:
  KeyboardSource(Console& console, IoError& pending_io_error) : console_(console), pending_io_error_(pending_io_error) {}

  std::size_t Fill(std::span<std::uint8_t> buffer) override;

 private:
  Console& console_;
  IoError& pending_io_error_;
  // Once the input has ended it stays ended, even on a terminal that would wait again.
  bool ended_ = false;
};

}  // namespace slovar
