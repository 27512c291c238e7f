// What a clear of the screen wiped before the player could read it, shown again below the screen's text:
// a printout on the screen's own terminal that the next screen clears at once (a report printed just
// before the menu), or the lines that a launcher wrote before the game's first screen. It comes back at
// the next wait for a line, in the rows below the text, the last lines that fit, and goes again when the
// screen writes on; the screen's own text is never moved or covered.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "src/platform/charset.h"
#include "src/platform/platform.h"

namespace slovar::posix {

class WipedText {
 public:
  // The screen: a terminal that understands the ANSI commands, on `screen_fd`.
  WipedText(int screen_fd, const Charset& charset) : screen_fd_(screen_fd), charset_(charset) {}
  WipedText(const WipedText&) = delete;
  WipedText& operator=(const WipedText&) = delete;

  int screen_fd() const { return screen_fd_; }

  // CP866 text on the screen before the program's first clear, as a launcher's lines are.
  void ShownBefore(Bytes cp866) { Keep(cp866); }

  // What the printer wrote on the screen's terminal, where the cursor stood.
  void Printed(Bytes cp866);
  // The screen's own steps: a clear, its text, a wait for a line, and the end of the program.
  void Cleared();
  void Wrote(Bytes cp866);
  void BeforeWait();
  void BeforeEnd();

 private:
  // The last bytes of what is not yet seen: enough for the rows of any screen.
  static constexpr std::size_t kKept = 16384;

  void Keep(Bytes cp866);
  void Show();
  void TakeAway();
  // What goes to the screen is gathered and sent in one write, which the echo of a key typed meanwhile
  // does not break into. Rows count from 1.
  void MoveToRow(std::size_t row);
  void Command(const char* sequence);
  void Put(Bytes bytes);
  void Send();

  const int screen_fd_;
  const Charset& charset_;
  // A ring: what was written, its last `kept_` bytes ending before `next_`.
  std::array<std::uint8_t, kKept> kept_bytes_{};
  std::size_t next_ = 0;
  std::size_t kept_ = 0;
  // Whether a clear has wiped what is kept.
  bool wiped_ = false;
  // Where the screen's cursor stands since the last clear, when that is known: the printer's text moves it
  // too, by what the terminal makes of it.
  bool position_known_ = false;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
  std::size_t columns_ = 80;
  // The rows shown again, from the first to the last, 0 for none.
  std::size_t shown_from_ = 0;
  std::size_t shown_to_ = 0;
  // Each kept character in the terminal's charset, and the commands between the lines.
  std::array<std::uint8_t, kKept * Charset::kMaxEncodedSize + 4096> drawing_{};
  std::size_t drawn_ = 0;
};

}  // namespace slovar::posix
