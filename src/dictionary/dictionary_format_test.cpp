/*
 * Checks the order and spelling of the names that DictionaryFileNames gives.
 */
#include "src/dictionary/dictionary_format.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace slovar {
namespace {

TEST(DictionaryFormatTest, NamesTheRecordFilesByLengthThenTheIndex) {
  std::set<std::string> names;
  for (const FileName& name : DictionaryFileNames()) names.insert(name.data());
  EXPECT_EQ(std::string(DictionaryFileNames().front().data()), "slovar.4");
  // Entry i is for length i + 4, so 5 and 6 straddle the step to two digits.
  EXPECT_EQ(std::string(DictionaryFileNames()[5].data()), "slovar.9");
  EXPECT_EQ(std::string(DictionaryFileNames()[6].data()), "slovar.10");
  EXPECT_EQ(std::string(DictionaryFileNames()[17].data()), "slovar.21");
  EXPECT_EQ(std::string(DictionaryFileNames().back().data()), "slovar.nnn");
  // The set drops repeats, so 19 proves 18 record files and the index distinct.
  EXPECT_EQ(names.size(), 19u);
}

}  // namespace
}  // namespace slovar
