// What one thread can do at best with the record files, beside the program: single-purpose programs that
// read slovar.4 to slovar.21 of the current folder as the walk does, records 1 to their counts in
// slovar.nnn, 128 KiB a read, and answer one query by the fastest way found, on a processor with AVX-512
// (VBMI, CD and VPOPCNTDQ; status 3 elsewhere). The benchmark times each as a whole process, statically
// linked, and checks its answer against the program's.
//
//   slovar_task_limits listing WORD  the game's printout of WORD (UTF-8) appended to LPT1, in CP866
//   slovar_task_limits words WORD    the words that WORD spells, one a line in UTF-8
//   slovar_task_limits letters       each letter's count (its CP866 code, a tab, the count), then the
//                                    characters' in all
//   slovar_task_limits walk          only what a walk of an empty dictionary must ask of the system: the
//                                    index read, each record file opened to write and closed, the heading
//                                    of a listing appended to LPT1
//
// The sub-word test: two records a 64-byte vector, each character's count in the base word looked up by a
// byte permute, the records whose words hold a character the base word lacks dropped at once, and each
// one left counted by conflict detection (each character's count among those before it). The tally: each
// letter one bit of four tables looked up for two records at once, the bits added by carry-save adders.
#include <fcntl.h>
#include <immintrin.h>
#include <unistd.h>

#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define AVX512 gnu::target("avx512f,avx512bw,avx512cd,avx512vbmi,avx512vpopcntdq,bmi,bmi2,popcnt")

namespace {

constexpr std::size_t kRecord = 40;
constexpr std::size_t kBlockRecords = 3276;
constexpr unsigned kLongest = 21;
constexpr char kUsed = '0';

alignas(64) std::uint8_t block[kBlockRecords * kRecord];

// Output gathered and written 64 KiB at a time.
class Out {
 public:
  explicit Out(int fd) : fd_(fd) {}
  ~Out() { Flush(); }
  void Put(const void* bytes, std::size_t size) {
    if (size_ + size > sizeof buffer_) Flush();
    std::memcpy(buffer_ + size_, bytes, size);
    size_ += size;
  }
  void Flush() {
    if (size_ != 0 && write(fd_, buffer_, size_) != static_cast<ssize_t>(size_)) std::exit(1);
    size_ = 0;
  }

