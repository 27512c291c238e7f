#include "src/challenge/scoring.h"

namespace slovar::challenge {

int Points(std::size_t word_length, std::size_t base_length) {
  const int points = word_length == kShortestWord ? 1 : static_cast<int>(word_length);
  return word_length == base_length ? points + kEveryLetterBonus : points;
}

Rank RankOf(int score, int maximum) {
  if (maximum <= 0) return Rank::kGenius;
  std::size_t rank = 0;
  // Whole numbers: 100 * score >= percent * maximum, so that a share just on a threshold holds it.
  while (rank + 1 < kRanks && 100LL * score >= static_cast<long long>(kRankFromPercent[rank + 1]) * maximum) ++rank;
  return static_cast<Rank>(rank);
}

}  // namespace slovar::challenge
