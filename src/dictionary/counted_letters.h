// The exact test of a pool of counted letters on up to 64 records at once, with AVX-512: a word is spelled
// when no character of it occurs more often than the pool holds it, but for as many as the pool has blanks,
// each of which stands for one character that a blank may take. The game's base word is such a pool
// without blanks, its "0" free but as a word's first character; the solver's pools have blanks, and count
// е and ё as one letter when asked.
//
// Two records are looked at in one vector of 64 bytes, which holds both their words: those whose words hold
// a character the pool lacks (most words, for most pools) are dropped at once, and the rest are counted,
// one vector a word, by conflict detection: each character's count among the characters before it.
#pragma once

#include <array>
#include <cstdint>

#include "src/dictionary/dictionary_files.h"

namespace slovar {

struct CountedLetters {
  // Bits 0-6: how many of the byte the pool holds, kAnyNumber for more than a word can use; bit 7 (kBlankable):
  // a blank may stand for it.
  alignas(64) std::array<std::uint8_t, 256> held{};
  // Each byte as the pool counts it: е for ё when the two are one letter; used where `fold` is set.
  alignas(64) std::array<std::uint8_t, 256> same{};
  bool fold = false;
  unsigned blanks = 0;
  // A word that begins with this byte is refused; kNoByte for none.
  unsigned refused_first = kNoByte;

  static constexpr std::uint8_t kAnyNumber = 0x7F;
  static constexpr std::uint8_t kBlankable = 0x80;
  static constexpr unsigned kNoByte = 256;
};

// Bit i set when the pool spells the word of record i of the run (at most 64 records). Only for a processor
// with VectorUnit::kAvx512.
std::uint64_t CountedLettersByVector(const CountedLetters& pool, RecordRun run);

}  // namespace slovar
