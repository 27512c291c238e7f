/*
 * Tests DescriptorOutput through an ostream, as its users see it: the bytes arrive whole and in
 * order, and a failed write leaves its errno behind.
 */
#include "src/platform/posix/descriptor_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "tests/support/test_files.h"

namespace slovar::posix {
namespace {

TEST(DescriptorOutputTest, WritesEveryByteInOrder) {
  ScratchFolder folder;
  const int descriptor = open((folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(descriptor, 0);
  std::string expected;
  {
    DescriptorOutput output(descriptor);
    std::ostream out(&output);
    // More than the buffer holds, in pieces large and small.
    for (int k = 0; k < 20000; ++k) {
      // In all about 1.1 million bytes through a buffer of 65536, so it drains many times, often
      // in the middle of a piece.
      const std::string piece = std::to_string(k) + (k % 100 == 0 ? std::string(5000, 'x') : "") + "\n";
      out << piece;
      expected += piece;
    }
    // The tail is still in the buffer until this flush.
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(output.error(), 0);
  }
  close(descriptor);
  EXPECT_EQ(FileBytes(folder / "out"), expected);
}

TEST(DescriptorOutputTest, KeepsTheReasonOfAFailedWrite) {
  // Linux's /dev/full opens normally but fails writes with ENOSPC.
  const int full = open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  DescriptorOutput output(full);
  std::ostream out(&output);
  out << "word\n";
  // The short word only filled the buffer, so the failure shows here.
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(output.error(), ENOSPC);
  close(full);
}

}  // namespace
}  // namespace slovar::posix
