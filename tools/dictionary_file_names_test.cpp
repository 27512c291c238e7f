/*
 * Pins the order of the dictionary's file names and the rule that tells a staging folder from its
 * neighbours.
 */
#include "tools/dictionary_file_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace slovar::tool {
namespace {

TEST(DictionaryFilesTest, NamesTheRecordFilesByLengthThenTheIndex) {
  const auto names = DictionaryFileNames();
  EXPECT_EQ(names.front(), "slovar.4");
  // The order is by number, not by text: length 9 is at 9 - 4 = 5, ahead of length 10.
  EXPECT_EQ(names[5], "slovar.9");
  EXPECT_EQ(names[6], "slovar.10");
  EXPECT_EQ(names[17], "slovar.21");
  EXPECT_EQ(names.back(), "slovar.nnn");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u);
}

TEST(DictionaryFilesTest, TellsAStagingFolderByItsName) {
  for (const char* name : {".slovar-build-a1B2c3", ".slovar-build-XXXXXX"}) EXPECT_TRUE(IsStagingFolderName(name));
  // Near misses: three and seven characters after the prefix instead of six, and a last name of
  // the right size with one wrong letter in the prefix.
  for (const char* name : {".slovar-build.lock", ".slovar-build-", ".slovar-build-abc", ".slovar-build-abcdefg",
                           "slovar-build-abcdef", "slovar.nnn", ".slovar-built-abcdef"}) {
    EXPECT_FALSE(IsStagingFolderName(name)) << name;
  }
}

}  // namespace
}  // namespace slovar::tool
