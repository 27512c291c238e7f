#include "src/challenge/words_to_find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar::challenge {
namespace {

// slovar.4 holds a word of three letters too: the files may hold shorter words than their number.
class WordsToFindTest : public ::testing::Test {
 protected:
  WordsToFindTest() {
    PutDictionary(files_,
                  {{4, {ToCp866("вето"), ToCp866("рот"), ToCp866("мама"), ToCp866("перо")}},
                   {5, {ToCp866("ворот")}},
                   {9, {ToCp866("переворот")}}},
                  "dict");
  }

  MemoryFileSystem files_;
};

TEST_F(WordsToFindTest, AreTheWordsOfFourLettersOrMoreThatTheBaseWordSpellsInTheWalksOrder) {
  DictionaryFolder folder(files_, "dict");
  EXPECT_EQ(WordsToFind(folder, AsDictWord(ToCp866("переворот"))),
            (std::vector<Cp866>{ToCp866("вето"), ToCp866("перо"), ToCp866("ворот"), ToCp866("переворот")}));
  EXPECT_EQ(WordsToFind(folder, AsDictWord(ToCp866("ворот"))), std::vector<Cp866>{ToCp866("ворот")});
}

TEST_F(WordsToFindTest, ARecordIsReadOnItsOwnAndOnePastTheEndNamesItsFile) {
  DictionaryFolder folder(files_, "dict");
  EXPECT_EQ(RecordWordOf(folder, 4, 3), ToCp866("мама"));
  EXPECT_EQ(RecordWordOf(folder, 9, 1), ToCp866("переворот"));
  // The file is closed again: the next walk opens it afresh.
  EXPECT_EQ(files_.open_count(), 0u);
  EXPECT_EQ(WhatIsThrownBy([&] { RecordWordOf(folder, 5, 2); }), "dict/slovar.5: shorter than its count in slovar.nnn");
}

TEST_F(WordsToFindTest, ABaseWordIsCutAfterTwentyOneLetters) {
  const DictWord word = AsDictWord(std::string(25, 'a'));
  EXPECT_EQ(word.length, 21);
}

}  // namespace
}  // namespace slovar::challenge
