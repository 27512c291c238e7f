#include "src/platform/posix/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/error_numbers.h"
#include "src/platform/posix/keyboard_wait.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/terminal_output.h"
#include "src/platform/posix/terminal_state.h"

namespace slovar::posix {
namespace {

bool UnderstandsCommands(int screen_fd) {
  const char* term = std::getenv("TERM");
  return isatty(screen_fd) && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool ColourWanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

// The PC's 16 text colours: the intensity bit is bold, light grey and white are the terminal's own
// foreground, so the program's two colours read well on dark and light themes alike.
constexpr const char* kForegrounds[16] = {"\x1b[22;30m", "\x1b[22;34m", "\x1b[22;32m", "\x1b[22;36m",
                                          "\x1b[22;31m", "\x1b[22;35m", "\x1b[22;33m", "\x1b[22;39m",
                                          "\x1b[1;30m",  "\x1b[1;34m",  "\x1b[1;32m",  "\x1b[1;36m",
                                          "\x1b[1;31m",  "\x1b[1;35m",  "\x1b[1;33m",  "\x1b[1;39m"};
constexpr char kClear[] = "\x1b[H\x1b[2J";

}  // namespace

Terminal::Terminal(const Charset& charset, int keyboard_fd, int screen_fd)
    : charset_(charset),
      decoder_(charset),
      keyboard_fd_(keyboard_fd),
      keyboard_(keyboard_fd),
      screen_fd_(screen_fd),
      keyboard_is_terminal_(isatty(keyboard_fd) != 0),
      commands_(UnderstandsCommands(screen_fd)),
      colour_(commands_ && ColourWanted()) {}

void Terminal::Open() { TurnOffTerminalFlags(keyboard_fd_, &termios::c_lflag, ECHOCTL); }

IoError Terminal::Write(Bytes bytes) {
  if (wiped_ != nullptr) wiped_->Wrote(bytes);
  return ErrorNumber(WriteShown(screen_fd_, charset_, bytes), Operation::kScreenWrite);
}

void Terminal::Clear() {
  if (!commands_) return;
  Command(kClear);
  if (wiped_ != nullptr) wiped_->Cleared();
}

void Terminal::SetForeground(std::uint8_t colour) {
  if (!colour_) return;
  NoteAttributesSent(screen_fd_);
  Command(kForegrounds[colour & 0x0F]);
}

void Terminal::Command(const char* sequence) {
  // The screen's own operations cannot fail; a screen that is gone shows up at the next text written.
  WriteAll(screen_fd_, {reinterpret_cast<const std::uint8_t*>(sequence), std::strlen(sequence)});
}

LineStatus Terminal::ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) {
  if (wiped_ != nullptr) wiped_->BeforeWait();
  length = 0;
  bool begun = false;
  // Only a CR kept right before the LF belongs to the line end.
  bool kept_cr_last = false;
  for (;;) {
    if (BreakRequested()) return LineStatus::kBreak;
    if (input_ended_) return LineStatus::kEndOfInput;
    if (typed_next_ == typed_end_) {
      const Wait wait = Refill();
      if (wait != Wait::kEnd) continue;
      input_ended_ = true;
      // A last line without its line end is a line all the same.
      const InputDecoder::Decoded rest = decoder_.Finish();
      if (rest.size != 0 && length < line.size()) line[length++] = rest.bytes[0];
      if (begun) return LineStatus::kLine;
      continue;
    }
    begun = true;
    const InputDecoder::Decoded decoded = decoder_.Feed(typed_[typed_next_++]);
    for (std::size_t i = 0; i < decoded.size; ++i) {
      const std::uint8_t character = decoded.bytes[i];
      if (character == '\n') {
        if (kept_cr_last) --length;
        return LineStatus::kLine;
      }
      // Keys past the longest line are read and dropped, as the PC's line editor ignores them.
      kept_cr_last = length < line.size() && character == '\r';
      if (length < line.size()) line[length++] = character;
    }
  }
}

Terminal::Wait Terminal::Refill() {
  std::size_t got = 0;
  switch (WaitForKeys(keyboard_, typed_, got)) {
    case KeyWait::kData:
      typed_next_ = 0;
      typed_end_ = got;
      return Wait::kData;
    case KeyWait::kAgain:
      return Wait::kAgain;
    case KeyWait::kEnd:
    case KeyWait::kFailed:
      // A keyboard that fails, as after the terminal hung up, has ended as surely as a closed pipe.
      return Wait::kEnd;
  }
  return Wait::kEnd;
}

bool Terminal::BreakPending() { return BreakRequested(); }

void Terminal::DiscardTypeAhead() {
  typed_next_ = typed_end_ = 0;
  if (keyboard_is_terminal_) tcflush(keyboard_fd_, TCIFLUSH);
}

}  // namespace slovar::posix
