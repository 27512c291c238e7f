// The quick pre-check of the word game: which of up to 64 records hold only characters of the base
// word (and "0"). Most words hold a character the base word lacks, and these are rejected here without
// counting.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_files.h"
#include "src/platform/vector_unit.h"

namespace slovar {

// A used position of the work copy of the defining search holds this character, which no letter equals;
// the fast tests give it the same meaning.
inline constexpr std::uint8_t kUsedPosition = '0';

// The characters of the base word and "0", as two tables of 16 entries that a vector of bytes is looked
// up in at once: a byte is in the set when the entry of its low half and that of its high half share a
// bit. Each bit stands for one high half, so this holds any set of at most 8 different high halves.
struct NibbleSet {
  std::array<std::uint8_t, 16> by_low{};
  std::array<std::uint8_t, 16> by_high{};
  bool usable = true;             // false: more than 8 high halves
  std::array<bool, 256> holds{};  // the same set, byte by byte, for any base word
};

NibbleSet CharacterSetOf(std::span<const std::uint8_t> base_word);

// Bit i set when the word of record i of the run (at most 64 records) holds only characters of the set:
// byte by byte for any set, or 32 bytes at once for a usable set on a processor with VectorUnit::kAvx2 or
// more, with the same answer.
std::uint64_t CandidatesByByte(const NibbleSet& set, RecordRun run);
std::uint64_t CandidatesByVector(const NibbleSet& set, RecordRun run);

using CandidatesFunction = std::uint64_t (*)(const NibbleSet&, RecordRun);

// The fastest form that `unit` has for the set.
CandidatesFunction CandidatesFor(const NibbleSet& set, VectorUnit unit);

// Bit i set when the word of record i holds at most `outside` characters that are not in the set: the
// pre-check of a base word with blanks, each of which may stand for one of them. The same two ways.
std::uint64_t CandidatesWithinByByte(const NibbleSet& set, RecordRun run, unsigned outside);
std::uint64_t CandidatesWithinByVector(const NibbleSet& set, RecordRun run, unsigned outside);

using CandidatesWithinFunction = std::uint64_t (*)(const NibbleSet&, RecordRun, unsigned);

CandidatesWithinFunction CandidatesWithinFor(const NibbleSet& set, VectorUnit unit);

// Of the candidates of a run, the records whose words `accepts` takes.
template <typename Accepts>
std::uint64_t AcceptedOf(std::uint64_t candidates, RecordRun run, const Accepts& accepts) {
  std::uint64_t accepted = 0;
  for (; candidates != 0; candidates &= candidates - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(candidates));
    accepted |= std::uint64_t{accepts(RecordWord(run.record(k)))} << k;
  }
  return accepted;
}

}  // namespace slovar
