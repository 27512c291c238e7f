#include "src/dictbuild/dictionary_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slovar {
namespace {

using Words = std::vector<std::string>;

// CP866 words: ежик, ёжик, жаба, ёлка, елка, абвг; and of five letters: ягода, аорта.
constexpr char kYezhik[] = "\xA5\xA6\xA8\xAA";
constexpr char kYozhik[] = "\xF1\xA6\xA8\xAA";
constexpr char kZhaba[] = "\xA6\xA0\xA1\xA0";
constexpr char kYolka[] = "\xF1\xAB\xAA\xA0";
constexpr char kYelka[] = "\xA5\xAB\xAA\xA0";
constexpr char kAbvg[] = "\xA0\xA1\xA2\xA3";
constexpr char kYagoda[] = "\xEF\xA3\xAE\xA4\xA0";
constexpr char kAorta[] = "\xA0\xAE\xE0\xE2\xA0";

TEST(DictionaryWordsTest, SortsEachLengthAlphabeticallyWithYoAfterYe) {
  DictionaryWords words;
  for (const char* word : {kZhaba, kYagoda, kYozhik, kYolka, kAorta, kYezhik, kYelka, kAbvg}) words.Add(word);
  EXPECT_EQ(words.SortAndDropDuplicates(), 0u);
  EXPECT_EQ(words.OfLength(4), (Words{kAbvg, kYezhik, kYelka, kYozhik, kYolka, kZhaba}));
  EXPECT_EQ(words.OfLength(5), (Words{kAorta, kYagoda}));
  EXPECT_TRUE(words.OfLength(6).empty());
  EXPECT_EQ(words.Total(), 8u);
}

TEST(DictionaryWordsTest, DropsRepeatedWordsWhereverTheyStood) {
  DictionaryWords words;
  for (const char* word : {kZhaba, kAbvg, kZhaba, kAorta, kAbvg, kZhaba, kYozhik, kAorta}) words.Add(word);
  EXPECT_EQ(words.SortAndDropDuplicates(), 4u);
  EXPECT_EQ(words.OfLength(4), (Words{kAbvg, kYozhik, kZhaba}));
  EXPECT_EQ(words.OfLength(5), (Words{kAorta}));
  EXPECT_EQ(words.Total(), 4u);
}

TEST(DictionaryWordsTest, KeepsTheLongestWordsInTheirOwnLength) {
  DictionaryWords words;
  const std::string longest(kLastLengthIndex, '\xA0');
  words.Add(longest);
  words.SortAndDropDuplicates();
  EXPECT_EQ(words.OfLength(kLastLengthIndex), (Words{longest}));
  EXPECT_EQ(words.Total(), 1u);
}

}  // namespace
}  // namespace slovar