 private:
  int fd_;
  std::uint8_t buffer_[1 << 16];
  std::size_t size_ = 0;
};

std::array<long, 23> Counts() {
  std::array<long, 23> counts{};
  const int fd = open("slovar.nnn", O_RDONLY);
  char text[4096];
  const ssize_t size = fd < 0 ? -1 : read(fd, text, sizeof text - 1);
  if (size <= 0) std::exit(1);
  close(fd);
  text[size] = '\0';
  char* at = text;
  for (int n = 1; n <= 22; ++n) counts[n] = std::strtol(at, &at, 10);
  return counts;
}

// Records 1 to the count of each file, a block at a time, to `each(n, records, count)`.
template <typename Each>
void Walk(Each&& each) {
  const std::array<long, 23> counts = Counts();
  for (int n = 4; n <= 21; ++n) {
    const int fd = open(("slovar." + std::to_string(n)).c_str(), O_RDWR);
    if (fd < 0) std::exit(1);
    for (long k = 0; k < counts[n];) {
      const std::size_t wanted = static_cast<std::size_t>(std::min<long>(counts[n] - k, kBlockRecords)) * kRecord;
      const ssize_t got = pread(fd, block, wanted, static_cast<off_t>(k) * kRecord);
      if (got < static_cast<ssize_t>(kRecord)) std::exit(1);
      each(n, block, static_cast<std::size_t>(got) / kRecord);
      k += got / static_cast<ssize_t>(kRecord);
    }
    close(fd);
    each(n, block, 0);
  }
}

std::string Cp866(const char* utf8) {
  std::string word;
  for (const auto* u = reinterpret_cast<const unsigned char*>(utf8); *u != 0 && word.size() < kLongest;) {
    unsigned c = *u++;
    if (c >= 0x80) {
      const unsigned point = ((c & 0x1F) << 6) | (*u++ & 0x3F);
      c = point >= 0x410 && point < 0x440   ? 0x80 + point - 0x410
          : point >= 0x440 && point < 0x450 ? 0xE0 + point - 0x440
          : point == 0x451                  ? 0xF1
          : point == 0x401                  ? 0xF0
                                            : '?';
    }
    word.push_back(static_cast<char>(c));
  }
  return word;
}

// Lanes of a vector loaded at a record: the first record whole, the second's length byte at lane 40 and
// its 21st character at lane 61.
struct Lanes {
  alignas(64) std::uint8_t places[64];   // the place in the word, 255 outside it
  alignas(64) std::uint8_t lengths[64];  // the lane of the record's length byte
  Lanes() {
    for (unsigned lane = 0; lane < 64; ++lane) {
      const unsigned at = lane % kRecord;
      places[lane] = at >= 1 && at <= kLongest ? static_cast<std::uint8_t>(at - 1) : 255;
      lengths[lane] = lane < kRecord ? 0 : kRecord;
    }
  }
};
const Lanes kLanes;
constexpr std::uint64_t kFirstWord = std::uint64_t{0x1FFFFF} << 1;
constexpr std::uint64_t kSecondWord = kFirstWord << kRecord;

struct BaseWord {
  alignas(64) std::uint8_t held[256] = {};  // of each byte, how many the base word has; "0" any number
  bool zero = false;                        // the base word has a "0"
};

[[AVX512]] inline __m512i Lookup(const __m512i (&table)[4], __m512i bytes) {
  return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), _mm512_permutex2var_epi8(table[0], bytes, table[1]),
                                _mm512_permutex2var_epi8(table[2], bytes, table[3]));
}

// The records of a block whose words the base word spells, to `accepted`.
template <typename Accepted>
[[AVX512]] void SubWords(const BaseWord& base, const std::uint8_t* records, std::size_t count, Accepted&& accepted) {
  __m512i held[4];
  for (int q = 0; q < 4; ++q) held[q] = _mm512_load_si512(base.held + 64 * q);
  const __m512i places = _mm512_load_si512(kLanes.places);
  const __m512i lengths = _mm512_load_si512(kLanes.lengths);
  for (std::size_t at = 0; at < count; at += 64) {
    const std::size_t n = std::min<std::size_t>(64, count - at);
    const std::uint8_t* part = records + at * kRecord;
    std::uint64_t maybe = 0;
    for (std::size_t i = 0; i < n; i += 2) {
      const __mmask64 load = i + 2 <= n ? ~__mmask64{0} : (__mmask64{1} << kRecord) - 1;
      const __m512i bytes = _mm512_maskz_loadu_epi8(load, part + i * kRecord);
      const __mmask64 word = _mm512_cmplt_epu8_mask(places, _mm512_permutexvar_epi8(lengths, bytes));
      const __mmask64 lacking = _mm512_mask_cmpeq_epi8_mask(word, Lookup(held, bytes), _mm512_setzero_si512());
      maybe |= std::uint64_t{(lacking & kFirstWord) == 0} << i;
      if (i + 1 < n) maybe |= std::uint64_t{(lacking & kSecondWord) == 0} << (i + 1);
    }
    for (; maybe != 0; maybe &= maybe - 1) {
      const std::uint8_t* record = part + std::countr_zero(maybe) * kRecord;
      const unsigned length = std::min<unsigned>(record[0], kLongest);
      bool spelled = length == 0 || record[1] != kUsed || base.zero;
      // Characters 0 to 15, then 16 to 20 with 5 to 15 before them in the same vector and 0 to 4 counted apart.
      const __m512i bytes = _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(record + 1)));
      const __m512i chars = _mm512_cvtepu8_epi32(_mm512_castsi512_si128(bytes));
      const __m512i number = _mm512_cvtepu8_epi32(_mm512_castsi512_si128(Lookup(held, bytes)));
      const __m512i rank = _mm512_popcnt_epi32(_mm512_conflict_epi32(chars));
      spelled = spelled && _mm512_mask_cmpge_epu32_mask(_bzhi_u32(0xFFFF, length), rank, number) == 0;
      if (spelled && length > 16) {
        const __m512i tail_bytes =
            _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(record + 6)));
        const __m512i tail = _mm512_cvtepu8_epi32(_mm512_castsi512_si128(tail_bytes));
        __m512i tail_rank = _mm512_popcnt_epi32(_mm512_conflict_epi32(tail));
        for (int j = 0; j < 5; ++j) {
          const __mmask16 same = _mm512_cmpeq_epi32_mask(tail, _mm512_permutexvar_epi32(_mm512_set1_epi32(j), chars));
          tail_rank = _mm512_mask_add_epi32(tail_rank, same, tail_rank, _mm512_set1_epi32(1));
        }
        const __m512i tail_number = _mm512_cvtepu8_epi32(_mm512_castsi512_si128(Lookup(held, tail_bytes)));
        const auto tail_lanes = static_cast<__mmask16>(_bzhi_u32(0xFFFF, length - 5) & ~0x7FFu);
        spelled = _mm512_mask_cmpge_epu32_mask(tail_lanes, tail_rank, tail_number) == 0;
      }
      if (spelled) accepted(record + 1, length);
    }
  }
}

