#include "src/platform/posix/files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace slovar::posix {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  std::string In(const char* name) const { return (folder_ / name).string(); }
  void Put(const char* name, const std::string& contents) const { WriteFileBytes(folder_ / name, contents); }

  ScratchFolder folder_;
  Files files_;
  FileHandle handle_ = kNoFile;
  std::array<std::uint8_t, 8> buffer_{};
  // More than the buffer holds, so a count that ReadAt left unset cannot pass for a real one.
  std::size_t got_ = 99;
};

TEST_F(FilesTest, AbsentFileIsErrorTwoAndIsNotCreated) {
  EXPECT_EQ(files_.Open(In("slovar.nnn").c_str(), OpenMode::kReadOnly, handle_), 2);
  EXPECT_EQ(handle_, kNoFile);
  EXPECT_EQ(files_.Open(In("slovar.4").c_str(), OpenMode::kReadWrite, handle_), 2);
  // Opening to write passes no O_CREAT, so the missing file stays missing.
  EXPECT_FALSE(std::filesystem::exists(In("slovar.4")));
}

TEST_F(FilesTest, ReadsAtAPositionUntilTheEnd) {
  Put("slovar.4", "0123456789");
  ASSERT_EQ(files_.Open(In("slovar.4").c_str(), OpenMode::kReadWrite, handle_), 0);
  EXPECT_EQ(files_.ReadAt(handle_, 1, buffer_, got_), 0);
  EXPECT_EQ(got_, 8u);
  EXPECT_EQ(std::string(buffer_.begin(), buffer_.end()), "12345678");
  // Four of the ten bytes are left from offset 6: one pread takes them, the next returns 0 and
  // ends the loop without an error. The buffer's second half still holds the earlier read, so only
  // the first four are compared.
  EXPECT_EQ(files_.ReadAt(handle_, 6, buffer_, got_), 0);
  EXPECT_EQ(got_, 4u);
  EXPECT_EQ(std::string(buffer_.begin(), buffer_.begin() + 4), "6789");
  EXPECT_EQ(files_.ReadAt(handle_, 40, buffer_, got_), 0);
  EXPECT_EQ(got_, 0u);
  EXPECT_EQ(files_.Close(handle_), 0);
}

TEST_F(FilesTest, DirectoryIsAccessDeniedInBothModes) {
  std::filesystem::create_directory(In("slovar.nnn"));
  // The system lets a folder be opened to read; it is the fstat in Open that turns this into
  // access denied.
  EXPECT_EQ(files_.Open(In("slovar.nnn").c_str(), OpenMode::kReadOnly, handle_), 5);
  EXPECT_EQ(handle_, kNoFile);
  EXPECT_EQ(files_.Open(In("slovar.nnn").c_str(), OpenMode::kReadWrite, handle_), 5);
}

// The open is tried by a child that is not root, since root may open any file to write; the child's
// exit status is the error number of the open.
IoError OpenedByAnUnprivilegedUser(const std::string& name, OpenMode mode) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The groups go before the user id: once that is given up, the process may no longer change
    // them.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                           setresuid(kNobody, kNobody, kNobody) != 0)) {
      _exit(255);
    }
    Files files;
    FileHandle handle = kNoFile;
    // An exit status keeps eight bits, enough for the numbers expected here. _exit also keeps the
    // child from running the rest of the test program.
    _exit(files.Open(name.c_str(), mode, handle));
  }
  int status = 0;
  // 254 here and 255 from the child stand for a failed setup; neither is the 0 or 5 that the test
  // expects.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 254;
  return static_cast<IoError>(WEXITSTATUS(status));
}

TEST_F(FilesTest, ReadOnlyFileOpenedToWriteIsAccessDenied) {
  Put("slovar.5", "x");
  ASSERT_EQ(chmod(In("slovar.5").c_str(), 0444), 0);
  // The folder lets the child in, so that only the file's own permissions are in the way.
  ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
  EXPECT_EQ(OpenedByAnUnprivilegedUser(In("slovar.5"), OpenMode::kReadWrite), 5);
  EXPECT_EQ(OpenedByAnUnprivilegedUser(In("slovar.5"), OpenMode::kReadOnly), 0);
  // Whoever runs the test, root too: read-only is a mark of the file, not a right of the user.
  EXPECT_EQ(files_.Open(In("slovar.5").c_str(), OpenMode::kReadWrite, handle_), 5);
  EXPECT_EQ(handle_, kNoFile);
}

