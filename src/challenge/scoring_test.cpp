/*
 * Checks Points and RankOf with tables of values on both sides of each bound, where a wrong
 * comparison or a rounded division would show.
 */
#include "src/challenge/scoring.h"

#include <gtest/gtest.h>

namespace slovar::challenge {
namespace {

TEST(ScoringTest, PointsByLengthWithTheBonusForEveryLetter) {
  struct Case {
    std::size_t word, base;
    int points;
  };
  // Nine letters of nine give 9 + 10 = 19. Four of four give 1 + 10 = 11, the bonus coming on top
  // of the single point of a shortest word.
  for (const Case& c :
       {Case{4, 9, 1}, Case{5, 9, 5}, Case{8, 9, 8}, Case{9, 9, 19}, Case{4, 4, 11}, Case{21, 21, 31}}) {
    EXPECT_EQ(Points(c.word, c.base), c.points) << c.word << " of " << c.base;
  }
}

TEST(ScoringTest, EachRankFromItsShareOfTheMaximum) {
  struct Case {
    int score;
    Rank rank;
  };
  // Out of 200: the thresholds are 0, 20, 50, 80, 120 and 160 points.
  for (const Case& c :
       {Case{0, Rank::kNovice}, Case{19, Rank::kNovice}, Case{20, Rank::kApprentice}, Case{49, Rank::kApprentice},
        Case{50, Rank::kAmateur}, Case{79, Rank::kAmateur}, Case{80, Rank::kExpert}, Case{119, Rank::kExpert},
        Case{120, Rank::kMaster}, Case{159, Rank::kMaster}, Case{160, Rank::kGenius}, Case{200, Rank::kGenius}}) {
    EXPECT_EQ(RankOf(c.score, 200), c.rank) << c.score;
  }
}

TEST(ScoringTest, AShareJustBelowAThresholdKeepsTheRankBelow) {
  // 1 of 10 is 10% exactly; 9 of 91 is just under it.
  EXPECT_EQ(RankOf(1, 10), Rank::kApprentice);
  // 100 * 9 = 900 is less than 10 * 91 = 910. Rounded to whole per cent the share would be 10 and
  // the rank too high.
  EXPECT_EQ(RankOf(9, 91), Rank::kNovice);
}

TEST(ScoringTest, NothingToFindIsGenius) { EXPECT_EQ(RankOf(0, 0), Rank::kGenius); }

}  // namespace
}  // namespace slovar::challenge
