#include "src/frequency/letter_tally.h"

#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/io/failure.h"

namespace slovar {
namespace {

// A histogram of every byte of every word; the letters' counts and the total are read off it at the
// end. Neighbouring characters go to different tables, so that a repeated letter does not wait for its
// own count. The records of a run are counted by code made for the length of their words, with no loop
// over the characters: the words of one file have one length, so a run is mostly one stretch.
class Histogram {
 public:
  void Word(std::span<const std::uint8_t> word);
  void Words(RecordRun run);

  void Add(const Histogram& other) {
    for (std::size_t t = 0; t < kTables; ++t) {
      for (std::size_t c = 0; c < 256; ++c) by_code_[t][c] += other.by_code_[t][c];
    }
  }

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

using CountWord = void (Histogram::*)(const std::uint8_t*);
using CountStretch = std::size_t (Histogram::*)(RecordRun, std::size_t);

template <std::size_t... Length>
constexpr std::array<CountWord, sizeof...(Length)> WordCounts(std::index_sequence<Length...>) {
  return {&Histogram::CountOfLength<Length>...};
}
template <std::size_t... Length>
constexpr std::array<CountStretch, sizeof...(Length)> StretchCounts(std::index_sequence<Length...>) {
  return {&Histogram::StretchOfLength<Length>...};
}

// A word is at most 21 characters, cut so by the walk.
constexpr std::array<CountWord, kMaxWordLength + 1> kCountOfLength =
    WordCounts(std::make_index_sequence<kMaxWordLength + 1>{});
constexpr std::array<CountStretch, kMaxWordLength + 1> kStretchOfLength =
    StretchCounts(std::make_index_sequence<kMaxWordLength + 1>{});

void Histogram::Word(std::span<const std::uint8_t> word) { (this->*kCountOfLength[word.size()])(word.data()); }

void Histogram::Words(RecordRun run) {
  for (std::size_t i = 0; i < run.count;) i += (this->*kStretchOfLength[RecordWord(run.record(i)).size()])(run, i);
}

// The walk's task: the histogram of the whole dictionary. A large file is counted in parts on the helpers,
// each part with a histogram of its own, added in afterwards.
class Tally {
 public:
  // The part's histogram lives in its store.
  static_assert(sizeof(Histogram) <= sizeof(PartStore::bytes) && std::is_trivially_destructible_v<Histogram>);
  struct Part {
    Part(Tally&, PartStore& store) : counts(*new (store.bytes.data()) Histogram) {}
    std::size_t Take(RecordRun run) {
      counts.Words(run);
      return run.count;
    }
    Histogram& counts;
  };

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Word(std::span<const std::uint8_t> word) { counts.Word(word); }
  void Words(RecordRun run) { counts.Words(run); }
  void Merge(const Part& part) { counts.Add(part.counts); }

  Histogram counts;
};

}  // namespace

void CountLetters(Channels& io, Dictionary& dictionary, LetterTally& tally) {
  Tally task;
  WalkDictionary(io, dictionary, task);
  task.counts.WriteTo(tally);
}

void ComputeFrequencies(Channels& io, const LetterTally& tally, FrequencyTable& frequencies) {
  const auto total = static_cast<double>(tally[0]);
  for (int l = 1; l <= kLetterCount; ++l) {
    frequencies[l] = CheckedDivide(io, static_cast<double>(tally[l]), total);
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