BaseWord BaseOf(const std::string& word) {
  BaseWord base;
  for (const char c : word) ++base.held[static_cast<std::uint8_t>(c)];
  base.zero = base.held[static_cast<std::uint8_t>(kUsed)] != 0;
  base.held[static_cast<std::uint8_t>(kUsed)] = 127;
  return base;
}

void Listing(const std::string& word) {
  const int fd = open("LPT1", O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (fd < 0) std::exit(1);
  Out out(fd);
  const std::string heading = "\r\n\r\n" + Cp866("БАЗОВОЕ слово ") + word + "\r\n\r\n";
  out.Put(heading.data(), heading.size());
  const BaseWord base = BaseOf(word);
  unsigned hits = 0;
  Walk([&](int, const std::uint8_t* records, std::size_t count) {
    if (count == 0) {
      if (hits != 0) out.Put("\r\n\r\n", 4);
      hits = 0;
      return;
    }
    SubWords(base, records, count, [&](const std::uint8_t* chars, unsigned length) {
      char line[kLongest + 3];
      std::memcpy(line, chars, length);
      line[length] = ' ';
      out.Put(line, length + 1);
      if (++hits % 8 == 0) out.Put("\r\n", 2);
    });
  });
  out.Flush();
  close(fd);
}

// CP866 in UTF-8, for the letters of the dictionary: а..я, ё and the capitals.
struct Utf8 {
  std::uint8_t bytes[256][2];
  std::uint8_t size[256];
  Utf8() {
    for (int c = 0; c < 256; ++c) {
      const unsigned point = c < 0x80                ? c
                             : c < 0xB0              ? 0x410 + c - 0x80
                             : c >= 0xE0 && c < 0xF0 ? 0x440 + c - 0xE0
                             : c == 0xF1             ? 0x451
                             : c == 0xF0             ? 0x401
                                                     : '?';
      size[c] = point < 0x80 ? 1 : 2;
      bytes[c][0] = static_cast<std::uint8_t>(point < 0x80 ? point : 0xC0 | point >> 6);
      bytes[c][1] = static_cast<std::uint8_t>(0x80 | (point & 0x3F));
    }
  }
};

void Words(const std::string& word) {
  static const Utf8 utf8;
  Out out(1);
  const BaseWord base = BaseOf(word);
  Walk([&](int, const std::uint8_t* records, std::size_t count) {
    SubWords(base, records, count, [&](const std::uint8_t* chars, unsigned length) {
      std::uint8_t line[2 * kLongest + 1];
      std::size_t size = 0;
      for (unsigned at = 0; at < length; ++at) {
        std::memcpy(line + size, utf8.bytes[chars[at]], 2);
        size += utf8.size[chars[at]];
      }
      line[size++] = '\n';
      out.Put(line, size);
    });
  });
}

// The tally: carry-save adders of 16 inputs, one tree on the records and one on what it carries out.
struct Tally {
  __m512i bits[4][2];
  __m512i first[4][4] = {};
  __m512i second[4][4] = {};
  __m512i waiting[16][4] = {};
  int waiting_count = 0;
  std::uint64_t counts[32] = {};
  std::uint64_t characters = 0;
};

[[AVX512, gnu::always_inline]] inline void Add3(__m512i a, __m512i b, __m512i c, __m512i& carry, __m512i& sum) {
  carry = _mm512_ternarylogic_epi32(a, b, c, 0xE8);
  sum = _mm512_ternarylogic_epi32(a, b, c, 0x96);
}

// Inputs added into the counters of a tree, pairs first, then pairs of their carries: what they carry
// out, worth as many as they are (a power of two up to 16).
template <int kInputs>
[[AVX512, gnu::always_inline]] inline __m512i CarriedOut(__m512i (&level)[4], const __m512i* in, int stride) {
  constexpr int kLevel = std::countr_zero(static_cast<unsigned>(kInputs)) - 1;
  __m512i low = in[0], high = in[stride], carry;
  if constexpr (kInputs > 2) {
    low = CarriedOut<kInputs / 2>(level, in, stride);
    high = CarriedOut<kInputs / 2>(level, in + kInputs / 2 * stride, stride);
  }
  Add3(level[kLevel], low, high, carry, level[kLevel]);
  return carry;
}

[[AVX512]] void CountBits(__m512i bits, std::uint64_t weight, std::uint64_t* counts) {
  for (int b = 0; b < 8; ++b) {
    counts[b] += weight * static_cast<std::uint64_t>(
                              std::popcount(_mm512_test_epi8_mask(bits, _mm512_set1_epi8(static_cast<char>(1 << b)))));
  }
}

[[AVX512]] void Carried(Tally& t, const __m512i (&sixteens)[4]) {
  for (int p = 0; p < 4; ++p) t.waiting[t.waiting_count][p] = sixteens[p];
  if (++t.waiting_count < 16) return;
  t.waiting_count = 0;
  for (int p = 0; p < 4; ++p) CountBits(CarriedOut<16>(t.second[p], &t.waiting[0][p], 4), 256, t.counts + 8 * p);
}

// The letters of two records as the bits of the four tables.
[[AVX512, gnu::always_inline]] inline void Planes(const Tally& t, __m512i places, __m512i lengths,
                                                  const std::uint8_t* at, __mmask64 load, __m512i (&out)[4],
                                                  std::uint64_t& characters) {
  const __m512i bytes = _mm512_maskz_loadu_epi8(load, at);
  const __mmask64 word = _mm512_cmplt_epu8_mask(places, _mm512_permutexvar_epi8(lengths, bytes));
  characters += static_cast<std::uint64_t>(std::popcount(word));
  const __mmask64 high = word & _mm512_movepi8_mask(bytes);
  for (int p = 0; p < 4; ++p) out[p] = _mm512_maskz_permutex2var_epi8(high, t.bits[p][0], bytes, t.bits[p][1]);
}

[[AVX512]] void TallyRecords(Tally& t, const std::uint8_t* records, std::size_t count) {
  const __m512i places = _mm512_load_si512(kLanes.places);
  const __m512i lengths = _mm512_load_si512(kLanes.lengths);
  // The counters and the characters' count in registers for the block, not in memory.
  __m512i first[4][4];
  std::uint64_t characters = 0;
  for (int p = 0; p < 4; ++p) {
    for (int level = 0; level < 4; ++level) first[p][level] = t.first[p][level];
  }
#define planes(i, load, out) Planes(t, places, lengths, records + (i)*kRecord, load, out, characters)
  std::size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    __m512i in[16][4];
    for (int k = 0; k < 16; ++k) planes(i + 2 * static_cast<std::size_t>(k), ~__mmask64{0}, in[k]);
    __m512i sixteens[4];
    for (int p = 0; p < 4; ++p) sixteens[p] = CarriedOut<16>(first[p], &in[0][p], 4);
    Carried(t, sixteens);
  }
  for (; i < count; i += 2) {
    __m512i in[4];
    planes(i, i + 2 <= count ? ~__mmask64{0} : (__mmask64{1} << kRecord) - 1, in);
    __m512i sixteens[4];
    for (int p = 0; p < 4; ++p) {
      for (__m512i& level : first[p]) {
        const __m512i carry = _mm512_and_si512(level, in[p]);
        level = _mm512_xor_si512(level, in[p]);
        in[p] = carry;
      }
      sixteens[p] = in[p];
    }
    Carried(t, sixteens);
  }
#undef planes
  for (int p = 0; p < 4; ++p) {
    for (int level = 0; level < 4; ++level) t.first[p][level] = first[p][level];
  }
  t.characters += characters;
}

