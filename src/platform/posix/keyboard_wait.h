// The wait for what the player types, which the break key ends too: the one wait of the game's terminal
// and of the challenge's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "src/platform/posix/keyboard_descriptor.h"

namespace slovar::posix {

enum class KeyWait {
  kData,    // `got` bytes were read
  kEnd,     // the input has ended
  kAgain,   // nothing yet: a signal, the break key (BreakRequested tells), a new size (ResizeRequested tells),
            // or what was announced is gone
  kFailed,  // the keyboard failed, errno tells why
};

// Waits for typed bytes, or the break key, and reads what came into `into`.
KeyWait WaitForKeys(const KeyboardDescriptor& keyboard, std::span<std::uint8_t> into, std::size_t& got);

}  // namespace slovar::posix
