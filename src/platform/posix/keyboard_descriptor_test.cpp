/*
 * Checks over a pseudo-terminal and a pipe which descriptor the keyboard object reads and who
 * closes it. A terminal must be read through a second, non-blocking description that goes away
 * with the object, while the caller's own stays blocking and open; a pipe must come back as the
 * very descriptor given, left open. The object lives in an inner scope, so the checks after it see
 * what its destructor did.
 */
#include "src/platform/posix/keyboard_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace slovar::posix {
namespace {

bool Blocks(int fd) { return (fcntl(fd, F_GETFL) & O_NONBLOCK) == 0; }

TEST(KeyboardDescriptorTest, ATerminalIsReadThroughADescriptionThatNeverWaits) {
  int controller = -1;
  int terminal = -1;
  ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
  int own = -1;
  {
    const KeyboardDescriptor keyboard(terminal);
    own = keyboard.fd();
    ASSERT_NE(own, terminal);
    // Had the program's own been a blocking one, the read after the flush below would wait for ever.
    ASSERT_FALSE(Blocks(keyboard.fd()));
    EXPECT_TRUE(Blocks(terminal)) << "the description the shell shares is left as it was";

    // Three Cyrillic letters of two UTF-8 bytes each and the line end make 7. A terminal in its
    // default line mode announces input only once the line is complete.
    ASSERT_EQ(write(controller, "кот\n", 7), 7);
    pollfd announced{keyboard.fd(), POLLIN, 0};
    ASSERT_EQ(poll(&announced, 1, 5000), 1);
    char line[16];
    EXPECT_EQ(read(keyboard.fd(), line, sizeof line), 7);

    // A line announced, then flushed away, as the break key flushes it.
    ASSERT_EQ(write(controller, "ворот\n", 11), 11);
    ASSERT_EQ(poll(&announced, 1, 5000), 1);
    ASSERT_EQ(tcflush(terminal, TCIFLUSH), 0);
    errno = 0;
    EXPECT_EQ(read(keyboard.fd(), line, sizeof line), -1);
    EXPECT_EQ(errno, EAGAIN);
  }
  EXPECT_EQ(fcntl(own, F_GETFD), -1) << "the program's own is closed with the keyboard";
  EXPECT_NE(fcntl(terminal, F_GETFD), -1) << "the one given stays open";
  close(controller);
  close(terminal);
}

TEST(KeyboardDescriptorTest, APipeIsReadAsItWasGiven) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  {
    const KeyboardDescriptor keyboard(ends[0]);
    EXPECT_EQ(keyboard.fd(), ends[0]);
  }
  EXPECT_NE(fcntl(ends[0], F_GETFD), -1) << "not closed with the keyboard";
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace slovar::posix