// Letters 1 to 32 in alphabetical order without ё, as CP866 has them.
int LetterCode(int index) { return index <= 16 ? 0xA0 + index - 1 : 0xE0 + index - 17; }

[[AVX512]] void Letters() {
  static Tally t;
  alignas(64) std::uint8_t tables[4][128] = {};
  for (int l = 1; l <= 32; ++l) tables[(l - 1) / 8][LetterCode(l) - 0x80] = static_cast<std::uint8_t>(1 << (l - 1) % 8);
  for (int p = 0; p < 4; ++p) {
    t.bits[p][0] = _mm512_load_si512(tables[p]);
    t.bits[p][1] = _mm512_load_si512(tables[p] + 64);
  }
  Walk([&](int, const std::uint8_t* records, std::size_t count) { TallyRecords(t, records, count); });
  for (int p = 0; p < 4; ++p) {
    for (int level = 0; level < 4; ++level) {
      CountBits(t.first[p][level], std::uint64_t{1} << level, t.counts + 8 * p);
      CountBits(t.second[p][level], std::uint64_t{16} << level, t.counts + 8 * p);
    }
    for (int k = 0; k < t.waiting_count; ++k) CountBits(t.waiting[k][p], 16, t.counts + 8 * p);
  }
  for (int l = 1; l <= 32; ++l)
    std::printf("%d\t%llu\n", LetterCode(l), static_cast<unsigned long long>(t.counts[l - 1]));
  std::printf("letters\t%llu\n", static_cast<unsigned long long>(t.characters));
}

