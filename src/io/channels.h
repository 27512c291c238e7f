// What every checked step touches: the pending error and the three text channels over the console and
// the printer device. The program state holds one; each layer is handed this and nothing more of it.
#pragma once

#include <array>
#include <cstdint>

#include "src/io/keyboard.h"
#include "src/io/output_channel.h"
#include "src/io/printer_channel.h"
#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

struct Channels {
  Channels(Console& console, PrinterDevice& printer_device)
      : console(console),
        printer(printer_device, pending_io_error),
        screen(console, pending_io_error, printer),
        keyboard_source(console, printer),
        keyboard(keyboard_source, keyboard_buffer, pending_io_error) {}
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  IoError pending_io_error = 0;

  // For the break key, which a wait on any channel or file may meet.
  Console& console;

  PrinterChannel printer;
  Screen screen;
  KeyboardSource keyboard_source;
  std::array<std::uint8_t, kKeyboardBufferSize> keyboard_buffer{};
  TextInput keyboard;
};

}  // namespace slovar
