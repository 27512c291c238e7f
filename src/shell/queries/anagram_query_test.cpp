/*
 * Runs the anagram query over small dictionaries: first the lines, the count and a refused
 * character, then the limit on the phrase's letters from both sides.
 */
#include "src/shell/queries/anagram_query.h"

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

TEST(AnagramQueryTest, UsesEveryLetterOfThePhraseOnce) {
  QueriedDictionary listed(WordsOf({"вето", "рост", "сорт", "трос", "торс", "коты", "отвесы"}));
  AnagramQuery query;
  query.phrase = {"сорт-", "вето"};
  std::ostringstream out;
  EXPECT_TRUE(QueryAnagrams(query, listed.folder(), Charset::Utf8(), out));
  EXPECT_EQ(out.str(), "вето рост\nвето сорт\nвето торс\nвето трос\n");
  // The same query again, now giving the number of the four lines above instead of the lines.
  query.count = true;
  std::ostringstream counted;
  QueryAnagrams(query, listed.folder(), Charset::Utf8(), counted);
  EXPECT_EQ(counted.str(), "4\n");
  query.phrase = {"вето!"};
  EXPECT_EQ(WhatIsThrownBy([&] { QueryAnagrams(query, listed.folder(), Charset::Utf8(), counted); }),
            "the phrase 'вето!' holds a character that is no Russian letter, blank or hyphen");
}

// The letters of a phrase are taken whole, blanks and all, and a phrase of too many refused, not cut.
TEST(AnagramQueryTest, TakesAPhraseWholeAndRefusesOneOfTooManyLetters) {
  QueriedDictionary listed(WordsOf({"рост", "сорт"}));
  AnagramQuery query;
  std::string spaced;
  // Six characters a round, four of them letters: only the letters count towards the limit.
  for (int k = 0; k < 40; ++k) spaced += "  рост";
  query.phrase = {spaced};
  query.count = true;
  std::ostringstream out;
  // 160 letters, 240 characters.
  EXPECT_EQ(WhatIsThrownBy([&] { QueryAnagrams(query, listed.folder(), Charset::Utf8(), out); }),
            "the phrase holds more than 127 letters");
  // Together the parts hold р, о, с and т twice each, with a word's letters split between them.
  // The three sets are "рост рост", "рост сорт" and "сорт сорт", so a word may repeat.
  query.phrase = {"рос", std::string(80, ' ') + "тсорт"};
  EXPECT_TRUE(QueryAnagrams(query, listed.folder(), Charset::Utf8(), out));
  // Nothing stands before the 3, so the refused phrase above wrote no output.
  EXPECT_EQ(out.str(), "3\n");
  std::string most;
  for (int k = 0; k < 127; ++k) most += "р";
  query.phrase = {most};
  // 127 letters are accepted; the result is false only because no listed word is made of р alone.
  EXPECT_FALSE(QueryAnagrams(query, listed.folder(), Charset::Utf8(), out));
  // One letter more, 128, is refused.
  query.phrase = {most + "р"};
  EXPECT_EQ(WhatIsThrownBy([&] { QueryAnagrams(query, listed.folder(), Charset::Utf8(), out); }),
            "the phrase holds more than 127 letters");
}

}  // namespace
}  // namespace slovar
