/*
 * Holds a dialogue in lines over standard input and output: CP866 text is encoded as it goes out,
 * and typed bytes gather in pending_ until ReadLine can cut off a line and decode it. Clearing,
 * paging and resize notices work only when screen_ is true. ReadLine also reports a break or a
 * resize, which the signal handlers set up by the constructor record.
 */
#include "src/platform/posix/player_terminal.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "src/platform/posix/charset.h"
#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/keyboard_wait.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/terminal_size.h"

extern char** environ;

namespace slovar::posix {
namespace {

constexpr char kClear[] = "\x1b[H\x1b[2J";
constexpr TerminalSize kNoTerminalsSize = {80, 25};
constexpr char kDefaultPager[] = "less";
constexpr int kCommandNotFound = 127;

bool UnderstandsCommands() {
  const char* term = std::getenv("TERM");
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && term != nullptr && *term != '\0' &&
         std::strcmp(term, "dumb") != 0;
}

void WriteOut(int fd, const std::string& bytes) {
  const int error = WriteAll(fd, Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // An interrupted write is not thrown: a break stays flagged, and ReadLine reports it as kEnded.
  if (error != 0 && error != EINTR) throw std::system_error(error, std::generic_category(), "standard output");
}

TerminalSize ScreenSize() { return TerminalSizeOf(STDOUT_FILENO).value_or(kNoTerminalsSize); }

}  // namespace

StandardPlayerTerminal::StandardPlayerTerminal() : charset_(LocaleCharset()), screen_(UnderstandsCommands()) {
  InstallSignalHandlers();
  // Without this call ResizeRequested stays false, so off a screen ReadLine never returns
  // kResized.
  if (screen_) WatchResizes();
}

std::size_t StandardPlayerTerminal::columns() const { return ScreenSize().columns; }

std::size_t StandardPlayerTerminal::rows() const { return ScreenSize().rows; }

void StandardPlayerTerminal::Show(const std::string& cp866) { WriteOut(STDOUT_FILENO, charset_.EncodeText(cp866)); }

void StandardPlayerTerminal::Clear() {
  if (screen_) WriteOut(STDOUT_FILENO, kClear);
}

void StandardPlayerTerminal::ShowLong(const std::string& cp866) {
  const auto lines = static_cast<std::size_t>(std::count(cp866.begin(), cp866.end(), '\n'));
  // On 25 rows, 24 line ends leave the cursor on the last row and still fit; the 25th scrolls the
  // top line away.
  if (screen_ && lines >= rows() && Paged(charset_.EncodeText(cp866))) return;
  Show(cp866);
}

bool StandardPlayerTerminal::Paged(const std::string& shown) {
  const char* pager = std::getenv("PAGER");
  if (pager == nullptr || *pager == '\0') pager = kDefaultPager;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on standard input loses O_CLOEXEC and survives the exec, while both original ends
  // close in the child.
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
  // The user's pager command, run by the shell as PAGER is everywhere.
  char* const argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(pager), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With no reader left here, a pager that quits makes the write fail instead of blocking on a
  // full pipe.
  close(pipe_ends[0]);
  if (spawned != 0) {
    close(pipe_ends[1]);
    return false;
  }
  // A pager left before the end takes no more: the rest is not wanted.
  WriteAll(pipe_ends[1], Bytes(reinterpret_cast<const std::uint8_t*>(shown.data()), shown.size()));
  // Must come before the wait: a pager reading to the end exits only after this end closes.
  close(pipe_ends[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Only 127, the shell's status for a missing command, makes ShowLong print the text itself;
  // other failures count as shown.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == kCommandNotFound);
}

LineRead StandardPlayerTerminal::ReadLine(std::string& line) {
  for (;;) {
    // Whole lines already read go first, even after a break: "a\nb" and then the end give "a", "b"
    // and kEnded.
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      line = charset_.DecodeText(std::string_view(pending_).substr(0, end));
      pending_.erase(0, end + 1);
      return LineRead::kLine;
    }
    if (input_ended_ || BreakRequested()) {
      // A break drops an unfinished line; the end of input still delivers it.
      if (BreakRequested() || pending_.empty()) return LineRead::kEnded;
      line = charset_.DecodeText(pending_);
      pending_.clear();
      return LineRead::kLine;
    }
    if (ResizeRequested()) return LineRead::kResized;
    std::uint8_t bytes[4096];
    std::size_t got = 0;
    switch (WaitForKeys(keyboard_, bytes, got)) {
      case KeyWait::kData:
        pending_.append(reinterpret_cast<const char*>(bytes), got);
        break;
      case KeyWait::kEnd:
        input_ended_ = true;
        break;
      case KeyWait::kAgain:
        break;
      case KeyWait::kFailed:
        throw std::system_error(errno, std::generic_category(), "standard input");
    }
  }
}

}  // namespace slovar::posix
