#include "src/platform/posix/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace slovar::posix {
namespace {

// Closes descriptor `fd` for the test's life and gives it back afterwards.
class Closed {
 public:
  explicit Closed(int fd) : fd_(fd), saved_(dup(fd)) { close(fd_); }
  ~Closed() {
    dup2(saved_, fd_);
    close(saved_);
  }
  Closed(const Closed&) = delete;
  Closed& operator=(const Closed&) = delete;

 private:
  const int fd_;
  const int saved_;
};

TEST(StandardDescriptorsTest, ClosedOnesAreTakenAndActClosed) {
  for (const int fd : {0, 1, 2}) {
    const Closed closed(fd);
    OccupyClosedStandardDescriptors();
    ASSERT_GE(fcntl(fd, F_GETFD), 0) << fd;
    // Input that has ended, output that cannot be written.
    char byte = 'x';
    EXPECT_EQ(read(fd, &byte, 1), 0) << fd;
    EXPECT_EQ(write(fd, &byte, 1), -1) << fd;
    EXPECT_EQ(errno, EBADF) << fd;
    // The program's own descriptors get other numbers.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_NE(ends[0], fd);
    EXPECT_NE(ends[1], fd);
    close(ends[0]);
    close(ends[1]);
  }
}

TEST(StandardDescriptorsTest, OpenOnesAreLeftAsTheyAre) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const int saved = dup(0);
  dup2(ends[0], 0);
  OccupyClosedStandardDescriptors();
  char byte = 'x';
  ASSERT_EQ(write(ends[1], "y", 1), 1);
  EXPECT_EQ(read(0, &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  dup2(saved, 0);
  close(saved);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace slovar::posix
