// It pays: the whole letter distribution of the real dictionary takes 5.3 ms against 7.6 ms with the
// four tables of byte counts, little more than a listing of few words (bench/run).
#include "src/frequency/vector_tally.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

#include <bit>

#include "src/dictionary/record_pair.h"
#include "src/frequency/letter_tally.h"

#define SLOVAR_AVX512 gnu::target("avx512f,avx512bw,avx512vbmi,popcnt")

namespace slovar {
namespace {

constexpr int kPlanes = VectorTally::kPlanes;
constexpr int kGroup = VectorTally::kGroup;
constexpr int kLettersAPlane = 8;

// For each plane, the bytes 0x80 to 0xFF: the bit of the letter, for the 8 letters of the plane.
constexpr std::array<std::array<std::uint8_t, 128>, kPlanes> LetterBits() {
  std::array<std::array<std::uint8_t, 128>, kPlanes> bits{};
  for (int l = 1; l <= kLetterCount; ++l) {
    const int at = l - 1;
    bits[at / kLettersAPlane][LetterCode(l) - 0x80] = static_cast<std::uint8_t>(1u << (at % kLettersAPlane));
  }
  return bits;
}
alignas(64) constexpr std::array<std::array<std::uint8_t, 128>, kPlanes> kLetterBits = LetterBits();

struct Tables {
  __m512i bits[kPlanes][2];
  __m512i places;
  __m512i length_lanes;
};

[[SLOVAR_AVX512]] Tables LoadTables() {
  Tables tables;
  for (int plane = 0; plane < kPlanes; ++plane) {
    tables.bits[plane][0] = _mm512_load_si512(kLetterBits[plane].data());
    tables.bits[plane][1] = _mm512_load_si512(kLetterBits[plane].data() + 64);
  }
  tables.places = _mm512_load_si512(record_pair::kPlaces.data());
  tables.length_lanes = _mm512_load_si512(record_pair::kLengthLanes.data());
  return tables;
}

// The letters of the two records at `records` as the bits of the four planes; their characters added to
// `characters`. `load` keeps the load within the run.
[[SLOVAR_AVX512, gnu::always_inline]] inline void Planes(const Tables& tables, const std::uint8_t* records,
                                                         __mmask64 load, __m512i (&planes)[kPlanes],
                                                         std::uint64_t& characters) {
  const __m512i bytes = _mm512_maskz_loadu_epi8(load, records);
  const __mmask64 word = _mm512_cmplt_epu8_mask(tables.places, _mm512_permutexvar_epi8(tables.length_lanes, bytes));
  characters += static_cast<std::uint64_t>(std::popcount(word));
  // Every letter is a byte from 0x80 on; the lookup takes the byte's low seven bits.
  const __mmask64 high = word & _mm512_movepi8_mask(bytes);
  for (int plane = 0; plane < kPlanes; ++plane) {
    planes[plane] = _mm512_maskz_permutex2var_epi8(high, tables.bits[plane][0], bytes, tables.bits[plane][1]);
  }
}

// A carry-save adder: the bits of a + b + c, worth 2 (`carry`) and 1 (`sum`).
[[SLOVAR_AVX512, gnu::always_inline]] inline void Add3(__m512i a, __m512i b, __m512i c, __m512i& carry, __m512i& sum) {
  carry = _mm512_ternarylogic_epi32(a, b, c, 0xE8);
  sum = _mm512_ternarylogic_epi32(a, b, c, 0x96);
}

// Inputs added into the counters of 1, 2, 4 and 8 of a tree, pairs first, then pairs of their carries:
// what they carry out, worth as many as they are. Their number is a power of two up to 16.
template <int kInputs>
[[SLOVAR_AVX512, gnu::always_inline]] inline __m512i CarriedOut(__m512i (&level)[4], const __m512i* in) {
  constexpr int kLevel = std::countr_zero(static_cast<unsigned>(kInputs)) - 1;
  __m512i low, high, carry;
  if constexpr (kInputs == 2) {
    low = in[0];
    high = in[1];
  } else {
    low = CarriedOut<kInputs / 2>(level, in);
    high = CarriedOut<kInputs / 2>(level, in + kInputs / 2);
  }
  Add3(level[kLevel], low, high, carry, level[kLevel]);
  return carry;
}

// One input into the counters of a tree, a carry rippling up; what it carries out, worth 16.
[[SLOVAR_AVX512, gnu::always_inline]] inline __m512i One(__m512i (&level)[4], __m512i in) {
  for (__m512i& bits : level) {
    const __m512i carry = _mm512_and_si512(bits, in);
    bits = _mm512_xor_si512(bits, in);
    in = carry;
  }
  return in;
}

// Each letter's bits of the plane, worth `weight` each, added to its count.
[[SLOVAR_AVX512]] void CountBits(__m512i bits, std::uint64_t weight, std::uint64_t* counts) {
  for (int letter = 0; letter < kLettersAPlane; ++letter) {
    const __mmask64 set = _mm512_test_epi8_mask(bits, _mm512_set1_epi8(static_cast<char>(1u << letter)));
    counts[letter] += weight * static_cast<std::uint64_t>(std::popcount(set));
  }
}

[[SLOVAR_AVX512]] __m512i Load(const VectorTally::Vector& bytes) { return _mm512_load_si512(bytes.data()); }
[[SLOVAR_AVX512]] void Store(VectorTally::Vector& bytes, __m512i v) { _mm512_store_si512(bytes.data(), v); }

}  // namespace

[[SLOVAR_AVX512]] void VectorTally::SecondTree() {
  waiting_count_ = 0;
  for (int plane = 0; plane < kPlanes; ++plane) {
    __m512i second[kTreeLevels];
    __m512i in[kGroup];
    for (int level = 0; level < kTreeLevels; ++level) second[level] = Load(second_[plane][level]);
    for (int k = 0; k < kGroup; ++k) in[k] = Load(waiting_[k][plane]);
    CountBits(CarriedOut<kGroup>(second, in), std::uint64_t{kGroup} * kGroup, counted_.data() + plane * kLettersAPlane);
    for (int level = 0; level < kTreeLevels; ++level) Store(second_[plane][level], second[level]);
  }
}

[[SLOVAR_AVX512]] void VectorTally::Words(RecordRun run) {
  const Tables tables = LoadTables();
  // The first tree's counters, in registers for the run.
  __m512i first[kPlanes][4];
  for (int plane = 0; plane < kPlanes; ++plane) {
    for (int level = 0; level < kTreeLevels; ++level) first[plane][level] = Load(first_[plane][level]);
  }
  // In a register for the run: a count in memory would wait for its own store at every pair.
  std::uint64_t characters = 0;
  constexpr std::size_t kPair = 2;
  std::size_t i = 0;
  for (; i + kPair * kGroup <= run.count; i += kPair * kGroup) {
    __m512i in[kPlanes][kGroup];
    for (int k = 0; k < kGroup; ++k) {
      __m512i planes[kPlanes];
      Planes(tables, run.record(i + kPair * static_cast<std::size_t>(k)), ~__mmask64{0}, planes, characters);
      for (int plane = 0; plane < kPlanes; ++plane) in[plane][k] = planes[plane];
    }
    for (int plane = 0; plane < kPlanes; ++plane)
      Store(waiting_[waiting_count_][plane], CarriedOut<kGroup>(first[plane], in[plane]));
    if (++waiting_count_ == kGroup) SecondTree();
  }
  for (; i < run.count; i += kPair) {
    const __mmask64 load = i + kPair <= run.count ? ~__mmask64{0} : (__mmask64{1} << kRecordSize) - 1;
    __m512i planes[kPlanes];
    Planes(tables, run.record(i), load, planes, characters);
    for (int plane = 0; plane < kPlanes; ++plane)
      Store(waiting_[waiting_count_][plane], One(first[plane], planes[plane]));
    if (++waiting_count_ == kGroup) SecondTree();
  }
  for (int plane = 0; plane < kPlanes; ++plane) {
    for (int level = 0; level < kTreeLevels; ++level) Store(first_[plane][level], first[plane][level]);
  }
  characters_ += characters;
}

[[SLOVAR_AVX512]] std::array<std::uint64_t, 33> VectorTally::Counts() const {
  std::array<std::uint64_t, 33> counts{};
  counts[0] = characters_;
  std::uint64_t* letters = counts.data() + 1;
  for (int plane = 0; plane < kPlanes; ++plane) {
    std::uint64_t* of_plane = letters + plane * kLettersAPlane;
    for (int level = 0; level < kTreeLevels; ++level) {
      CountBits(Load(first_[plane][level]), std::uint64_t{1} << level, of_plane);
      CountBits(Load(second_[plane][level]), std::uint64_t{kGroup} << level, of_plane);
    }
    for (int k = 0; k < waiting_count_; ++k) CountBits(Load(waiting_[k][plane]), kGroup, of_plane);
  }
  for (int l = 0; l < kLetterCount; ++l) letters[l] += counted_[static_cast<std::size_t>(l)];
  return counts;
}

}  // namespace slovar
#else
namespace slovar {

void VectorTally::SecondTree() {}
void VectorTally::Words(RecordRun) {}
std::array<std::uint64_t, 33> VectorTally::Counts() const { return {}; }

}  // namespace slovar
#endif
