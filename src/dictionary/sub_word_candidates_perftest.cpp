// The pre-check, 64 records at a time as the listing runs it on every record: byte by byte and 32 bytes
// at once, on the misses (most of the dictionary) and on the hits.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "src/dictionary/sub_word_candidates.h"
#include "tests/support/perftest_base_words.h"

namespace slovar {
namespace {

template <CandidatesFunction candidates>
void BM_SubWordCandidates(benchmark::State& bench) {
  const DictWord base = perftest::BaseWord(bench.range(0));
  const perftest::Records records = perftest::RecordsAccepted(base, bench.range(1) != 0);
  const NibbleSet set = CharacterSetOf(base.view());
  if (candidates == CandidatesByVector && !(set.usable && BestVectorUnit() != VectorUnit::kNone)) {
    bench.SkipWithError("no vector form for this base word on this processor");
    return;
  }
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; i += 64) {
      benchmark::DoNotOptimize(candidates(set, records.run(i, std::min<std::size_t>(64, records.count - i))));
    }
  }
  perftest::Label(bench, records.count);
}
BENCHMARK(BM_SubWordCandidates<CandidatesByByte>)->Apply(perftest::BaseWordsHitsAndMisses);
BENCHMARK(BM_SubWordCandidates<CandidatesByVector>)->Apply(perftest::BaseWordsHitsAndMisses);

}  // namespace
}  // namespace slovar