void WalkAlone() {
  const std::array<long, 23> counts = Counts();
  (void)counts;
  for (int n = 4; n <= 21; ++n) {
    const int fd = open(("slovar." + std::to_string(n)).c_str(), O_RDWR);
    if (fd < 0) std::exit(1);
    close(fd);
  }
  const int fd = open("LPT1", O_WRONLY | O_CREAT | O_APPEND, 0666);
  const std::string heading = "\r\n\r\n" + Cp866("БАЗОВОЕ слово мама") + "\r\n\r\n";
  if (fd < 0 || write(fd, heading.data(), heading.size()) != static_cast<ssize_t>(heading.size())) std::exit(1);
  close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "walk" && argc == 2) {
    WalkAlone();
    return 0;
  }
  const bool with_word = (mode == "listing" || mode == "words") && argc == 3;
  if (!with_word && !(mode == "letters" && argc == 2)) {
    std::fputs("usage: slovar_task_limits listing WORD | words WORD | letters | walk\n", stderr);
    return 2;
  }
  if (!(CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512CD) &&
        CPU_FEATURE_ACTIVE(AVX512_VBMI) && CPU_FEATURE_ACTIVE(AVX512_VPOPCNTDQ) && CPU_FEATURE_ACTIVE(BMI2))) {
    std::fputs("slovar_task_limits: needs AVX-512\n", stderr);
    return 3;
  }
  if (mode == "letters") {
    Letters();
  } else if (mode == "listing") {
    Listing(Cp866(argv[2]));
  } else {
    Words(Cp866(argv[2]));
  }
  return 0;
}
