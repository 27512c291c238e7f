/*
 * Checks files held in memory through the calls a reader makes: open by name, read or view by
 * handle, close. Each call is judged by its error number, 0 for success, and by the bytes it hands
 * back. The cases centre on the end of a file and on handles already closed.
 */
#include "src/platform/held_files.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace slovar {
namespace {

std::string Text(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

TEST(HeldFiles, ShowsWhatWasPutByNameInEitherMode) {
  HeldFiles files;
  files.Put("slovar.4", "0123456789");
  FileHandle handle = kNoFile;
  EXPECT_EQ(files.Open("slovar.5", OpenMode::kReadOnly, handle), kErrorFileNotFound);
  for (const OpenMode mode : {OpenMode::kReadOnly, OpenMode::kReadWrite}) {
    ASSERT_EQ(files.Open("slovar.4", mode, handle), 0);
    std::array<std::uint8_t, 4> into{};
    // Starts at a value no read here can give, so the check below proves that ReadAt set it.
    std::size_t got = 99;
    // Four bytes are asked for at offset 8 of ten: a short read succeeds and reports two.
    EXPECT_EQ(files.ReadAt(handle, 8, into, got), 0);
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(std::string(into.begin(), into.begin() + 2), "89");
    Bytes view;
    EXPECT_EQ(files.View(handle, 3, 5, view), 0);
    EXPECT_EQ(Text(view), "34567");
    // Never past the end.
    EXPECT_EQ(files.View(handle, 7, 100, view), 0);
    EXPECT_EQ(Text(view), "789");
    // An offset equal to the size is still a success, with nothing to show.
    EXPECT_EQ(files.View(handle, 10, 5, view), 0);
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(files.Close(handle), 0);
  }
}

TEST(HeldFiles, AHandleThatIsNotOpenIsFileNotOpen) {
  HeldFiles files;
  files.Put("slovar.4", "abc");
  FileHandle first = kNoFile;
  FileHandle second = kNoFile;
  ASSERT_EQ(files.Open("slovar.4", OpenMode::kReadOnly, first), 0);
  ASSERT_EQ(files.Open("slovar.4", OpenMode::kReadOnly, second), 0);
  EXPECT_NE(first, second);
  ASSERT_EQ(files.Close(first), 0);
  std::array<std::uint8_t, 2> into{};
  std::size_t got = 0;
  Bytes view;
  EXPECT_EQ(files.Close(first), kErrorFileNotOpen);
  EXPECT_EQ(files.ReadAt(first, 0, into, got), kErrorFileNotOpen);
  EXPECT_EQ(files.View(first, 0, 2, view), kErrorFileNotOpen);
  EXPECT_EQ(files.Close(kNoFile), kErrorFileNotOpen);
  // The other handle stays open.
  EXPECT_EQ(files.View(second, 1, 2, view), 0);
  EXPECT_EQ(Text(view), "bc");
  EXPECT_EQ(files.Close(second), 0);
}

}  // namespace
}  // namespace slovar
