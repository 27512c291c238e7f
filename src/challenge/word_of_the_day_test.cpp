#include "src/challenge/word_of_the_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "src/challenge/words_to_find.h"
#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/dictionary_writer.h"
#include "src/platform/cp866_letters.h"
#include "src/platform/memory/memory_platform.h"
#include "src/platform/posix/charset_converter.h"
#include "src/platform/posix/folders.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar::challenge {
namespace {

TEST(WordOfTheDayTest, OnlyRealDaysWrittenInFull) {
  for (const char* day : {"2026-12-21", "2024-02-29", "2000-01-01"}) EXPECT_EQ(ParsedDate(day), day);
  for (const char* day : {"2026-13-01", "2025-02-29", "2026-12-32", "2026-12-1", "26-12-21", "2026/12/21",
                          "2026-12-21x", "", "abcd-ef-gh"}) {
    EXPECT_EQ(ParsedDate(day), std::nullopt) << day;
  }
}

TEST(WordOfTheDayTest, DaysAreCountedFrom1970) {
  EXPECT_EQ(DayNumber("1970-01-01"), 0);
  EXPECT_EQ(DayNumber("2027-01-03"), 20821);
  EXPECT_EQ(DateAfter("2026-12-31", 1), "2027-01-01");
  EXPECT_EQ(DateAfter("2024-03-01", -1), "2024-02-29");
}

// The bundled list of nouns, its words of the day made as build --days makes them.
class BundledNounsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    posix::PosixDisk disk;
    posix::IconvConverters converters;
    const WordLists lists = ReadWordLists({disk, converters}, "UTF-8", false, {SLOVAR_SOURCE_DIR "/data/nouns.txt"},
                                          [](const std::string&) {});
    words_ = lists.words;
    HoldAsFiles(words_, files_);
    std::size_t days = 0;
    files_.Put(kDayListFileName, DayListOf(words_, words_, DayListText, days));
    days_ = days;
  }

  DictionaryWords words_;
  HeldFiles files_;
  std::size_t days_ = 0;
};

TEST_F(BundledNounsTest, EachWordOfTheDayIsACommonWordOf8To14LettersHolding30To400Words) {
  DictionaryFolder folder(files_, "");
  const std::vector<Cp866> days = DayList(folder);
  ASSERT_EQ(days.size(), days_);
  ASSERT_GE(days.size(), 100u);
  for (const Cp866& word : days) {
    EXPECT_GE(word.size(), kDayWordShortest);
    EXPECT_LE(word.size(), kDayWordLongest);
    const std::size_t to_find = WordsToFind(folder, DictWordOf(word)).size();
    EXPECT_GE(to_find, kDayWordFewestWords);
    EXPECT_LE(to_find, kDayWordMostWords);
  }
  // In an order of their own, not the dictionary's.
  EXPECT_FALSE(std::is_sorted(days.begin(), days.end(), cp866::AlphabeticallyBefore));
}

// The days take the words in turn: none comes again before every other has come.
TEST_F(BundledNounsTest, NoWordOfTheDayComesAgainBeforeEveryOtherHasCome) {
  DictionaryFolder folder(files_, "");
  std::set<Cp866> seen;
  std::string date = "2027-01-03";
  for (std::size_t day = 0; day < days_; ++day, date = DateAfter(date, 1)) {
    const std::optional<ChosenWord> chosen = WordOfTheDay(folder, date);
    ASSERT_TRUE(chosen) << date;
    EXPECT_TRUE(seen.insert(chosen->word).second) << date;
    if (day == 0) {
      EXPECT_EQ(chosen->words_to_find, WordsToFind(folder, DictWordOf(chosen->word)));
    }
  }
  EXPECT_EQ(WordOfTheDay(folder, date)->word, WordOfTheDay(folder, "2027-01-03")->word);
}

TEST(WordOfTheDayTest, ADictionaryWithoutWordsOfTheDayHasNone) {
  MemoryFileSystem files;
  PutDictionary(files, {{8, {ToCp866("переворот")}}});
  DictionaryFolder folder(files, "");
  EXPECT_EQ(WordOfTheDay(folder, "2027-01-03"), std::nullopt);
}

// Only what the dictionary holds, of 8 to 14 letters: a common word it lacks is none.
TEST(WordOfTheDayTest, TheWordsOfTheDayAreWordsOfTheDictionary) {
  const DictionaryWords words = WordsOf({"переворот", "вето", "пере"});
  std::size_t days = 99;
  EXPECT_EQ(DayListOf(words, WordsOf({"переворот", "электростанция"}), DayListText, days), "");
  EXPECT_EQ(days, 0u);
}

// `count` words of four different letters of а..ж, made up.
std::vector<std::string> FourLetterWords(std::size_t count) {
  const std::string letters = ToCp866("абвгдеж");
  std::vector<std::string> made;
  for (const char a : letters) {
    for (const char b : letters) {
      for (const char c : letters) {
        for (const char d : letters) {
          if (made.size() == count) return made;
          if (a != b && a != c && a != d && b != c && b != d && c != d) made.push_back({a, b, c, d});
        }
      }
    }
  }
  return made;
}

// A word of the day has 8 to 14 letters and 30 to 400 words to find, both bounds taken. Each base word of
// the table spells the made-up words (the first one those of а..е), and none of 8 or 14 letters spells
// another base word.
TEST(WordOfTheDayTest, TakesBothBoundsOfItsLengthAndOfItsWordsToFind) {
  const std::vector<const char*> bases = {"абвгдер", "абвгдежп", "абвгдежзийклмн", "абвгдежзийклмно"};
  struct Case {
    std::size_t to_find;
    std::size_t days;  // the bases of 8 and 14 letters, or none
  };
  for (const Case c : {Case{29, 0}, Case{30, 2}, Case{400, 2}, Case{401, 0}}) {
    DictionaryWords words;
    DictionaryWords common;
    for (const std::string& word : FourLetterWords(c.to_find)) words.Add(word);
    for (const char* base : bases) {
      words.Add(ToCp866(base));
      common.Add(ToCp866(base));
    }
    words.SortAndDropDuplicates();
    common.SortAndDropDuplicates();
    std::size_t days = 0;
    const std::string text = DayListOf(words, common, DayListText, days);
    EXPECT_EQ(days, c.days) << c.to_find;
    if (c.days == 0) continue;
    EXPECT_NE(text.find(ToCp866("абвгдежп") + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(ToCp866("абвгдежзийклмн") + "\r\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace slovar::challenge
