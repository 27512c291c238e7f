/*
 * Carries lines and text between the program's CP866 and the terminal's charset. Input bytes
 * gather in pending_ and are decoded a whole line at a time; output is encoded and written
 * straight to the descriptor. Whether the terminal understands commands is settled once, at
 * construction, and governs clearing and paging, while the screen's size is asked for anew each
 * time.
 */
#include "challenge/player_terminal.h"

#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "challenge/charset_text.h"
#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/signals.h"

extern char** environ;

namespace slovar::challenge {
namespace {

constexpr char kClear[] = "\x1b[H\x1b[2J";
constexpr std::size_t kDefaultColumns = 80;
constexpr std::size_t kDefaultRows = 25;
constexpr char kDefaultPager[] = "less";
constexpr int kCommandNotFound = 127;

bool UnderstandsCommands() {
  const char* term = std::getenv("TERM");
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && term != nullptr && *term != '\0' &&
         std::strcmp(term, "dumb") != 0;
}

void WriteOut(int fd, const std::string& bytes) {
  const int error = posix::WriteAll(fd, Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // EINTR is passed over, so an interrupted write does not end the program with an error; a
  // requested break is acted on in ReadLine.
  if (error != 0 && error != EINTR) throw std::system_error(error, std::generic_category(), "standard output");
}

winsize ScreenSize() {
  winsize size{};
  // A failed call, as on a pipe, gives zeros, which columns and rows replace by 80 and 25.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = {};
  return size;
}

}  // namespace

PlayerTerminal::PlayerTerminal() : charset_(posix::Charset::ForLocale()), screen_(UnderstandsCommands()) {
  posix::InstallSignalHandlers();
}

std::size_t PlayerTerminal::columns() const {
  const winsize size = ScreenSize();
  return size.ws_col > 0 ? size.ws_col : kDefaultColumns;
}

std::size_t PlayerTerminal::rows() const {
  const winsize size = ScreenSize();
  return size.ws_row > 0 ? size.ws_row : kDefaultRows;
}

void PlayerTerminal::Show(const Cp866& text) { WriteOut(STDOUT_FILENO, charset_.EncodeText(text)); }

void PlayerTerminal::Clear() {
  if (screen_) WriteOut(STDOUT_FILENO, kClear);
}

void PlayerTerminal::ShowLong(const Cp866& text) {
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  // The line after the last line end needs a row too: on 25 rows, 24 line ends still fit and 25 go
  // to the pager. When Paged returns false the text is shown directly.
  if (screen_ && lines >= rows() && Paged(charset_.EncodeText(text))) return;
  Show(text);
}

bool PlayerTerminal::Paged(const std::string& shown) {
  const char* pager = std::getenv("PAGER");
  if (pager == nullptr || *pager == '\0') pager = kDefaultPager;
  int pipe_ends[2];
  // Close-on-exec keeps the write end out of the pager, which would otherwise hold its own input
  // open and never see its end. The copy made by adddup2 does not carry the flag.
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
  // The user's pager command, run by the shell as PAGER is everywhere.
  char* const argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(pager), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end left open the pipe would still have a reader after the pager quit, and writing
  // to a full pipe would wait for ever.
  close(pipe_ends[0]);
  if (spawned != 0) {
    close(pipe_ends[1]);
    return false;
  }
  // A pager left before the end takes no more: the rest is not wanted.
  posix::WriteAll(pipe_ends[1], Bytes(reinterpret_cast<const std::uint8_t*>(shown.data()), shown.size()));
  // This gives the pager its end of input, so it must come before waitpid, or each would wait for
  // the other.
  close(pipe_ends[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The shell exits with 127 when it finds no such command; any other ending counts as shown.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == kCommandNotFound);
}

std::optional<Cp866> PlayerTerminal::ReadLine() {
  for (;;) {
    // Lines already read are served first, one a call, even after the input has ended or a break
    // was requested.
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return ToCp866(line, charset_);
    }
    if (input_ended_ || posix::BreakRequested()) {
      // A break drops the unfinished line. At the end of input it is returned once: the swap
      // empties pending_, so the next call returns none.
      if (posix::BreakRequested() || pending_.empty()) return std::nullopt;
      std::string line;
      line.swap(pending_);
      return ToCp866(line, charset_);
    }
    // The second descriptor lets a break wake the wait; it is left out when negative.
    pollfd waits[2] = {{keyboard_.fd(), POLLIN, 0}, {posix::BreakWakeFd(), POLLIN, 0}};
    if (poll(waits, waits[1].fd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
      throw std::system_error(errno, std::generic_category(), "standard input");
    if (posix::BreakRequested()) continue;
    // After an interrupted poll revents is still the 0 set above, so the loop does not go on to a
    // read that could block.
    if (waits[0].revents == 0) continue;
    char bytes[4096];
    const ssize_t got = read(keyboard_.fd(), bytes, sizeof bytes);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) throw std::system_error(errno, std::generic_category(), "standard input");
    if (got == 0) input_ended_ = true;
    pending_.append(bytes, static_cast<std::size_t>(got));
  }
}

}  // namespace slovar::challenge
