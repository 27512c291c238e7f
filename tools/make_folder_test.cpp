/*
 * Calls MakeFolder on paths in a scratch folder, first where it must succeed and then where some
 * part blocks the way, and there compares the whole message.
 */
#include "tools/make_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

TEST(MakeFolderTest, MakesTheMissingFoldersAndAcceptsThoseThere) {
  ScratchFolder folder;
  fs::create_directory(folder / "there");
  fs::create_directory_symlink(folder / "there", folder / "link to there");
  // The first name needs three folders made in turn, the one through the link relies on stat
  // following it, and the last ends in an empty name that is skipped.
  for (const std::string name : {"new/below/deeper", "there", "there/new", "link to there/new too", "trailing/"}) {
    MakeFolder(folder / name);
    EXPECT_TRUE(fs::is_directory(folder / name)) << name;
  }
  EXPECT_TRUE(fs::is_symlink(folder / "link to there"));
}

TEST(MakeFolderTest, NamesThePartThatStandsInTheWayAndWhy) {
  ScratchFolder folder;
  const std::string base = folder.path().string() + "/";
  WriteFileBytes(folder / "plain", "data");
  fs::create_symlink("nowhere", folder / "dangling");
  // A link to itself makes stat fail with ELOOP, not ENOENT, so the system's own reason is
  // reported.
  fs::create_symlink("loop", folder / "loop");
  struct Case {
    std::string dir;
    std::string reason;  // after "cannot create the folder DIR: ", with the folder's path left out
  };
  const Case cases[] = {
      {"plain", "plain is not a folder"},
      {"plain/below", "plain is not a folder"},
      {"dangling", "dangling is a symbolic link to 'nowhere', which does not exist"},
      {"dangling/below", "dangling is a symbolic link to 'nowhere', which does not exist"},
      {"loop/below", "loop: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WhatIsThrownBy([&] { MakeFolder(base + c.dir); }),
              "cannot create the folder " + base + c.dir + ": " + base + c.reason);
  }
  // The failed calls must neither create the target of the dangling link nor change the plain
  // file.
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  EXPECT_EQ(FileBytes(folder / "plain"), "data");
}

}  // namespace
}  // namespace slovar::tool
