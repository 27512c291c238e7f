/*
 * Picks the benchmark dictionary's records by whether a base word spells them, copies the chosen
 * ones into one block, and supplies the arguments and labels of the benchmarks that run over it.
 */
#include "tests/support/perftest_base_words.h"

#include <iterator>

#include "tests/support/perftest_dictionary.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/sub_word_search.h"

namespace slovar::perftest {

DictWord BaseWord(std::int64_t index) { return DictWordOf(ToCp866(kBaseWords[index])); }

Records RecordsAccepted(const DictWord& base, bool accepted) {
  Records records;
  const BenchDictionary& dictionary = Dictionary();
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    for (std::int32_t k = 0; k < dictionary.counts[n]; ++k) {
      const std::string record = dictionary.files[n].substr(static_cast<std::size_t>(k) * kRecordSize, kRecordSize);
      // The search overwrites the letters it uses, so a copy shared between records would make it
      // reject later words wrongly.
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
  // Iterations times words makes the reported rate one of words, not of passes over the block.
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(words));
  bench.SetLabel(std::to_string(words) + " words");
}

void BaseWordsHitsAndMisses(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"base", "hits"});
  for (std::int64_t base = 0; base < static_cast<std::int64_t>(std::size(kBaseWords)); ++base) {
    for (const std::int64_t hits : {1, 0}) bench->Args({base, hits});
  }
}

}  // namespace slovar::perftest
