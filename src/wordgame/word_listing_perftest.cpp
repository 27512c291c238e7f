// The listing of one base word over the dictionary in memory: the walk, the test and the printing.
#include <benchmark/benchmark.h>

#include <iterator>

#include "src/wordgame/word_listing.h"
#include "tests/support/memory_store.h"
#include "tests/support/perftest_base_words.h"
#include "tests/support/perftest_dictionary.h"

namespace slovar {
namespace {

void BM_WordListing(benchmark::State& bench) {
  MemoryStore store;
  perftest::LoadInto(store);
  const DictWord base = perftest::BaseWord(bench.range(0));
  for (auto _ : bench) PrintWordListing(store.io, store.dictionary, base);
  bench.SetItemsProcessed(bench.iterations() * perftest::Dictionary().records);
}
BENCHMARK(BM_WordListing)
    ->DenseRange(0, std::size(perftest::kBaseWords) - 1)
    ->ArgName("base")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slovar
