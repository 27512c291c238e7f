// It pays: the whole listing of the 21-letter base word of the benchmark, whose letters 278,000 words
// of the real dictionary hold only, takes 6.2 ms against 9.9 ms with the 32-byte pre-check and the
// fields' count after it, and a listing of few words 0.9 times the floor of reading (bench/run).
#include "src/dictionary/record_pair.h"
#include "src/dictionary/counted_letters.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

#include <algorithm>
#include <bit>

#define SLOVAR_AVX512 gnu::target("avx512f,avx512bw,avx512cd,avx512vbmi,avx512vpopcntdq,bmi,bmi2,popcnt")

namespace slovar {
namespace {

using record_pair::kFirstWord;
using record_pair::kSecondWord;
constexpr unsigned kCountedAtOnce = 16;  // characters of one conflict detection
// The last characters of a longer word are counted in a second vector, from this character on.
constexpr unsigned kTailFrom = kMaxWordLength - kCountedAtOnce;

struct Tables {
  __m512i held[4];
  __m512i same[4];
  __m512i places;
  __m512i length_lanes;
};

[[SLOVAR_AVX512]] Tables TablesOf(const CountedLetters& pool) {
  Tables tables;
  for (int quarter = 0; quarter < 4; ++quarter) {
    tables.held[quarter] = _mm512_load_si512(pool.held.data() + 64 * quarter);
    tables.same[quarter] = _mm512_load_si512(pool.same.data() + 64 * quarter);
  }
  tables.places = _mm512_load_si512(record_pair::kPlaces.data());
  tables.length_lanes = _mm512_load_si512(record_pair::kLengthLanes.data());
  return tables;
}

// The table's entry for each byte.
[[SLOVAR_AVX512, gnu::always_inline]] inline __m512i Lookup(const __m512i (&table)[4], __m512i bytes) {
  const __m512i below_128 = _mm512_permutex2var_epi8(table[0], bytes, table[1]);
  const __m512i from_128 = _mm512_permutex2var_epi8(table[2], bytes, table[3]);
  return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), below_128, from_128);
}

// Bits 0 and 1: whether the words of the two records at `records` may be spelled, by the characters the
// pool lacks; `load` keeps the load within the run.
template <bool kBlanks>
[[SLOVAR_AVX512, gnu::always_inline]] inline unsigned MaySpell(const Tables& tables, unsigned blanks,
                                                               const std::uint8_t* records, __mmask64 load) {
  const __m512i bytes = _mm512_maskz_loadu_epi8(load, records);
  const __mmask64 word = _mm512_cmplt_epu8_mask(tables.places, _mm512_permutexvar_epi8(tables.length_lanes, bytes));
  const __m512i held = Lookup(tables.held, bytes);
  const __mmask64 lacking = _mm512_mask_testn_epi8_mask(word, held, _mm512_set1_epi8(CountedLetters::kAnyNumber));
  if constexpr (!kBlanks) return ((lacking & kFirstWord) == 0 ? 1u : 0u) | ((lacking & kSecondWord) == 0 ? 2u : 0u);
  const __mmask64 unblankable = lacking & ~_mm512_movepi8_mask(held);
  const auto fits = [&](std::uint64_t lanes) {
    return (unblankable & lanes) == 0 && static_cast<unsigned>(std::popcount(lacking & lanes)) <= blanks;
  };
  return (fits(kFirstWord) ? 1u : 0u) | (fits(kSecondWord) ? 2u : 0u);
}

// The lanes whose character occurs more often up to them than the pool holds it, of 16 characters of a word:
// `chars` as the pool counts them, `held` their entries, `before` each one's count among the characters
// before the 16, `lanes` those of the word.
[[SLOVAR_AVX512, gnu::always_inline]] inline __mmask16 Over(__m512i chars, __m512i held, __m512i before,
                                                            __mmask16 lanes) {
  const __m512i earlier = _mm512_add_epi32(_mm512_popcnt_epi32(_mm512_conflict_epi32(chars)), before);
  const __m512i number = _mm512_and_si512(held, _mm512_set1_epi32(CountedLetters::kAnyNumber));
  return _mm512_mask_cmpge_epu32_mask(lanes, earlier, number);
}

[[SLOVAR_AVX512, gnu::always_inline]] inline unsigned Blankable(__m512i held, __mmask16 lanes) {
  return static_cast<unsigned>(
      std::popcount(_mm512_mask_test_epi32_mask(lanes, held, _mm512_set1_epi32(CountedLetters::kBlankable))));
}

