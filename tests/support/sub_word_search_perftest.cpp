// The defining search on words the base word spells (hits) and on words it does not (misses).
#include <benchmark/benchmark.h>

#include "tests/support/perftest_base_words.h"
#include "tests/support/sub_word_search.h"

namespace slovar {
namespace {

// With the fresh work copy it needs for every word.
void BM_SubWordSearch(benchmark::State& bench) {
  const DictWord base = perftest::BaseWord(bench.range(0));
  const perftest::Records records = perftest::RecordsAccepted(base, bench.range(1) != 0);
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; ++i) {
      DictWord work_copy = base;
      benchmark::DoNotOptimize(SubWordSearch(work_copy, records.word(i)));
    }
  }
  perftest::Label(bench, records.count);
}
BENCHMARK(BM_SubWordSearch)->Apply(perftest::BaseWordsHitsAndMisses);

}  // namespace
}  // namespace slovar
