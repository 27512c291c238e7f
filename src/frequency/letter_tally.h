// The letter tally of the whole dictionary, the frequencies, and their order.
#pragma once

#include <array>
#include <cstdint>

#include "src/platform/cp866_letters.h"
#include "src/platform/vector_unit.h"

namespace slovar {

class StepCheck;
struct Dictionary;

inline constexpr int kLetterCount = 32;

// [0]: the number of characters counted; [1..32]: each letter's count, and after the ordering the
// letter index at each place of the frequency order.
using LetterTally = std::array<std::int32_t, kLetterCount + 1>;

// [1..32]: the frequency of each letter, and after the ordering the frequency at each place;
// [0]: the value being moved while the ordering inserts.
using FrequencyTable = std::array<double, kLetterCount + 1>;

// One analysis: rebuilt by each, kept for the report.
struct LetterAnalysis {
  LetterTally tally{};
  FrequencyTable frequencies{};
};

// The CP866 code of the letter of `LetterIndex` 1..32: а..я without ё, in alphabetical order.
constexpr std::uint8_t LetterCode(int index) {
  return static_cast<std::uint8_t>(index <= 16 ? cp866::kLowerA + index - 1 : cp866::kLowerR + index - 17);
}

// Walks the dictionary and sets the whole tally: every character counts in [0], every letter in its own. By
// default in the fastest form the processor has; a test names each.
void CountLetters(StepCheck& check, Dictionary& dictionary, LetterTally& tally, VectorUnit unit = BestVectorUnit());
// F[l] = T[l] / T[0]; a total of 0 stops the program with error 200.
void ComputeFrequencies(StepCheck& check, const LetterTally& tally, FrequencyTable& frequencies);
// Stable insertion sort, largest frequency first, the order written over the counts.
void OrderByFrequency(LetterTally& tally, FrequencyTable& frequencies);

}  // namespace slovar
