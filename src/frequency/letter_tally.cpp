#include "src/frequency/letter_tally.h"

#include <array>
#include <utility>

#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/frequency/vector_tally.h"
#include "src/io/step_check.h"

namespace slovar {
namespace {

// A histogram of every byte of every word; the letters' counts and the total are read off it at the
// end. Neighbouring characters go to different tables, so that a repeated letter does not wait for its
// own count. The records of a run are counted by code made for the length of their words, with no loop
// over the characters: the words of one file have one length, so a run is mostly one stretch.
class Histogram {
 public:
  void Words(RecordRun run);

  // Every character was counted once, so the tables add up to the total.
  void WriteTo(LetterTally& tally) const {
    std::uint32_t total = 0;
    for (const auto& table : by_code_) {
      for (const std::uint32_t count : table) total += count;
    }
    tally[0] = static_cast<std::int32_t>(total);
    for (int l = 1; l <= kLetterCount; ++l) {
      std::uint32_t count = 0;
      for (const auto& table : by_code_) count += table[LetterCode(l)];
      tally[l] = static_cast<std::int32_t>(count);
    }
  }

  template <std::size_t Length>
  void CountOfLength(const std::uint8_t* c) {
    [&]<std::size_t... At>(std::index_sequence<At...>) { (++by_code_[At % kTables][c[At]], ...); }
    (std::make_index_sequence<Length>{});
  }

  // The records from `from` on whose words have this length: how many there were.
  template <std::size_t Length>
  std::size_t StretchOfLength(RecordRun run, std::size_t from) {
    std::size_t i = from;
    do {
      CountOfLength<Length>(run.record(i) + 1);
      ++i;
    } while (i < run.count && RecordWord(run.record(i)).size() == Length);
    return i - from;
  }

 private:
  static constexpr std::size_t kTables = 4;

  std::array<std::array<std::uint32_t, 256>, kTables> by_code_{};
};

using CountStretch = std::size_t (Histogram::*)(RecordRun, std::size_t);

template <std::size_t... Length>
constexpr std::array<CountStretch, sizeof...(Length)> StretchCounts(std::index_sequence<Length...>) {
  return {&Histogram::StretchOfLength<Length>...};
}

// A word is at most 21 characters, cut so by the walk.
constexpr std::array<CountStretch, kMaxWordLength + 1> kStretchOfLength =
    StretchCounts(std::make_index_sequence<kMaxWordLength + 1>{});

void Histogram::Words(RecordRun run) {
  for (std::size_t i = 0; i < run.count;) i += (this->*kStretchOfLength[RecordWord(run.record(i)).size()])(run, i);
}

// The walk's task: the counts of the whole dictionary, by vector where the processor can.
struct Tally {
  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Words(RecordRun run) {
    if (by_vector) {
      vector_counts.Words(run);
    } else {
      counts.Words(run);
    }
  }

  bool by_vector;
  Histogram counts;
  VectorTally vector_counts;
};

}  // namespace

void CountLetters(StepCheck& check, Dictionary& dictionary, LetterTally& tally, VectorUnit unit) {
  Tally task{unit == VectorUnit::kAvx512, {}, {}};
  WalkDictionary(check, dictionary, task);
  if (!task.by_vector) {
    task.counts.WriteTo(tally);
    return;
  }
  const std::array<std::uint64_t, kLetterCount + 1> counts = task.vector_counts.Counts();
  for (int l = 0; l <= kLetterCount; ++l) tally[l] = static_cast<std::int32_t>(counts[l]);
}

void ComputeFrequencies(StepCheck& check, const LetterTally& tally, FrequencyTable& frequencies) {
  const auto total = static_cast<double>(tally[0]);
  for (int l = 1; l <= kLetterCount; ++l) {
    frequencies[l] = CheckedDivide(check, static_cast<double>(tally[l]), total);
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
