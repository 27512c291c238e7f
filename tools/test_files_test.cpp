/*
 * Checks the helpers that other tests rely on: scratch folders, whole-file reads and writes,
 * folder listings, in-memory streams and the capture of exception messages.
 */
#include "tools/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

TEST(TestFilesTest, ScratchFolderStartsEmptyAndGoesWithEverythingInIt) {
  fs::path kept;
  {
    ScratchFolder folder;
    kept = folder.path();
    ASSERT_TRUE(fs::is_directory(kept));
    EXPECT_TRUE(fs::is_empty(kept));
    fs::create_directory(folder / "locked");
    WriteFileBytes(folder / "locked" / "file", "x");
    // Without write permission on the folder, an ordinary user cannot remove the file in it, so
    // the cleanup has to cope with that.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(TestFilesTest, WritesAndReadsBytesUnchanged) {
  ScratchFolder folder;
  // The length is given because the leading zero byte would otherwise end the string at once.
  const std::string bytes("\0\r\n\xFF\x1A", 5);
  WriteFileBytes(folder / "file", bytes);
  EXPECT_EQ(FileBytes(folder / "file"), bytes);
  // A missing file reads as empty, so this result alone does not tell the two apart.
  EXPECT_EQ(FileBytes(folder / "missing"), "");
}

TEST(TestFilesTest, ListsTheContentsOfAFolder) {
  ScratchFolder folder;
  WriteFileBytes(folder / "a", "1");
  WriteFileBytes(folder / "b", "");
  EXPECT_EQ(FolderContents(folder.path()), (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}));
}

TEST(TestFilesTest, HoldsTextInAStreamToRead) {
  const File stream = StreamHolding("abc");
  // The zeroed fourth byte ends the string: fread asks for 4 and gets 3.
  char bytes[4] = {};
  EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, stream.get()), 3u);
  EXPECT_STREQ(bytes, "abc");
}

TEST(TestFilesTest, TellsTheMessageOfAFailureOrThatThereWasNone) {
  EXPECT_EQ(WhatIsThrownBy([] { throw std::runtime_error("broken"); }), "broken");
  EXPECT_EQ(WhatIsThrownBy([] {}), "nothing thrown");
}

}  // namespace
}  // namespace slovar::tool
