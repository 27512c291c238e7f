/*
 * Checks the sums over the days first on a map given directly, then the file that keeps them, on a
 * disk and a clock in memory. The file tests write through one object and read back through Load,
 * so the form of the text is tested both ways.
 */
#include "src/challenge/day_statistics.h"

#include <gtest/gtest.h>

#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"

namespace slovar::challenge {
namespace {

TEST(DayStatisticsTest, CountTheDaysTheStreaksAndTheBestRank) {
  // The first three days run across the end of a year, which a comparison of day numbers within a
  // month would miss; 2 January is left out to end that streak at 3.
  const DayStatistics statistics({{"2026-12-30", Rank::kAmateur},
                                  {"2026-12-31", Rank::kMaster},
                                  {"2027-01-01", Rank::kNovice},
                                  {"2027-01-03", Rank::kExpert},
                                  {"2027-01-04", Rank::kNovice}});
  EXPECT_EQ(statistics.days_played(), 5u);
  EXPECT_EQ(statistics.best_streak(), 3u);
  EXPECT_EQ(statistics.best_rank(), Rank::kMaster);
  // A streak goes on while today is not played yet; a day missed ends it.
  EXPECT_EQ(statistics.current_streak("2027-01-04"), 2u);
  // The 5th is not played, so the count starts on the 4th and takes in the 3rd.
  EXPECT_EQ(statistics.current_streak("2027-01-05"), 2u);
  EXPECT_EQ(statistics.current_streak("2027-01-06"), 0u);
  EXPECT_EQ(DayStatistics().best_rank(), std::nullopt);
}

// Played day after day with a clock that moves: each day counts once, with the best rank it reached.
TEST(DayStatisticsTest, TheDaysPlayedAreKeptAcrossGames) {
  MemoryDisk disk;
  MemoryClock clock;
  PlayerFiles files(disk);
  DayStatisticsFile file(files, "dictionary");
  file.Played("2026-12-31", Rank::kApprentice);
  file.Played("2026-12-31", Rank::kExpert);
  // A lower rank after a higher one on the same day must change nothing: of Apprentice, Expert and
  // Novice, Expert stays.
  file.Played("2026-12-31", Rank::kNovice);
  file.Played("2027-01-01", Rank::kNovice);
  std::filesystem::path set_aside;
  // A second object of the same dictionary name finds the same file, so the days come from the
  // disk and not from the memory of `file`.
  const DayStatistics statistics = DayStatisticsFile(files, "dictionary").Load(clock, set_aside);
  EXPECT_TRUE(set_aside.empty());
  EXPECT_EQ(statistics.days(), (DayStatistics::Days{{"2026-12-31", Rank::kExpert}, {"2027-01-01", Rank::kNovice}}));
  // Another dictionary name leads to another file, which does not exist yet.
  EXPECT_EQ(DayStatisticsFile(files, "another").Load(clock, set_aside).days_played(), 0u);
}

TEST(DayStatisticsTest, AFileThatCannotBeReadIsSetAside) {
  MemoryDisk disk;
  MemoryClock clock;
  PlayerFiles files(disk);
  DayStatisticsFile file(files, "dictionary");
  // Each text fails at a different check: the heading, a day that the calendar lacks, and a rank
  // beyond the last.
  for (const char* text : {"no statistics\n", "slovar-challenge days 1\n2027-02-30 1\n",
                           "slovar-challenge days 1\n2027-01-01 9\n"}) {
    disk.PutFile(file.path(), text);
    std::filesystem::path set_aside;
    EXPECT_EQ(file.Load(clock, set_aside).days_played(), 0u) << text;
    // The file is moved whole, so the player's old text can still be found at the path given back.
    EXPECT_EQ(disk.FileAt(set_aside), text);
  }
}

}  // namespace
}  // namespace slovar::challenge
