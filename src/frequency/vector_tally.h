// The letter tally 64 bytes at once, with AVX-512: two records a vector, each of their characters looked
// up in four tables in which each of the 32 letters is one bit of a byte, and those bits added up by
// carry-save adders into counters that hold one bit of every count each. No counter in memory is touched
// for a letter, and a word's length needs no loop.
#pragma once

#include <array>
#include <cstdint>

#include "src/dictionary/dictionary_files.h"

namespace slovar {

class VectorTally {
 public:
  // The records' words counted in. Only for a processor with VectorUnit::kAvx512.
  void Words(RecordRun run);

  // [0]: the characters counted; [1..32]: each letter's count, by letter index.
  std::array<std::uint64_t, 33> Counts() const;

  static constexpr int kPlanes = 4;      // of 8 letters each
  static constexpr int kGroup = 16;      // inputs of one tree of adders
  static constexpr int kTreeLevels = 4;  // its counters: of 1, 2, 4 and 8
  static constexpr int kVectorBytes = 64;

  using Vector = std::array<std::uint8_t, kVectorBytes>;
  // Counters of one tree for each plane, level by level.
  using Tree = std::array<std::array<Vector, kTreeLevels>, kPlanes>;

 private:
  // The 16 carries that wait, into the second tree.
  void SecondTree();

  // The first tree takes the records, 16 pairs at a time; its carries out, each worth 16, wait here until
  // there are 16 of them for the second tree; what the second carries out, each worth 256, is counted.
  alignas(64) Tree first_{};
  alignas(64) Tree second_{};
  alignas(64) std::array<std::array<Vector, kPlanes>, kGroup> waiting_{};
  int waiting_count_ = 0;
  std::array<std::uint64_t, 32> counted_{};
  std::uint64_t characters_ = 0;
};

}  // namespace slovar
