// What every checked step touches: the pending error and the three text channels over the console and
// the printer device. The program state holds one; each layer is handed this and nothing more of it.
#pragma once

#include <array>
#include <cstdint>

#include "src/io/keyboard.h"
#include "src/io/printer_channel.h"
#include "src/io/printer_first_console.h"
#include "src/io/screen.h"
#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

struct Channels {
  Channels(Console& console, PrinterDevice& printer_device)
      : console(console),
        printer(printer_device, pending_io_error),
        printer_first(console, printer),
        screen(printer_first, pending_io_error),
        keyboard_source(printer_first, pending_io_error),
        keyboard(keyboard_source, keyboard_buffer, pending_io_error) {}
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  IoError pending_io_error = 0;

  // For the break key, which a wait on any channel or file may meet.
  Console& console;

  PrinterChannel printer;
  // What the screen and the keyboard reach the console through.
  PrinterFirstConsole printer_first;
  Screen screen;
  KeyboardSource keyboard_source;
  std::array<std::uint8_t, kKeyboardBufferSize> keyboard_buffer{};
  TextInput keyboard;
};

}  // namespace slovar
