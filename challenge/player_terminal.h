// The player's side of the challenge: lines typed on standard input, CP866 text shown on standard output
// in the terminal's charset, the screen's size, and a pager for what is longer than the screen. On a
// terminal the screen is cleared between answers; on pipes there is no escape sequence at all.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <optional>

#include "challenge/russian_letters.h"
#include "src/platform/posix/charset.h"
#include "src/platform/posix/keyboard_descriptor.h"

namespace slovar::challenge {

class PlayerTerminal {
 public:
  PlayerTerminal();  // installs the signal handlers: Ctrl-C ends the next wait for a line

  // Whether standard input and output are a terminal that understands commands.
  bool screen() const { return screen_; }
  std::size_t columns() const;
  std::size_t rows() const;
  const posix::Charset& charset() const { return charset_; }

  // Throws std::system_error when standard output takes no more.
  void Show(const Cp866& text);
  void Clear();
  // Through the pager on a screen too short for it.
  void ShowLong(const Cp866& text);

  // The next line, in CP866 without its line end; none at the end of input or after Ctrl-C. A line
  // that ends the input without a line end is a line too.
  std::optional<Cp866> ReadLine();

 private:
  // False when no pager could be started.
  bool Paged(const std::string& shown);

  posix::Charset charset_;
  bool screen_;
  const posix::KeyboardDescriptor keyboard_{STDIN_FILENO};
  std::string pending_;  // typed bytes after the last line end
  bool input_ended_ = false;
};

}  // namespace slovar::challenge