// 16 bytes from `at`, each as a lane of 32 bits: as the pool counts them, and their entries.
struct Widened {
  __m512i chars;
  __m512i held;
};
template <bool kBlanks>
[[SLOVAR_AVX512, gnu::always_inline]] inline Widened Widen(const Tables& tables, bool fold, const std::uint8_t* at) {
  const __m512i bytes = _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  const __m512i chars = kBlanks && fold ? Lookup(tables.same, bytes) : bytes;
  return {_mm512_cvtepu8_epi32(_mm512_castsi512_si128(chars)),
          _mm512_cvtepu8_epi32(_mm512_castsi512_si128(Lookup(tables.held, bytes)))};
}

// Whether the pool spells the word of the record.
template <bool kBlanks>
[[SLOVAR_AVX512, gnu::always_inline]] inline bool Spells(const Tables& tables, const CountedLetters& pool,
                                                         const std::uint8_t* record) {
  const unsigned length = std::min<unsigned>(record[0], kMaxWordLength);
  const Widened head = Widen<kBlanks>(tables, pool.fold, record + 1);
  const auto head_lanes = static_cast<__mmask16>(_bzhi_u32(0xFFFF, length));
  const __mmask16 over = Over(head.chars, head.held, _mm512_setzero_si512(), head_lanes);
  unsigned over_count = static_cast<unsigned>(std::popcount(over));
  unsigned blankable = kBlanks ? Blankable(head.held, over) : 0;
  if (length > kCountedAtOnce) {
    // Characters 5 to 20, of which the last five are counted here, with the characters 0 to 4 before them.
    const Widened tail = Widen<kBlanks>(tables, pool.fold, record + 1 + kTailFrom);
    __m512i before = _mm512_setzero_si512();
    for (unsigned at = 0; at < kTailFrom; ++at) {
      const __m512i one = _mm512_permutexvar_epi32(_mm512_set1_epi32(static_cast<int>(at)), head.chars);
      before = _mm512_mask_sub_epi32(before, _mm512_cmpeq_epi32_mask(tail.chars, one), before, _mm512_set1_epi32(-1));
    }
    const auto tail_lanes =
        static_cast<__mmask16>(_bzhi_u32(0xFFFF, length - kTailFrom) & ~((1u << (kCountedAtOnce - kTailFrom)) - 1));
    const __mmask16 tail_over = Over(tail.chars, tail.held, before, tail_lanes);
    over_count += static_cast<unsigned>(std::popcount(tail_over));
    if (kBlanks) blankable += Blankable(tail.held, tail_over);
  }
  // Each character over what the pool holds takes a blank, which must be able to stand for it.
  if constexpr (kBlanks) return over_count <= pool.blanks && over_count == blankable;
  return over_count == 0 && !(length > 0 && record[1] == pool.refused_first);
}

template <bool kBlanks>
[[SLOVAR_AVX512]] std::uint64_t Spelled(const CountedLetters& pool, RecordRun run) {
  const Tables tables = TablesOf(pool);
  std::uint64_t maybe = 0;
  std::size_t i = 0;
  for (; i + 2 <= run.count; i += 2) {
    maybe |= std::uint64_t{MaySpell<kBlanks>(tables, pool.blanks, run.record(i), ~std::uint64_t{0})} << i;
  }
  if (i < run.count) {
    const __mmask64 one_record = (std::uint64_t{1} << kRecordSize) - 1;
    maybe |= std::uint64_t{MaySpell<kBlanks>(tables, pool.blanks, run.record(i), one_record) & 1u} << i;
  }
  std::uint64_t spelled = 0;
  for (; maybe != 0; maybe &= maybe - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(maybe));
    spelled |= std::uint64_t{Spells<kBlanks>(tables, pool, run.record(k))} << k;
  }
  return spelled;
}

}  // namespace

std::uint64_t CountedLettersByVector(const CountedLetters& pool, RecordRun run) {
  return pool.blanks == 0 && !pool.fold ? Spelled<false>(pool, run) : Spelled<true>(pool, run);
}

}  // namespace slovar
#else
namespace slovar {

std::uint64_t CountedLettersByVector(const CountedLetters&, RecordRun) { return 0; }

}  // namespace slovar
#endif
