/*
 * Runs Printer against real files, FIFOs and devices, and checks both the bytes that arrive and
 * the program's error numbers. Each test sets up what "LPT1" is, opens the printer, writes or
 * locks, and then looks at the result from outside through the file system or a second descriptor.
 */
#include "src/platform/posix/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar::posix {
namespace {

std::string Printed() { return FileBytes("LPT1"); }

// The printer is "LPT1" of the current directory: each test runs in a scratch folder of its own.
class PrinterTest : public ::testing::Test {
 protected:
  // The printer keeps only the relative name until Open, so "LPT1" is looked up in the scratch
  // folder.
  PrinterTest() { std::filesystem::current_path(folder_.path()); }
  ~PrinterTest() override { std::filesystem::current_path(previous_); }

  // Declared before folder_, and read before the constructor's body changes the directory; the
  // destructor goes back there before folder_ is destroyed.
  const std::filesystem::path previous_ = std::filesystem::current_path();
  ScratchFolder folder_;
  const Charset& charset_ = Charset::Utf8();
  Printer printer_{"LPT1", charset_};
};

TEST_F(PrinterTest, CreatesTheFileAndPassesEveryByte) {
  // The length is given because the bytes include a NUL, which would otherwise end the text after
  // three.
  const std::string_view bytes("\r\n\x1a\x00\xa0\xff\t", 7);
  ASSERT_EQ(printer_.Open(), 0);
  EXPECT_EQ(printer_.Write(AsBytes(bytes)), 0);
  EXPECT_EQ(Printed(), bytes);
}

TEST_F(PrinterTest, NewFileHonoursTheUmask) {
  // 0666 without the bits of 027 leaves 0640.
  const mode_t previous = umask(027);
  ASSERT_EQ(printer_.Open(), 0);
  umask(previous);
  struct stat status {};
  ASSERT_EQ(stat("LPT1", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(PrinterTest, AppendsToAnEarlierPrintout) {
  WriteFileBytes("LPT1", "earlier\r\n");
  ASSERT_EQ(printer_.Open(), 0);
  EXPECT_EQ(printer_.Write(AsBytes("later\r\n")), 0);
  EXPECT_EQ(Printed(), "earlier\r\nlater\r\n");
}

TEST_F(PrinterTest, WritesThroughASymlink) {
  WriteFileBytes("paper", "");
  std::filesystem::create_symlink("paper", "LPT1");
  ASSERT_EQ(printer_.Open(), 0);
  EXPECT_EQ(printer_.Write(AsBytes("word ")), 0);
  EXPECT_TRUE(std::filesystem::is_symlink("LPT1"));
  EXPECT_EQ(Printed(), "word ");
}

TEST_F(PrinterTest, FifoWithoutReaderIsNotReady) {
  ASSERT_EQ(mkfifo("LPT1", 0600), 0);
  EXPECT_EQ(printer_.Open(), 152);
}

TEST_F(PrinterTest, DirectoryIsAccessDenied) {
  std::filesystem::create_directory("LPT1");
  EXPECT_EQ(printer_.Open(), 5);
}

TEST_F(PrinterTest, FullDeviceIsOutOfPaper) {
  // This device opens normally but fails each write with ENOSPC, so the error appears only at
  // Write.
  std::filesystem::create_symlink("/dev/full", "LPT1");
  ASSERT_EQ(printer_.Open(), 0);
  EXPECT_EQ(printer_.Write(AsBytes("word")), 159);
}

TEST_F(PrinterTest, WritesToTheDeviceNamed) {
  std::filesystem::create_directory("spool");
  Printer named("spool/paper", charset_);
  ASSERT_EQ(named.Open(), 0);
  EXPECT_EQ(named.Write(AsBytes("\xa0\r\n")), 0);
  EXPECT_EQ(FileBytes("spool/paper"), "\xa0\r\n");
  EXPECT_FALSE(std::filesystem::exists("LPT1"));
}

TEST_F(PrinterTest, PrintoutHoldsTheDeviceAgainstOtherProgramsUntilItEnds) {
  ASSERT_EQ(printer_.Open(), 0);
  // A flock belongs to one opening of the file, so this second open competes with the printer as
  // another program would.
  const int other = open("LPT1", O_WRONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(printer_.BeginPrintout(), 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  printer_.EndPrintout();
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  // Now the printout waits for the other one to end.
  std::thread waiting([this] { EXPECT_EQ(printer_.BeginPrintout(), 0); });
  // The thread may try before or after this release; a refused try is repeated, so it gets the
  // lock either way.
  flock(other, LOCK_UN);
  waiting.join();
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

TEST_F(PrinterTest, FifoWhoseReaderWentAwayIsAWriteFault) {
  ASSERT_EQ(mkfifo("LPT1", 0600), 0);
  // Opened first and without blocking, so that the printer finds a reader and its Open succeeds.
  const int reader = open("LPT1", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(printer_.Open(), 0);
  EXPECT_EQ(printer_.Write(AsBytes("first ")), 0);
  close(reader);
  // The program ignores SIGPIPE; so must this test, to see the error instead of dying of it.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(printer_.Write(AsBytes("second")), 160);
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace slovar::posix
