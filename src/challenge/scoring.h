// Points for a word found and the ranks of a share of the maximum.
#pragma once

#include <array>
#include <cstddef>

namespace slovar::challenge {

inline constexpr std::size_t kShortestWord = 4;
inline constexpr int kEveryLetterBonus = 10;
// What each letter a hint opens costs.
inline constexpr int kHintPrice = 1;

// A 4-letter word 1 point, a longer one a point per letter; a word of every letter of the base word 10 more.
int Points(std::size_t word_length, std::size_t base_length);

enum class Rank { kNovice, kApprentice, kAmateur, kExpert, kMaster, kGenius };
inline constexpr std::size_t kRanks = 6;

// The share of the maximum, in per cent, from which each rank is held, the lowest first.
inline constexpr std::array<int, kRanks> kRankFromPercent = {0, 10, 25, 40, 60, 80};

// The rank of `score` out of `maximum`; Genius for a maximum of 0, where nothing is left to find.
Rank RankOf(int score, int maximum);

}  // namespace slovar::challenge
