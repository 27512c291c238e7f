// What every checked step of the game touches: the pending error and the three text channels over the
// console and the printer device. The program state holds one; each layer is handed this and nothing more
// of it, and the store only its checks.
#pragma once

#include <array>
#include <cstdint>

#include "src/io/keyboard.h"
#include "src/io/printer_channel.h"
#include "src/io/printer_first_console.h"
#include "src/io/screen.h"
#include "src/io/step_check.h"
#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

struct Channels final : StepCheck {
  Channels(Console& console, PrinterDevice& printer_device)
      : console(console),
        printer(printer_device, pending_io_error),
        printer_first(console, printer),
        screen(printer_first, pending_io_error),
        keyboard_source(printer_first, pending_io_error),
        keyboard(keyboard_source, keyboard_buffer, pending_io_error) {}

  // The store's checks, as every other of the game's (checked_io.cpp): what the step wrote is shown and
  // printed, and a failure stops the program.
  void Check(const std::source_location& where) override;
  [[noreturn]] void Stop(IoError number, const std::source_location& where) override;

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
