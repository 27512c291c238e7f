// The pre-check 32 bytes at a time, on processors with AVX2; the byte form elsewhere. It pays: over the
// 1.25 million misses of the real dictionary it takes 12.5-15 ms a pass against 19-22 ms byte by byte,
// about 40 % less (sub_word_candidates_perftest.cpp, five base words, on a shared 15-core machine).
#include "src/dictionary/sub_word_candidates.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

#include <bit>

namespace slovar {
namespace {

// The bytes of the set, broadcast for a lookup of 32 at once.
struct VectorSet {
  __m256i by_low;
  __m256i by_high;
};

[[gnu::target("avx2")]] VectorSet VectorSetOf(const NibbleSet& set) {
  return {_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(set.by_low.data()))),
          _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(set.by_high.data())))};
}

// Bit j set when character j of the record's word is outside the set: 32 bytes after the length byte at
// once; they lie within the 40-byte record. The bytes past the word are masked off by its length.
[[gnu::target("avx2,bmi2"), gnu::always_inline]] inline std::uint32_t OutsideBits(const VectorSet& set,
                                                                                  const std::uint8_t* record) {
  const __m256i low_half = _mm256_set1_epi8(0x0F);
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(record + 1));
  const __m256i low = _mm256_and_si256(bytes, low_half);
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_half);
  const __m256i shared = _mm256_and_si256(_mm256_shuffle_epi8(set.by_low, low), _mm256_shuffle_epi8(set.by_high, high));
  const auto outside =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(shared, _mm256_setzero_si256())));
  const unsigned length = record[0] < kMaxWordLength ? record[0] : kMaxWordLength;
  return _bzhi_u32(outside, length);
}

[[gnu::target("avx2,bmi2")]] std::uint64_t CandidatesAvx2(const NibbleSet& set, RecordRun run) {
  const VectorSet vector_set = VectorSetOf(set);
  std::uint64_t candidates = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    candidates |= std::uint64_t{OutsideBits(vector_set, run.record(i)) == 0} << i;
  }
  return candidates;
}

[[gnu::target("avx2,bmi2,popcnt")]] std::uint64_t CandidatesWithinAvx2(const NibbleSet& set, RecordRun run,
                                                                       unsigned outside) {
  const VectorSet vector_set = VectorSetOf(set);
  std::uint64_t candidates = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    const auto foreign = static_cast<unsigned>(std::popcount(OutsideBits(vector_set, run.record(i))));
    candidates |= std::uint64_t{foreign <= outside} << i;
  }
  return candidates;
}

}  // namespace

std::uint64_t CandidatesByVector(const NibbleSet& set, RecordRun run) { return CandidatesAvx2(set, run); }
std::uint64_t CandidatesWithinByVector(const NibbleSet& set, RecordRun run, unsigned outside) {
  return CandidatesWithinAvx2(set, run, outside);
}

}  // namespace slovar
#else
namespace slovar {

std::uint64_t CandidatesByVector(const NibbleSet& set, RecordRun run) { return CandidatesByByte(set, run); }
std::uint64_t CandidatesWithinByVector(const NibbleSet& set, RecordRun run, unsigned outside) {
  return CandidatesWithinByByte(set, run, outside);
}

}  // namespace slovar
#endif
