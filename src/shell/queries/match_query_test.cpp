/*
 * Runs QueryMatches over small dictionaries built from word lists and compares the printed text or
 * the message thrown. One test covers headings, order and a malformed pattern, the other the
 * longest pattern taken. Both get an error as text through WhatIsThrownBy, so it can be compared
 * like any output.
 */
#include "src/shell/queries/match_query.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/platform/charset.h"
#include "src/shell/queries/word_source.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

TEST(MatchQueryTest, GivesTheWordsOfEachPatternAndRefusesOneThatIsNone) {
  QueriedDictionary listed(WordsOf({"рост", "сорт", "трос", "ворот", "переворот", "тросик"}));
  std::ostringstream out;
  EXPECT_TRUE(QueryMatches({{}, {"?ос?", "*ор*т"}}, listed.folder(), Charset::Utf8(), out));
  EXPECT_EQ(out.str(), "?ос?:\nрост\n*ор*т:\nсорт\nворот\nпереворот\n");
  // The first pattern is good and would print рост, so the empty output shows that the second was
  // checked before the first walk.
  std::ostringstream none;
  EXPECT_EQ(WhatIsThrownBy([&] {
              QueryMatches({{}, {"?ос?", "т[ро"}}, listed.folder(), Charset::Utf8(), none);
            }),
            "pattern 'т[ро': a '[' without its ']'");
  EXPECT_EQ(none.str(), "");
}

// A pattern is taken whole up to the length of a line typed in the game, and refused beyond it.
TEST(MatchQueryTest, TakesAPatternOfALineWholeAndRefusesALongerOne) {
  QueriedDictionary listed(WordsOf({"рост", "сорт", "ворот", "колос"}));
  struct Case {
    std::string pattern;
    std::string outcome;
  };
  // 122 characters: four more, as in '[ст]' or '***т', make 126, which is taken; five more make
  // 127, which is refused.
  const std::string runs(122, '*');
  const Case cases[] = {
      {runs + "[ст]", "рост\nсорт\nворот\nколос\n"},
      {runs + "***т", "рост\nсорт\nворот\n"},
      {runs + "****т", "pattern '" + runs + "****т': more than 126 characters"},
      {runs + "***[ст]", "pattern '" + runs + "***[ст]': more than 126 characters"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    const std::string thrown = WhatIsThrownBy([&] {
      QueryMatches({{}, {c.pattern}}, listed.folder(), Charset::Utf8(), out);
    });
    EXPECT_EQ(thrown == "nothing thrown" ? out.str() : thrown, c.outcome) << c.pattern.size();
  }
}

}  // namespace
}  // namespace slovar
