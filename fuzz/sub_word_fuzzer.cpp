// The word game's fast test against its defining one: for a random base word and a run of random
// records, SubWordMatcher must accept exactly the words that SubWordSearch accepts on a fresh copy of
// the base word, whatever the bytes, the "0" that marks a used position included, one word at a time and
// a run at once in every form of the processor; and the filter that picks the candidates of a run of
// records, byte by byte or by vector, must keep exactly the words made of the base word's characters and
// "0". The records' length bytes are random too: a record's word is its first min(length, 21) characters.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/sub_word_matcher.h"
#include "tests/support/sub_word_search.h"

namespace {

constexpr std::size_t kLongestWord = 21;
constexpr std::size_t kRecordSize = 40;
constexpr std::size_t kLongestRun = 64;

enum class Bytes : std::uint8_t { kAny, kFewLetters, kEightHighHalves };

// Few kinds of bytes make words that share letters, the "0" among them; random bytes seldom do.
constexpr std::uint8_t kFewLetters[] = {'0', 0xA0, 0xA1, 0xE0, 0xF1, 0x00};

std::uint8_t ByteOf(FuzzedDataProvider& choices, Bytes kind) {
  const auto byte = choices.ConsumeIntegral<std::uint8_t>();
  switch (kind) {
    case Bytes::kFewLetters:
      return kFewLetters[byte % sizeof kFewLetters];
    case Bytes::kEightHighHalves:
      // Eight high halves, the most the vector filter's tables hold, and "0", which makes a ninth.
      return byte == '0' ? byte : static_cast<std::uint8_t>(byte | 0x80);
    default:
      return byte;
  }
}

bool InBaseWord(const slovar::DictWord& base, std::uint8_t c) {
  return c == slovar::kUsedPosition || std::find(base.view().begin(), base.view().end(), c) != base.view().end();
}

void CheckCharacterSet(const slovar::DictWord& base, const slovar::NibbleSet& set) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<std::uint8_t>(c);
    FUZZ_CHECK(set.holds[byte] == InBaseWord(base, byte));
    if (set.usable) FUZZ_CHECK(((set.by_low[c & 0x0F] & set.by_high[c >> 4]) != 0) == set.holds[byte]);
  }
}

// The filter and the matcher over one run of records, in every form, against the words one by one.
void CheckRun(const slovar::DictWord& base, const slovar::NibbleSet& set, slovar::RecordRun run) {
  const std::uint64_t by_byte = slovar::CandidatesByByte(set, run);
  if (set.usable && slovar::BestVectorUnit() != slovar::VectorUnit::kNone) {
    FUZZ_CHECK(slovar::CandidatesByVector(set, run) == by_byte);
  }
  std::uint64_t spelled = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    const std::span<const std::uint8_t> word = slovar::RecordWord(run.record(i));
    const bool kept = (by_byte >> i & 1) != 0;
    FUZZ_CHECK(kept == std::all_of(word.begin(), word.end(), [&](std::uint8_t c) { return InBaseWord(base, c); }));
    slovar::DictWord work_copy = base;
    if (slovar::SubWordSearch(work_copy, word)) {
      FUZZ_CHECK(kept);
      spelled |= std::uint64_t{1} << i;
    }
  }
  FUZZ_CHECK(run.count == kLongestRun || by_byte >> run.count == 0);
  for (const auto unit : {slovar::VectorUnit::kNone, slovar::VectorUnit::kAvx2, slovar::VectorUnit::kAvx512}) {
    if (unit <= slovar::BestVectorUnit())
      FUZZ_CHECK(slovar::SubWordMatcher(base.view(), unit).Accepted(run) == spelled);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider choices(data, size);
  const auto kind = static_cast<Bytes>(choices.ConsumeIntegralInRange<std::uint8_t>(0, 2));
  slovar::DictWord base;
  base.length = choices.ConsumeIntegralInRange<std::uint8_t>(0, kLongestWord);
  for (std::size_t at = 0; at < base.length; ++at) base.chars[at] = ByteOf(choices, kind);

  slovar::SubWordMatcher matcher(base.view());
  std::vector<std::uint8_t> records;
  while (choices.remaining_bytes() > 0) {
    slovar::RecordBuffer record{};
    record[0] = choices.ConsumeIntegral<std::uint8_t>();
    for (std::size_t at = 1; at < kRecordSize; ++at) record[at] = ByteOf(choices, kind);
    records.insert(records.end(), record.begin(), record.end());

    const std::span<const std::uint8_t> word = slovar::RecordWord(record);
    FUZZ_CHECK(word.size() == std::min<std::size_t>(record[0], kLongestWord));
    FUZZ_CHECK(word.data() == record.data() + 1);

    slovar::DictWord work_copy = base;
    const bool defined = slovar::SubWordSearch(work_copy, word);
    FUZZ_CHECK(matcher.Accepts(word) == defined);
    // The work copy changes, the base word never does.
    FUZZ_CHECK(work_copy.length == base.length);
  }
  // The matcher gave back all it used: the base word still spells itself, and no more.
  FUZZ_CHECK(matcher.Accepts(base.view()));
  slovar::DictWord work_copy = base;
  std::vector<std::uint8_t> longer(base.view().begin(), base.view().end());
  longer.push_back(kind == Bytes::kAny ? 0xA0 : ByteOf(choices, kind));
  FUZZ_CHECK(matcher.Accepts(longer) == slovar::SubWordSearch(work_copy, longer));

  const slovar::NibbleSet set = slovar::CharacterSetOf(base.view());
  CheckCharacterSet(base, set);
  const std::size_t count = records.size() / kRecordSize;
  for (std::size_t first = 0; first < count; first += kLongestRun) {
    CheckRun(base, set, {records.data() + first * kRecordSize, std::min(kLongestRun, count - first)});
  }
  return 0;
}
