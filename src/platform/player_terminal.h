// The console of the challenge, a game of lines: what the player types, a line at a time, and CP866 text
// shown in the terminal's charset. On a terminal that understands commands the screen is cleared between
// answers and what is longer than the screen goes through a pager; through pipes the text alone goes out,
// with no escape sequence. posix/player_terminal.h is the real one, memory/ the one of the unit tests.
#pragma once

#include <cstddef>
#include <string>

#include "src/platform/charset.h"

namespace slovar {

// What a wait for a line gave: a line; the end of input or Ctrl-C; or a screen of another size, to be
// drawn anew before the wait goes on.
enum class LineRead { kLine, kEnded, kResized };

class PlayerTerminal {
 public:
  virtual ~PlayerTerminal() = default;

  // Whether input and output are a terminal that understands commands.
  virtual bool screen() const = 0;
  virtual std::size_t columns() const = 0;
  virtual std::size_t rows() const = 0;
  // The terminal's, for what the program reads from its command line and writes on standard error.
  virtual const Charset& charset() const = 0;

  // Throws std::system_error when the screen takes no more.
  virtual void Show(const std::string& cp866) = 0;
  virtual void Clear() = 0;
  // Through the pager on a screen too short for it.
  virtual void ShowLong(const std::string& cp866) = 0;

  // The next line, in CP866 without its line end, into `line`. A line that ends the input without a line
  // end is a line too.
  virtual LineRead ReadLine(std::string& line) = 0;
};

}  // namespace slovar
