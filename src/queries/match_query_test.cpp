#include "src/queries/match_query.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/platform/charset.h"
#include "src/queries/word_source.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

// A list of words, each in the file of its length.
QueriedDictionary Listed(const std::vector<const char*>& utf8) {
  DictionaryWords words;
  for (const char* word : utf8) words.Add(ToCp866(word));
  words.SortAndDropDuplicates();
  return QueriedDictionary(words);
}

TEST(MatchQueryTest, GivesTheWordsOfEachPatternAndRefusesOneThatIsNone) {
  QueriedDictionary listed = Listed({"рост", "сорт", "трос", "ворот", "переворот", "тросик"});
  std::ostringstream out;
  EXPECT_TRUE(QueryMatches({{}, {"?ос?", "*ор*т"}}, listed.folder(), Charset::Utf8(), out));
  EXPECT_EQ(out.str(), "?ос?:\nрост\n*ор*т:\nсорт\nворот\nпереворот\n");
  std::ostringstream none;
  EXPECT_EQ(WhatIsThrownBy([&] {
              QueryMatches({{}, {"?ос?", "т[ро"}}, listed.folder(), Charset::Utf8(), none);
            }),
            "pattern 'т[ро': a '[' without its ']'");
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace slovar