TEST_F(FilesTest, FileThatSomeoneMayWriteIsNotReadOnly) {
  Put("slovar.6", "x");
  // One write bit at a time, for the owner, the group and the others: any of them is enough for
  // Open.
  for (const mode_t mode : {0600, 0444 | 0020, 0444 | 0002}) {
    ASSERT_EQ(chmod(In("slovar.6").c_str(), mode), 0);
    if (geteuid() != 0 && (mode & 0200) == 0) continue;  // only root may open it to write
    ASSERT_EQ(files_.Open(In("slovar.6").c_str(), OpenMode::kReadWrite, handle_), 0) << std::oct << mode;
    EXPECT_EQ(files_.Close(handle_), 0);
  }
}

TEST_F(FilesTest, FifoOpensAtOnceAndFailsToSeek) {
  ASSERT_EQ(mkfifo(In("slovar.nnn").c_str(), 0600), 0);
  ASSERT_EQ(files_.Open(In("slovar.nnn").c_str(), OpenMode::kReadOnly, handle_), 0);
  // pread cannot seek in a FIFO and fails with ESPIPE, which becomes 156.
  EXPECT_EQ(files_.ReadAt(handle_, 0, buffer_, got_), 156);
  EXPECT_EQ(files_.Close(handle_), 0);
}

TEST_F(FilesTest, ViewShowsWhatAReadGivesOfAFileOrADevice) {
  const std::string bytes(300000, 'x');
  Put("slovar.7", bytes + "tail");
  for (const std::string& name : {In("slovar.7"), std::string("/dev/zero")}) {
    ASSERT_EQ(files_.Open(name.c_str(), OpenMode::kReadOnly, handle_), 0) << name;
    std::string read(5000, '\0');
    std::size_t got = 0;
    ASSERT_EQ(files_.ReadAt(handle_, 296000, std::span(reinterpret_cast<std::uint8_t*>(read.data()), read.size()), got),
              0);
    read.resize(got);
    Bytes view;
    ASSERT_EQ(files_.View(handle_, 296000, 5000, view), 0) << name;
    EXPECT_EQ(std::string(view.begin(), view.end()), read) << name;
    EXPECT_EQ(files_.Close(handle_), 0) << name;
  }
}

TEST_F(FilesTest, ViewOfAFifoShowsNothingAndLeavesTheFailureToTheRead) {
  ASSERT_EQ(mkfifo(In("slovar.8").c_str(), 0600), 0);
  ASSERT_EQ(files_.Open(In("slovar.8").c_str(), OpenMode::kReadOnly, handle_), 0);
  Bytes view;
  EXPECT_EQ(files_.View(handle_, 0, 40, view), 0);
  EXPECT_EQ(view.size(), 0u);
  EXPECT_EQ(files_.Close(handle_), 0);
}

// A view holds what its read found: a file cut after it leaves it whole, and the next view shows only what
// is left, so that the walk stops at the first record cut.
TEST_F(FilesTest, ViewKeepsWhatItsReadFoundAndTheNextShowsTheFileAsItIsNow) {
  Put("slovar.9", std::string(3 * 4096, 'y'));
  ASSERT_EQ(files_.Open(In("slovar.9").c_str(), OpenMode::kReadWrite, handle_), 0);
  Bytes view;
  ASSERT_EQ(files_.View(handle_, 0, 3 * 4096, view), 0);
  std::filesystem::resize_file(In("slovar.9"), 100);
  EXPECT_EQ(std::string(view.begin(), view.end()), std::string(3 * 4096, 'y'));
  ASSERT_EQ(files_.View(handle_, 40, 3 * 4096, view), 0);
  EXPECT_EQ(std::string(view.begin(), view.end()), std::string(60, 'y'));
  EXPECT_EQ(files_.Close(handle_), 0);
}

TEST_F(FilesTest, ClosedHandleIsFileNotOpen) {
  Put("slovar.6", "x");
  ASSERT_EQ(files_.Open(In("slovar.6").c_str(), OpenMode::kReadOnly, handle_), 0);
  ASSERT_EQ(files_.Close(handle_), 0);
  // Close takes the handle by value, so it keeps its old number. Nothing may be opened in between,
  // or that number could name another file.
  EXPECT_EQ(files_.ReadAt(handle_, 0, buffer_, got_), 103);
  EXPECT_EQ(files_.Close(handle_), 103);
}

}  // namespace
}  // namespace slovar::posix
