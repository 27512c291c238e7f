// The base words the word game's microbenchmarks use, and the records of the dictionary that each one
// accepts or rejects, side by side as in a block, so that the test and not the memory is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "src/dictionary/dictionary_files.h"

namespace slovar::perftest {

// Base words of different lengths, the last one cut to 21 letters as the game cuts it.
inline constexpr const char* kBaseWords[] = {"мама", "переворот", "электростанция", "достопримечательность",
                                             "абвгдежзийклмнопрстуфхцчшщъыьэюя"};

DictWord BaseWord(std::int64_t index);

struct Records {
  std::string bytes;
  std::size_t count = 0;

  RecordRun run(std::size_t first, std::size_t n) const {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()) + first * kRecordSize, n};
  }
  std::span<const std::uint8_t> word(std::size_t i) const { return RecordWord(run(i, 1).first); }
};

// The records whose words the defining search accepts (hits) or rejects (misses) for the base word.
Records RecordsAccepted(const DictWord& base, bool accepted);

// Words per second, and the number of words in the label.
void Label(benchmark::State& bench, std::size_t words);

// Arguments: every base word, with its hits and with its misses.
void BaseWordsHitsAndMisses(benchmark::internal::Benchmark* bench);

}  // namespace slovar::perftest
