/*
 * Runs the anagram query over a small dictionary built for the test and compares its lines, its
 * count and its refusal of a bad phrase.
 */
#include "src/queries/anagram_query.h"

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
  // Words are stored in CP866, so the UTF-8 literals are converted before they are added and
  // sorted.
  DictionaryWords words;
  for (const char* word : utf8) words.Add(ToCp866(word));
  words.SortAndDropDuplicates();
  return QueriedDictionary(words);
}

// The phrase has eight letters, its hyphen ignored. "вето" leaves с, о, р, т, which four listed
// words spell; "коты" and "отвесы" need an ы that the phrase lacks.
TEST(AnagramQueryTest, UsesEveryLetterOfThePhraseOnce) {
  QueriedDictionary listed = Listed({"вето", "рост", "сорт", "трос", "торс", "коты", "отвесы"});
  AnagramQuery query;
  query.phrase = {"сорт-", "вето"};
  std::ostringstream out;
  EXPECT_TRUE(QueryAnagrams(query, listed.folder(), Charset::Utf8(), out));
  EXPECT_EQ(out.str(), "вето рост\nвето сорт\nвето торс\nвето трос\n");
  query.count = true;
  std::ostringstream counted;
  QueryAnagrams(query, listed.folder(), Charset::Utf8(), counted);
  EXPECT_EQ(counted.str(), "4\n");
  query.phrase = {"вето!"};
  EXPECT_EQ(WhatIsThrownBy([&] { QueryAnagrams(query, listed.folder(), Charset::Utf8(), counted); }),
            "the phrase 'вето!' holds a character that is no Russian letter, blank or hyphen");
}

}  // namespace
}  // namespace slovar
