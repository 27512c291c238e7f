#include "src/challenge/word_of_the_day.h"

#include <gtest/gtest.h>

#include <set>

#include "src/challenge/words_to_find.h"
#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/dictionary_writer.h"
#include "src/platform/posix/charset_converter.h"
#include "src/platform/posix/folders.h"

namespace slovar::challenge {
namespace {

WordCountTable Counts(std::initializer_list<std::pair<int, int>> entries) {
  WordCountTable counts{};
  for (const auto& [n, count] : entries) counts[n] = count;
  return counts;
}

TEST(WordOfTheDayTest, OnlyRealDaysWrittenInFull) {
  for (const char* day : {"2026-12-21", "2024-02-29", "2000-01-01"}) EXPECT_EQ(ParsedDate(day), day);
  for (const char* day : {"2026-13-01", "2025-02-29", "2026-12-32", "2026-12-1", "26-12-21", "2026/12/21",
                          "2026-12-21x", "", "abcd-ef-gh"}) {
    EXPECT_EQ(ParsedDate(day), std::nullopt) << day;
  }
}

TEST(WordOfTheDayTest, ACandidateIsARecordOf8To14LettersFixedByTheDateAndTheDictionary) {
  const WordCountTable counts = Counts({{4, 100}, {8, 3}, {11, 50}, {14, 7}, {15, 1000}});
  std::set<std::pair<int, int>> places;
  for (int day = 1; day <= 28; ++day) {
    const std::string date = "2027-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::optional<RecordPlace> place = DayCandidate(date, counts, attempt);
      ASSERT_TRUE(place);
      EXPECT_TRUE(place->n == 8 || place->n == 11 || place->n == 14) << int{place->n};
      EXPECT_GE(place->k, 1);
      EXPECT_LE(place->k, counts[place->n]);
      const std::optional<RecordPlace> again = DayCandidate(date, counts, attempt);
      EXPECT_EQ(again->n, place->n);
      EXPECT_EQ(again->k, place->k);
      places.emplace(place->n, place->k);
    }
  }
  // 84 draws from 60 records: most of them are hit.
  EXPECT_GT(places.size(), 35u);
}

TEST(WordOfTheDayTest, AnotherDictionaryGivesOtherCandidates) {
  const WordCountTable one = Counts({{9, 100000}});
  const WordCountTable other = Counts({{9, 100000}, {20, 1}});
  int same = 0;
  for (int attempt = 0; attempt < 20; ++attempt)
    same += DayCandidate("2026-12-21", one, attempt)->k == DayCandidate("2026-12-21", other, attempt)->k;
  EXPECT_LT(same, 2);
  EXPECT_NE(DictionaryMark(one), DictionaryMark(other));
}

TEST(WordOfTheDayTest, NoCandidateWithoutWordsOf8To14Letters) {
  EXPECT_EQ(DayCandidate("2026-12-21", Counts({{4, 10}, {7, 10}, {15, 10}, {8, -5}}), 0), std::nullopt);
}

// The bundled sample list, held as the files of its dictionary.
class SampleDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    posix::PosixDisk disk;
    posix::IconvConverters converters;
    const WordLists lists = ReadWordLists({disk, converters}, "UTF-8", false, {SLOVAR_SOURCE_DIR "/data/words.txt"},
                                          [](const std::string&) {});
    HoldAsFiles(lists.words, files_);
  }

  HeldFiles files_;
};

TEST_F(SampleDictionaryTest, TheWordOfTheDayHas30To400WordsAndIsTheSameForTheSameDay) {
  DictionaryFolder folder(files_, "");
  std::set<Cp866> words_of_days;
  for (const char* date : {"2026-12-21", "2026-12-22", "2026-12-23", "2026-12-24"}) {
    const std::optional<ChosenWord> chosen = WordOfTheDay(folder, date);
    ASSERT_TRUE(chosen) << date;
    EXPECT_GE(chosen->word.size(), kDayWordShortest);
    EXPECT_LE(chosen->word.size(), kDayWordLongest);
    EXPECT_GE(chosen->words_to_find.size(), kDayWordFewestWords);
    EXPECT_LE(chosen->words_to_find.size(), kDayWordMostWords);
    EXPECT_EQ(chosen->words_to_find, WordsToFind(folder, AsDictWord(chosen->word)));
    DictionaryFolder read_again(files_, "");
    const std::optional<ChosenWord> again = WordOfTheDay(read_again, date);
    EXPECT_EQ(again->word, chosen->word);
    words_of_days.insert(chosen->word);
  }
  EXPECT_GE(words_of_days.size(), 3u);
}

}  // namespace
}  // namespace slovar::challenge
