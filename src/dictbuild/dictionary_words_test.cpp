#include "src/dictbuild/dictionary_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "src/platform/cp866_letters.h"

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

// ё and е are different letters here: a list's ёлка is not the dictionary's елка.
TEST(DictionaryWordsTest, HeldOfAListIsWhatBothHoldShortestFirst) {
  DictionaryWords dictionary;
  DictionaryWords list;
  for (const char* word : {kYagoda, kZhaba, kYelka, kAbvg, kAorta}) dictionary.Add(word);
  for (const char* word : {kAorta, kYolka, kZhaba, kYagoda, kAbvg, kYezhik}) list.Add(word);
  dictionary.SortAndDropDuplicates();
  list.SortAndDropDuplicates();
  EXPECT_EQ(dictionary.HeldOf(list), (Words{kAbvg, kZhaba, kAorta, kYagoda}));
  EXPECT_TRUE(dictionary.HeldOf(DictionaryWords()).empty());
}

TEST(DictionaryWordsTest, KeepsTheLongestWordsInTheirOwnLength) {
  DictionaryWords words;
  const std::string longest(kLastLengthIndex, '\xA0');
  words.Add(longest);
  words.SortAndDropDuplicates();
  EXPECT_EQ(words.OfLength(kLastLengthIndex), (Words{longest}));
  EXPECT_EQ(words.Total(), 1u);
}

// Repeats go as they come: the words held follow the different words, not the words added; and what is
// kept and dropped in the end is what one sort of them all keeps and drops.
TEST(DictionaryWordsTest, HoldsTheDifferentWordsNotTheRepeats) {
  DictionaryWords words;
  std::set<std::string> different;
  std::mt19937 random(31);
  const std::size_t kAdded = 1 << 20;
  std::size_t most_held = 0;
  for (std::size_t k = 0; k < kAdded; ++k) {
    // Mostly repeats of a few words, now and then a new one.
    std::string word = k % 64 == 0 ? std::to_string(k) : std::to_string(random() % 50);
    for (char& c : word) c = static_cast<char>(0xA0 + (c - '0'));
    word.insert(0, 4 - std::min<std::size_t>(word.size(), 4), '\xA0');
    different.insert(word);
    words.Add(word);
    most_held = std::max(most_held, words.OfLength(static_cast<std::uint8_t>(word.size())).size());
  }
  EXPECT_LE(most_held, std::max<std::size_t>(1 << 16, 2 * different.size()));
  EXPECT_EQ(words.SortAndDropDuplicates(), kAdded - different.size());
  Words expected(different.begin(), different.end());
  Words kept;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    EXPECT_TRUE(std::is_sorted(words.OfLength(n).begin(), words.OfLength(n).end(), cp866::AlphabeticallyBefore));
    kept.insert(kept.end(), words.OfLength(n).begin(), words.OfLength(n).end());
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, expected);
}

TEST(DictionaryWordsTest, OneWordRepeatedIsHeldAFewTimesAtMost) {
  DictionaryWords words;
  for (int k = 0; k < 1000000; ++k) words.Add(kAbvg);
  EXPECT_LE(words.OfLength(4).size(), std::size_t{1} << 16);
  EXPECT_EQ(words.SortAndDropDuplicates(), 999999u);
  EXPECT_EQ(words.OfLength(4), (Words{kAbvg}));
}

}  // namespace
}  // namespace slovar
