/*
 * Checks the order of the dictionary's file names and that the temporary names cannot clash with
 * them or with one another.
 */
#include "tools/dictionary_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace slovar::tool {
namespace {

TEST(DictionaryFilesTest, NamesTheRecordFilesByLengthThenTheIndex) {
  const auto names = DictionaryFileNames();
  EXPECT_EQ(names.front(), "slovar.4");
  EXPECT_EQ(names[5], "slovar.9");
  EXPECT_EQ(names[6], "slovar.10");
  EXPECT_EQ(names[17], "slovar.21");
  EXPECT_EQ(names.back(), "slovar.nnn");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u);
}

TEST(DictionaryFilesTest, GivesEachFileATemporaryNameOfItsOwnThatNoDictionaryFileHas) {
  std::set<std::string> all;
  for (const std::string& name : DictionaryFileNames()) {
    all.insert(name);
    all.insert(TemporaryName(name));
  }
  // 19 names and 19 temporary ones; a set drops duplicates, so any clash would make it smaller.
  EXPECT_EQ(all.size(), 38u);
  EXPECT_EQ(TemporaryName("slovar.nnn"), "slovar.nnn.tmp");
}

}  // namespace
}  // namespace slovar::tool
