/*
 * Runs wildcard patterns over a small dictionary and compares the words listed under each pattern,
 * then the refusal of a malformed one.
 */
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

TEST(MatchQueryTest, GivesTheWordsOfEachPatternAndRefusesOneThatIsNone) {
  QueriedDictionary listed(WordsOf({"рост", "сорт", "трос", "ворот", "переворот", "тросик"}));
  std::ostringstream out;
  // Each pattern heads its own words, the shorter first: "сорт", "ворот", "переворот".
  EXPECT_TRUE(QueryMatches({{}, {"?ос?", "*ор*т"}}, listed.folder(), Charset::Utf8(), out));
  EXPECT_EQ(out.str(), "?ос?:\nрост\n*ор*т:\nсорт\nворот\nпереворот\n");
  std::ostringstream none;
  EXPECT_EQ(WhatIsThrownBy([&] {
              QueryMatches({{}, {"?ос?", "т[ро"}}, listed.folder(), Charset::Utf8(), none);
            }),
            "pattern 'т[ро': a '[' without its ']'");
  // The first pattern is good, yet nothing was written: the bad second one is refused before any
  // output.
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace slovar
