#include "src/platform/posix/mapped_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace slovar::posix {
namespace {

class MappedWindowTest : public ::testing::Test {
 protected:
  void Open(const std::string& contents) {
    WriteFileBytes(path_, contents);
    fd_ = open(path_.c_str(), O_RDONLY);
    ASSERT_GE(fd_, 0);
  }
  ~MappedWindowTest() override {
    window_.Forget(fd_);
    if (fd_ >= 0) close(fd_);
  }
  std::string Viewed(std::uint64_t offset, std::size_t size) {
    Bytes view;
    EXPECT_TRUE(window_.View(fd_, offset, size, SizeNow(), view));
    return {view.begin(), view.end()};
  }
  std::uint64_t SizeNow() const { return std::filesystem::file_size(path_); }

  ScratchFolder folder_;
  const std::filesystem::path path_ = folder_ / "slovar.5";
  int fd_ = -1;
  MappedWindow window_;
};

// Letters that differ from byte to byte over a long stretch.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  return bytes;
}

TEST_F(MappedWindowTest, ShowsTheFilesBytesUpToItsEndAndNoFurther) {
  const std::size_t window = MappedWindow::kWindowBytes;
  const std::string file = Pattern(window + 5000);
  Open(file);
  const struct {
    std::uint64_t offset;
    std::size_t size;
  } cases[] = {
      {0, 100},           {4090, 20},          {window - 10, 20},
      {window - 3, 4000}, {window + 4999, 10}, {17, window},
      {window + 5000, 1}, {window + 6000, 40}, {3, 0},
  };
  for (const auto& c : cases) {
    const std::string expected = c.offset < file.size() ? file.substr(c.offset, c.size) : "";
    const std::string viewed = Viewed(c.offset, c.size);
    // All of it, or as much as one window holds from the view's page on.
    EXPECT_EQ(viewed, expected.substr(0, std::max<std::size_t>(viewed.size(), window - c.offset % 4096)))
        << c.offset << " + " << c.size;
  }
}

TEST_F(MappedWindowTest, FileCutAfterItsWindowWasMappedShowsOnlyWhatIsLeft) {
  const std::string file = Pattern(100000);
  Open(file);
  ASSERT_EQ(Viewed(0, 100), file.substr(0, 100));
  // Past a page's end, inside a page and to nothing: the pages past the end are gone from the mapping, and
  // the rest of the last page reads as zeros, which are no bytes of the file.
  for (const std::uintmax_t size : {std::uintmax_t{81920}, std::uintmax_t{50007}, std::uintmax_t{0}}) {
    std::filesystem::resize_file(path_, size);
    EXPECT_EQ(Viewed(40000, 50000),
              file.substr(40000, size > 40000 ? std::min<std::uintmax_t>(50000, size - 40000) : 0))
        << size;
    EXPECT_EQ(Viewed(size, 40), "") << size;
  }
}

TEST_F(MappedWindowTest, ViewHeldWhileItsFileIsCutReadsLineEndsRaisesNoSignalAndIsToldOnce) {
  const std::string file = Pattern(3 * 4096);
  Open(file);
  Bytes view;
  ASSERT_TRUE(window_.View(fd_, 0, file.size(), SizeNow(), view));
  ASSERT_EQ(view.size(), file.size());
  EXPECT_FALSE(window_.LostWhileHeld(fd_));
  std::filesystem::resize_file(path_, 0);
  // The pages are gone: a read of them faults, and the guard puts pages of line ends in their place.
  for (const std::uint8_t byte : view) ASSERT_EQ(byte, '\r');
  EXPECT_FALSE(window_.LostWhileHeld(fd_ + 1));
  EXPECT_TRUE(window_.LostWhileHeld(fd_));
  EXPECT_FALSE(window_.LostWhileHeld(fd_));
  // And the next view knows the file is empty.
  EXPECT_EQ(Viewed(0, 40), "");
}

TEST_F(MappedWindowTest, CutThatLeavesTheHeldViewWholeIsNoLossAndEndsTheNextView) {
  const std::string file = Pattern(5 * 4096);
  Open(file);
  ASSERT_EQ(Viewed(0, 10), file.substr(0, 10));
  // Cut past the bytes held: nothing of them was lost, and the next view ends where the file now does.
  std::filesystem::resize_file(path_, 2 * 4096 + 100);
  EXPECT_EQ(Viewed(4000, 4 * 4096), file.substr(4000, 2 * 4096 + 100 - 4000));
  EXPECT_FALSE(window_.LostWhileHeld(fd_));
}

TEST_F(MappedWindowTest, FileCutAfterItsSizeWasToldIsMetByTheTouchBeforeAnythingIsShown) {
  const std::string file = Pattern(5 * 4096);
  Open(file);
  ASSERT_EQ(Viewed(0, 10), file.substr(0, 10));
  const std::uint64_t told = SizeNow();
  std::filesystem::resize_file(path_, 2 * 4096 + 100);
  // The pages past the cut fault at the touch, and the second look at the size ends the view at the cut.
  Bytes view;
  ASSERT_TRUE(window_.View(fd_, 4000, 4 * 4096, told, view));
  EXPECT_EQ(std::string(view.begin(), view.end()), file.substr(4000, 2 * 4096 + 100 - 4000));
  EXPECT_FALSE(window_.LostWhileHeld(fd_));
}

// AddressSanitizer takes SIGBUS for a report of its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLOVAR_SIGBUS_IS_THE_SANITIZERS 1
#endif
#endif

TEST_F(MappedWindowTest, FaultOutsideTheWindowIsNoConcernOfTheGuard) {
#ifdef SLOVAR_SIGBUS_IS_THE_SANITIZERS
  GTEST_SKIP() << "the sanitizer reports SIGBUS as its own";
#endif
  Open(Pattern(4096));
  ASSERT_EQ(Viewed(0, 10).size(), 10u);
  // A page of another mapping of the file, cut away: the guard leaves the fault to what came before it, which
  // ends the process as SIGBUS does.
  EXPECT_EXIT(
      {
        const int other = open(path_.c_str(), O_RDONLY);
        auto* bytes = static_cast<volatile std::uint8_t*>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, other, 0));
        ftruncate(open(path_.c_str(), O_RDWR), 0);
        (void)bytes[100];
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGBUS), "");
}

}  // namespace
}  // namespace slovar::posix
