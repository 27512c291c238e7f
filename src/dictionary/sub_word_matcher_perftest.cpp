// The exact test the listing runs on the words the pre-check keeps, on hits and on misses.
#include <benchmark/benchmark.h>

#include "src/dictionary/sub_word_matcher.h"
#include "tests/support/perftest_base_words.h"

namespace slovar {
namespace {

void BM_SubWordMatcher(benchmark::State& bench) {
  const DictWord base = perftest::BaseWord(bench.range(0));
  const perftest::Records records = perftest::RecordsAccepted(base, bench.range(1) != 0);
  SubWordMatcher matcher(base.view());
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; ++i) benchmark::DoNotOptimize(matcher.Accepts(records.word(i)));
  }
  perftest::Label(bench, records.count);
}
BENCHMARK(BM_SubWordMatcher)->Apply(perftest::BaseWordsHitsAndMisses);

}  // namespace
}  // namespace slovar
