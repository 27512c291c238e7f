// It pays: the pre-check of a pattern looks at every record of the real dictionary, and `match к?т*` takes
// 6.6 ms with it against 8.1 ms byte by byte, on one processor (bench/run).
#include "src/dictionary/record_pair.h"
#include "src/wordgame/word_pattern.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

#define SLOVAR_AVX512 gnu::target("avx512f,avx512bw,avx512vbmi")

namespace slovar {
namespace {

using record_pair::kSecond;
constexpr std::uint64_t kLengthBytes = 1 | std::uint64_t{1} << kSecond;  // the lanes of the two length bytes

[[SLOVAR_AVX512, gnu::always_inline]] inline __m512i Lookup(const __m512i (&table)[4], __m512i bytes) {
  const __m512i below_128 = _mm512_permutex2var_epi8(table[0], bytes, table[1]);
  const __m512i from_128 = _mm512_permutex2var_epi8(table[2], bytes, table[3]);
  return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), below_128, from_128);
}

}  // namespace

[[SLOVAR_AVX512]] std::uint64_t PatternEndsByVector(const PatternEnds& ends, RecordRun run) {
  __m512i first[4];
  __m512i last[4];
  for (int quarter = 0; quarter < 4; ++quarter) {
    first[quarter] = _mm512_load_si512(ends.first.data() + 64 * quarter);
    last[quarter] = _mm512_load_si512(ends.last.data() + 64 * quarter);
  }
  const __m512i length_lanes = _mm512_load_si512(record_pair::kLengthLanes.data());
  const __m512i shortest = _mm512_set1_epi8(static_cast<char>(ends.shortest));
  const __m512i longest = _mm512_set1_epi8(static_cast<char>(ends.longest));
  std::uint64_t candidates = 0;
  for (std::size_t i = 0; i < run.count; i += 2) {
    const __mmask64 load = i + 2 <= run.count ? ~__mmask64{0} : (__mmask64{1} << kRecordSize) - 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(load, run.record(i));
    // Each lane's record's length, cut to 21; where it stands is where the record's last character is.
    const __m512i lengths =
        _mm512_min_epu8(_mm512_permutexvar_epi8(length_lanes, bytes), _mm512_set1_epi8(kMaxWordLength));
    const __m512i last_chars = _mm512_permutexvar_epi8(_mm512_add_epi8(lengths, length_lanes), bytes);
    // An empty word fits only a pattern that fixes no character, whose ends allow every byte.
    const __mmask64 fits = _mm512_cmpge_epu8_mask(lengths, shortest) & _mm512_cmple_epu8_mask(lengths, longest);
    // The first character stands one lane past the length byte.
    const __mmask64 first_allowed = _mm512_movepi8_mask(Lookup(first, bytes)) >> 1;
    const __mmask64 last_allowed = _mm512_movepi8_mask(Lookup(last, last_chars));
    const __mmask64 may = kLengthBytes & fits & first_allowed & last_allowed;
    candidates |= ((may & 1) | (may >> (kSecond - 1) & 2)) << i;
  }
  // A run of an odd number of records: the load left the lanes past it empty, but not the mask.
  return run.count == 64 ? candidates : candidates & ((std::uint64_t{1} << run.count) - 1);
}

}  // namespace slovar
#else
namespace slovar {

std::uint64_t PatternEndsByVector(const PatternEnds&, RecordRun) { return 0; }

}  // namespace slovar
#endif
