/*
 * Checks how staging folders are told from their neighbours, first by name alone and then in a
 * folder held in memory.
 */
#include "src/dictbuild/build_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/platform/memory/memory_disk.h"

namespace slovar {
namespace {

TEST(BuildFilesTest, TellsAStagingFolderByItsName) {
  for (const char* name : {".slovar-build-a1B2c3", ".slovar-build-XXXXXX"}) EXPECT_TRUE(IsStagingFolderName(name));
  // The prefix has 14 characters, so a staging name has 20. ".slovar-built-abcdef" has 20 as well
  // and fails only on the prefix, while ".slovar-build-abcdefg" has the prefix and fails only on
  // its length.
  for (const char* name : {".slovar-build.lock", ".slovar-build-", ".slovar-build-abc", ".slovar-build-abcdefg",
                           "slovar-build-abcdef", "slovar.nnn", ".slovar-built-abcdef"}) {
    EXPECT_FALSE(IsStagingFolderName(name)) << name;
  }
}

TEST(BuildFilesTest, FindsTheStagingFoldersOfAFolderSorted) {
  MemoryDisk disk;
  for (const char* name :
       {"slovar.4", ".slovar-build-zzzzzz/slovar.4", ".slovar-build.lock", ".slovar-build-aaaaaa/x"}) {
    disk.PutFile(std::string("/dict/") + name, "");
  }
  EXPECT_EQ(StagingFoldersIn(*disk.OpenFolder("/dict")),
            (std::vector<std::string>{".slovar-build-aaaaaa", ".slovar-build-zzzzzz"}));
}

}  // namespace
}  // namespace slovar
