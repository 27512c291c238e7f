#include "src/frequency/letter_tally.h"

#include "src/dictionary/dictionary_walk.h"
#include "src/shell/failure.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {

// A histogram of every byte of every word; the letters' counts are read off it at the end.
class Tally {
 public:
  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}

  void Word(const DictWord& word) {
    for (const std::uint8_t c : word.view()) ++by_code_[c];
    total_ += word.length;
  }

  void WriteTo(LetterTally& tally) const {
    tally[0] = total_;
    for (int l = 1; l <= kLetterCount; ++l) tally[l] = static_cast<std::int32_t>(by_code_[LetterCode(l)]);
  }

 private:
  std::array<std::uint32_t, 256> by_code_{};
  std::int32_t total_ = 0;
};

}  // namespace

void CountLetters(ProgramState& state) {
  state.tally.fill(0);
  Tally tally;
  WalkDictionary(state, tally);
  tally.WriteTo(state.tally);
}

void ComputeFrequencies(ProgramState& state) {
  const auto total = static_cast<double>(state.tally[0]);
  for (int l = 1; l <= kLetterCount; ++l) {
    state.frequencies[l] = CheckedDivide(state, static_cast<double>(state.tally[l]), total);
  }
}

void OrderByFrequency(LetterTally& tally, FrequencyTable& frequencies) {
  tally[1] = 1;
  for (int i = 2; i <= kLetterCount; ++i) {
    int k = 1;
    while (k < i && !(frequencies[k] < frequencies[i])) ++k;
    if (k == i) {
      tally[i] = i;
      continue;
    }
    frequencies[0] = frequencies[i];
    for (int j = i - 1; j >= k; --j) {
      frequencies[j + 1] = frequencies[j];
      tally[j + 1] = tally[j];
    }
    frequencies[k] = frequencies[0];
    tally[k] = i;
  }
}

}  // namespace slovar
