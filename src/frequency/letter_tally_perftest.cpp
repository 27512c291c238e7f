// The letter count over the whole dictionary: the walk and the tally of every character.
#include <benchmark/benchmark.h>

#include "bench/perftest_dictionary.h"
#include "src/dictionary/word_count_file.h"
#include "src/frequency/letter_tally.h"
#include "src/platform/memory/memory_platform.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {

void BM_CountLetters(benchmark::State& bench) {
  MemoryPlatform memory;
  perftest::PutInto(memory.files);
  ProgramState state(memory.platform);
  LoadWordCounts(state);
  for (auto _ : bench) {
    CountLetters(state);
    benchmark::DoNotOptimize(state.tally);
  }
  bench.SetItemsProcessed(bench.iterations() * perftest::Dictionary().records);
  bench.counters["letters/record"] =
      static_cast<double>(perftest::Dictionary().letters) / static_cast<double>(perftest::Dictionary().records);
}
BENCHMARK(BM_CountLetters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slovar
