// The walk alone: every record of the dictionary read and its word taken, with no work on it.
#include <benchmark/benchmark.h>

#include "tests/support/perftest_dictionary.h"
#include "src/dictionary/dictionary_walk.h"
#include "tests/support/memory_store.h"

namespace slovar {
namespace {

// Sums the lengths, so that the words are really taken.
struct LengthSum {
  void BeginFile(std::uint8_t) {}
  void Words(RecordRun run) {
    for (std::size_t i = 0; i < run.count; ++i) sum += RecordWord(run.record(i)).size();
  }
  void EndFile(std::uint8_t) {}
  std::size_t sum = 0;
};

void BM_RecordWalk(benchmark::State& bench) {
  MemoryStore store;
  perftest::LoadInto(store);
  for (auto _ : bench) {
    LengthSum task;
    WalkDictionary(store.io, store.dictionary, task);
    benchmark::DoNotOptimize(task.sum);
  }
  bench.SetItemsProcessed(bench.iterations() * perftest::Dictionary().records);
}
BENCHMARK(BM_RecordWalk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slovar
