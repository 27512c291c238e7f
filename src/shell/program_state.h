// All of the program's state, owned by the program's entry and passed by reference: the channels,
// the pending error, the word counts, the record buffer, the tally and the table.
#pragma once

#include <array>
#include <cstdint>

#include "src/dictionary/record_file.h"
#include "src/dictionary/word_count_file.h"
#include "src/frequency/letter_tally.h"
#include "src/platform/platform.h"
#include "src/shell/keyboard.h"
#include "src/shell/output_channel.h"
#include "src/shell/text_input.h"

namespace slovar {

struct ProgramState {
  explicit ProgramState(Platform& platform_in)
      : platform(platform_in),
        screen(platform_in.console, pending_io_error),
        printer(platform_in.printer, pending_io_error),
        keyboard_source(platform_in.console),
        keyboard(keyboard_source, keyboard_buffer, pending_io_error),
        word_count_file(platform_in.files, pending_io_error),
        dictionary(platform_in.files, pending_io_error) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  Platform& platform;
  IoError pending_io_error = 0;

  Screen screen;
  OutputChannel printer;
  KeyboardSource keyboard_source;
  std::array<std::uint8_t, kKeyboardBufferSize> keyboard_buffer{};
  TextInput keyboard;

  WordCountFile word_count_file;
  WordCountTable word_counts;
  DictionaryFiles dictionary;
  RecordBuffer record{};

  LetterTally tally{};
  FrequencyTable frequencies{};
};

}  // namespace slovar
