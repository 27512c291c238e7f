/*
 * Drives a Terminal from outside, through descriptors whose other ends the test holds. Over pipes
 * it checks conversion, line splitting and the length limit; over a pseudo-terminal, the ANSI
 * commands and the echo setting, which a pipe does not have. Everything runs in one thread, so
 * input is typed before the line is read and output is drained after it was written. The settings
 * to restore are process-wide state in terminal_state.cpp, so each pseudo-terminal test has to end
 * with them put back.
 */
#include "src/platform/posix/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/platform/posix/terminal_state.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar::posix {
namespace {

// Everything waiting on `fd`, without blocking.
std::string Drain(int fd) {
  // The writing end is usually still open here, so a blocking read would wait forever once the
  // data is used up; now it fails and ends the loop.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string drained;
  char chunk[4096];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) drained.append(chunk, static_cast<std::size_t>(got));
  return drained;
}

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (const int fd : ends) {
      // An end that Close already closed is -1 and is skipped: its number may belong to another
      // descriptor by now.
      if (fd >= 0) close(fd);
    }
  }
  void Close(int end) {
    close(ends[end]);
    ends[end] = -1;
  }
  int ends[2] = {-1, -1};
};

// A terminal over pipes: what a test writes is typed, what the terminal writes is shown.
class PipedTerminalTest : public ::testing::Test {
 protected:
  // Nothing reads while this writes, so the text must fit in the pipe's buffer or the test would
  // hang.
  void Type(std::string_view text) {
    ASSERT_EQ(write(keyboard_.ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The next line, or the status's name when it is not a line.
  std::string Line() {
    std::array<std::uint8_t, kMaxTypedLine> line{};
    // No line can be this long, so a ReadLine that leaves the length unset does not pass for an
    // empty line.
    std::size_t length = 999;
    switch (terminal_.ReadLine(line, length)) {
      case LineStatus::kLine:
        return std::string(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(length));
      case LineStatus::kEndOfInput:
        return "<end>";
      case LineStatus::kBreak:
        return "<break>";
    }
    return "<?>";
  }
  std::string Shown() { return Drain(screen_.ends[0]); }

  Pipe keyboard_;
  Pipe screen_;
  const Charset& charset_ = Charset::Utf8();
  // Declared after the pipes because members are built in order and it takes their descriptors.
  Terminal terminal_{charset_, keyboard_.ends[0], screen_.ends[1]};
};

TEST_F(PipedTerminalTest, ShowsCp866AsUtf8) {
  EXPECT_EQ(terminal_.Write(AsBytes("\x88\xa3\xe0\xa0 1\r\n")), 0);
  EXPECT_EQ(Shown(), "Игра 1\r\n");
}

TEST_F(PipedTerminalTest, WritesLongTextWhole) {
  const std::string text(10000, '\xa0');
  EXPECT_EQ(terminal_.Write(AsBytes(text)), 0);
  std::string expected;
  for (int i = 0; i < 10000; ++i) expected += "а";
  EXPECT_EQ(Shown(), expected);
}

TEST_F(PipedTerminalTest, SendsNoCommandsToAPipe) {
  terminal_.Clear();
  terminal_.SetForeground(15);
  terminal_.SetForeground(7);
  EXPECT_EQ(terminal_.Write(AsBytes("text")), 0);
  EXPECT_EQ(Shown(), "text");
}

TEST_F(PipedTerminalTest, ScreenNobodyReadsIsAWriteFault) {
  screen_.Close(0);
  // With its default action SIGPIPE would end the test process before Write could return the
  // error.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(terminal_.Write(AsBytes("text")), 160);
  std::signal(SIGPIPE, previous);
}

TEST_F(PipedTerminalTest, DeliversLinesWithoutTheirLineEnds) {
  Type("1\nmenu\r\n\n\xd0\x9a\xd0\xbe\xd1\x82\n");
  EXPECT_EQ(Line(), "1");
  EXPECT_EQ(Line(), "menu");
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(Line(), "\x8a\xae\xe2");
}

TEST_F(PipedTerminalTest, KeepsACarriageReturnInsideALine) {
  Type("a\rb\n");
  EXPECT_EQ(Line(), "a\rb");
}

TEST_F(PipedTerminalTest, LastLineWithoutLineEndIsStillALine) {
  Type("0");
  // Closing the writing end is what lets the reader see the end of input instead of waiting for
  // more.
  keyboard_.Close(1);
  EXPECT_EQ(Line(), "0");
  EXPECT_EQ(Line(), "<end>");
  EXPECT_EQ(Line(), "<end>");
}

TEST_F(PipedTerminalTest, UnfinishedCharacterAtTheEndIsAQuestionMark) {
  Type("a\xd0");
  keyboard_.Close(1);
  EXPECT_EQ(Line(), "a?");
}

TEST_F(PipedTerminalTest, NoInputAtAllIsTheEnd) {
  keyboard_.Close(1);
  EXPECT_EQ(Line(), "<end>");
}

TEST_F(PipedTerminalTest, KeepsTheFirst126CharactersOfALine) {
  const std::string longest(kMaxTypedLine, 'x');
  // The second line loses its "yz" and CR up to the line end, so the third starts cleanly at
  // "next".
  Type(longest + "\n" + longest + "yz\r\n" + "next\n");
  EXPECT_EQ(Line(), longest);
  EXPECT_EQ(Line(), longest);
  EXPECT_EQ(Line(), "next");
}

TEST_F(PipedTerminalTest, CountsCharactersAfterConversion) {
  std::string typed;
  // Each of these 136 letters is two bytes in UTF-8; a limit counted in typed bytes would keep
  // only 63 of them.
  for (std::size_t i = 0; i < kMaxTypedLine + 10; ++i) typed += "я";
  Type(typed + "\n");
  EXPECT_EQ(Line(), std::string(kMaxTypedLine, '\xef'));
}

TEST_F(PipedTerminalTest, LineEndCountsOnlyRightAfterTheCarriageReturn) {
  // The CR is the 126th character kept; the x after it is dropped, so the CR belongs to the line.
  Type(std::string(kMaxTypedLine - 1, 'a') + "\rx\n");
  EXPECT_EQ(Line(), std::string(kMaxTypedLine - 1, 'a') + "\r");
}

TEST_F(PipedTerminalTest, TenThousandCharacterLineIsCutAndTheNextOneRead) {
  // Longer than the 4096 bytes of typed_, so the dropped tail cannot be skipped within a single
  // filling of the buffer.
  Type(std::string(10000, '7') + "\n2\n");
  EXPECT_EQ(Line(), std::string(kMaxTypedLine, '7'));
  EXPECT_EQ(Line(), "2");
}

TEST_F(PipedTerminalTest, DiscardsTypeAhead) {
  Type("1\n2\n3\n");
  EXPECT_EQ(Line(), "1");
  terminal_.DiscardTypeAhead();
  // Closed after the discard, so the end read next shows that neither 2 nor 3 was left, in the
  // terminal or in the pipe.
  keyboard_.Close(1);
  EXPECT_EQ(Line(), "<end>");
}

// A terminal on a pseudo-terminal, as the program has it at a person's terminal.
class PtyTerminalTest : public ::testing::Test {
 protected:
  PtyTerminalTest() { EXPECT_EQ(openpty(&controller_, &pty_, nullptr, nullptr, nullptr), 0); }
  ~PtyTerminalTest() override {
    // Must come while pty_ is open. Without it the next test's Open would change nothing, since
    // TurnOffTerminalFlags returns early while a change is still wanted.
    RestoreTerminals();
    close(controller_);
    close(pty_);
    unsetenv("NO_COLOR");
    if (had_term_) {
      setenv("TERM", term_.c_str(), 1);
    } else {
      unsetenv("TERM");
    }
  }

  tcflag_t LocalFlags() const {
    termios settings{};
    tcgetattr(pty_, &settings);
    return settings.c_lflag;
  }

  int controller_ = -1;
  int pty_ = -1;
  const bool had_term_ = std::getenv("TERM") != nullptr;
  // A copy, because the tests' setenv may invalidate what getenv returned.
  const std::string term_ = had_term_ ? std::getenv("TERM") : "";
  const Charset& charset_ = Charset::Utf8();
};

TEST_F(PtyTerminalTest, ClearsAndHighlightsWithAnsiCommands) {
  setenv("TERM", "xterm", 1);
  Terminal terminal(charset_, pty_, pty_);
  terminal.Clear();
  terminal.SetForeground(15);
  terminal.SetForeground(7);
  EXPECT_EQ(Drain(controller_), "\x1b[H\x1b[2J\x1b[1;39m\x1b[22;39m");
  RestoreTerminals();
  EXPECT_EQ(Drain(controller_), "\x1b[0m");
}

TEST_F(PtyTerminalTest, NoColorKeepsClearing) {
  setenv("TERM", "xterm", 1);
  // Set before the Terminal is built: colour_ is const and so settled in the constructor.
  setenv("NO_COLOR", "1", 1);
  Terminal terminal(charset_, pty_, pty_);
  terminal.SetForeground(15);
  terminal.Clear();
  RestoreTerminals();
  // No reset at the end either, as no attributes were sent.
  EXPECT_EQ(Drain(controller_), "\x1b[H\x1b[2J");
}

TEST_F(PtyTerminalTest, DumbTerminalGetsNoCommands) {
  setenv("TERM", "dumb", 1);
  Terminal terminal(charset_, pty_, pty_);
  terminal.Clear();
  terminal.SetForeground(15);
  EXPECT_EQ(terminal.Write(AsBytes("\xa0")), 0);
  EXPECT_EQ(Drain(controller_), "а");
}

TEST_F(PtyTerminalTest, ControlKeysAreNotEchoedFromOpeningUntilRestored) {
  // If the flag were off already, Open would have nothing to change and the checks below would
  // prove nothing.
  ASSERT_NE(LocalFlags() & ECHOCTL, 0u);
  Terminal terminal(charset_, pty_, pty_);
  EXPECT_NE(LocalFlags() & ECHOCTL, 0u);
  terminal.Open();
  EXPECT_EQ(LocalFlags() & ECHOCTL, 0u);
  RestoreTerminals();
  EXPECT_NE(LocalFlags() & ECHOCTL, 0u);
  // The second call finds no change in force and leaves the settings alone.
  RestoreTerminals();
  EXPECT_NE(LocalFlags() & ECHOCTL, 0u);
}

}  // namespace
}  // namespace slovar::posix
