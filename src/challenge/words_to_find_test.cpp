#include "src/challenge/words_to_find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar::challenge {
namespace {

// slovar.4 holds a word of three letters too: the files may hold shorter words than their number.
TEST(WordsToFindTest, AreTheWordsOfFourLettersOrMoreThatTheBaseWordSpellsInTheWalksOrder) {
  MemoryFileSystem files;
  PutDictionary(files,
                {{4, {ToCp866("вето"), ToCp866("рот"), ToCp866("мама"), ToCp866("перо")}},
                 {5, {ToCp866("ворот")}},
                 {9, {ToCp866("переворот"), ToCp866("отверстие")}}},
                "dict");
  DictionaryFolder folder(files, "dict");
  EXPECT_EQ(WordsToFind(folder, DictWordOf(ToCp866("переворот"))),
            (std::vector<Cp866>{ToCp866("вето"), ToCp866("перо"), ToCp866("ворот")}));
}

// е and ё are one letter: a base word of either spells the words of both, and a word the dictionary spells
// both ways is one, as it spells it with ё.
TEST(WordsToFindTest, TakeEAndYoAsOneLetter) {
  MemoryFileSystem files;
  PutDictionary(files, {{4, {ToCp866("елка"), ToCp866("ёлка"), ToCp866("ёжик")}}, {5, {ToCp866("осетр")}}}, "dict");
  DictionaryFolder folder(files, "dict");
  const std::vector<Cp866> expected = {ToCp866("ёлка"), ToCp866("осетр")};
  EXPECT_EQ(WordsToFind(folder, DictWordOf(ToCp866("сёкталор"))), expected);
  EXPECT_EQ(WordsToFind(folder, DictWordOf(ToCp866("секталор"))), expected);
}

TEST(WordsToFindTest, ABaseWordIsCutAfterTwentyOneLetters) {
  EXPECT_EQ(DictWordOf(std::string(25, 'a')).length, 21);
  EXPECT_EQ(DictWordOf("abc").length, 3);
}

}  // namespace
}  // namespace slovar::challenge
