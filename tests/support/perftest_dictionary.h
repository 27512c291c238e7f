// The dictionary the microbenchmarks work on: the record files of SLOVAR_BENCH_DICT when it names a
// dictionary folder (bench/run sets it to the real one), or else the bundled word list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/memory_store.h"

namespace slovar::perftest {

struct BenchDictionary {
  // File n's records, whole, as they are on disk; [n] for n = 4..21.
  std::array<std::string, 22> files;
  std::array<std::int32_t, 23> counts{};
  std::int64_t records = 0;
  std::int64_t letters = 0;  // the sum of the word lengths
};

const BenchDictionary& Dictionary();

// Every record's word (cut to 21), in walk order.
const std::vector<std::string>& Words();

// The dictionary put into the in-memory file system of the store, with its index, and its counts loaded.
void LoadInto(MemoryStore& store);

}  // namespace slovar::perftest
