// The challenge's terminal: lines typed on standard input, CP866 text shown on standard output in the
// terminal's charset, the screen's size, and a pager for what is longer than the screen.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>

#include "src/platform/charset.h"
#include "src/platform/player_terminal.h"
#include "src/platform/posix/keyboard_descriptor.h"

namespace slovar::posix {

class StandardPlayerTerminal final : public PlayerTerminal {
 public:
  // Installs the signal handlers: Ctrl-C ends the next wait for a line; on a screen a change of its size
  // ends it too, so that the board is drawn anew.
  StandardPlayerTerminal();

  bool screen() const override { return screen_; }
  std::size_t columns() const override;
  std::size_t rows() const override;
  const Charset& charset() const override { return charset_; }

  void Show(const std::string& cp866) override;
  void Clear() override;
  void ShowLong(const std::string& cp866) override;

  LineRead ReadLine(std::string& line) override;

 private:
  // False when no pager could be started.
  bool Paged(const std::string& shown);

  Charset charset_;
  bool screen_;
  const KeyboardDescriptor keyboard_{STDIN_FILENO};
  std::string pending_;  // typed bytes after the last line end
  bool input_ended_ = false;
};

}  // namespace slovar::posix
