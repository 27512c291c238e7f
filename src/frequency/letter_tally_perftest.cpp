// The letter count over the whole dictionary: the walk and the tally of every character.
#include <benchmark/benchmark.h>

#include "src/frequency/letter_tally.h"
#include "tests/support/memory_store.h"
#include "tests/support/perftest_dictionary.h"

namespace slovar {
namespace {

void BM_CountLetters(benchmark::State& bench) {
  MemoryStore store;
  perftest::LoadInto(store);
  LetterTally tally{};
  for (auto _ : bench) {
    CountLetters(store.io, store.dictionary, tally);
    benchmark::DoNotOptimize(tally);
  }
  bench.SetItemsProcessed(bench.iterations() * perftest::Dictionary().records);
  bench.counters["letters/record"] =
      static_cast<double>(perftest::Dictionary().letters) / static_cast<double>(perftest::Dictionary().records);
}
BENCHMARK(BM_CountLetters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slovar
