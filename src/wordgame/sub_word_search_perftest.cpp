// The sub-word tests on words the base word spells (hits) and on words it does not (misses), and the
// whole listing of a base word.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "bench/perftest_dictionary.h"
#include "src/dictionary/word_count_file.h"
#include "src/platform/memory/memory_dictionary.h"
#include "src/platform/memory/memory_platform.h"
#include "src/shell/program_state.h"
#include "src/wordgame/sub_word_search.h"
#include "src/wordgame/word_listing.h"

namespace slovar {
namespace {

// Base words of different lengths, the last one cut to 21 letters as the game cuts it.
const char* const kBaseWords[] = {"мама", "переворот", "электростанция", "достопримечательность",
                                  "абвгдежзийклмнопрстуфхцчшщъыьэюя"};

DictWord BaseWord(std::int64_t index) { return WordOf(ToCp866(kBaseWords[index])); }

// The records of the dictionary whose words the defining search accepts (hits) or rejects (misses)
// for the base word, side by side as in a block, so that the test and not the memory is timed.
struct Records {
  std::string bytes;
  std::size_t count = 0;

  RecordRun run(std::size_t first, std::size_t n) const {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()) + first * kRecordSize, n};
  }
  std::span<const std::uint8_t> word(std::size_t i) const { return RecordWord(run(i, 1).first); }
};

Records RecordsAccepted(const DictWord& base, bool accepted) {
  Records records;
  const perftest::BenchDictionary& dictionary = perftest::Dictionary();
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    for (std::int32_t k = 0; k < dictionary.counts[n]; ++k) {
      const std::string record = dictionary.files[n].substr(static_cast<std::size_t>(k) * kRecordSize, kRecordSize);
      DictWord work_copy = base;
      if (SubWordSearch(work_copy, RecordWord(reinterpret_cast<const std::uint8_t*>(record.data()))) == accepted) {
        records.bytes += record;
        ++records.count;
      }
    }
  }
  return records;
}

void Label(benchmark::State& bench, std::size_t words) {
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(words));
  bench.SetLabel(std::to_string(words) + " words");
}

// The defining search, with the fresh work copy it needs for every word.
void BM_SubWordSearch(benchmark::State& bench) {
  const DictWord base = BaseWord(bench.range(0));
  const Records records = RecordsAccepted(base, bench.range(1) != 0);
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; ++i) {
      DictWord work_copy = base;
      benchmark::DoNotOptimize(SubWordSearch(work_copy, records.word(i)));
    }
  }
  Label(bench, records.count);
}

// The exact test the listing runs on the words the quick one keeps.
void BM_SubWordMatcher(benchmark::State& bench) {
  const DictWord base = BaseWord(bench.range(0));
  const Records records = RecordsAccepted(base, bench.range(1) != 0);
  SubWordMatcher matcher(base.view());
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; ++i) benchmark::DoNotOptimize(matcher.Accepts(records.word(i)));
  }
  Label(bench, records.count);
}

// The quick test, 64 records at a time, as the listing runs it on every record.
void BM_SubWordCandidates(benchmark::State& bench) {
  const DictWord base = BaseWord(bench.range(0));
  const Records records = RecordsAccepted(base, bench.range(1) != 0);
  const SubWordMatcher matcher(base.view());
  for (auto _ : bench) {
    for (std::size_t i = 0; i < records.count; i += 64) {
      benchmark::DoNotOptimize(matcher.Candidates(records.run(i, std::min<std::size_t>(64, records.count - i))));
    }
  }
  Label(bench, records.count);
}

void BaseWordsHitsAndMisses(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"base", "hits"});
  for (std::int64_t base = 0; base < static_cast<std::int64_t>(std::size(kBaseWords)); ++base) {
    for (const std::int64_t hits : {1, 0}) bench->Args({base, hits});
  }
}
BENCHMARK(BM_SubWordSearch)->Apply(BaseWordsHitsAndMisses);
BENCHMARK(BM_SubWordMatcher)->Apply(BaseWordsHitsAndMisses);
BENCHMARK(BM_SubWordCandidates)->Apply(BaseWordsHitsAndMisses);

// The listing of one base word over the dictionary in memory: the walk, the test and the printing.
void BM_WordListing(benchmark::State& bench) {
  MemoryPlatform memory;
  perftest::PutInto(memory.files);
  ProgramState state(memory.platform);
  LoadWordCounts(state);
  const DictWord base = BaseWord(bench.range(0));
  for (auto _ : bench) PrintWordListing(state, base);
  bench.SetItemsProcessed(bench.iterations() * perftest::Dictionary().records);
}
BENCHMARK(BM_WordListing)->DenseRange(0, std::size(kBaseWords) - 1)->ArgName("base")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slovar
