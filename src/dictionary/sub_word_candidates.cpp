/*
 * Turns a base word into a character set, then picks, by that set and the processor, the byte or
 * vector scan that marks a run's records in a 64-bit mask.
 */
#include "src/dictionary/sub_word_candidates.h"

namespace slovar {

NibbleSet CharacterSetOf(std::span<const std::uint8_t> base_word) {
  NibbleSet set;
  set.holds[kUsedPosition] = true;
  for (const std::uint8_t c : base_word) set.holds[c] = true;
  int highs = 0;
  for (int c = 0; c < 256; ++c) {
    if (!set.holds[c]) continue;
    const int high = c >> 4;
    if (set.by_high[high] == 0) {
      // All eight bits are taken, so a ninth high half gets none; `holds` is already complete, and
      // the byte form reads only that.
      if (highs == 8) {
        set.usable = false;
        return set;
      }
      set.by_high[high] = static_cast<std::uint8_t>(1u << highs++);
    }
    // For 0xA5 the bit of high half 0xA joins by_low[5]; 0xB5 still fails unless it is in the set
    // itself.
    set.by_low[c & 0x0F] |= set.by_high[high];
  }
  return set;
}

std::uint64_t CandidatesByByte(const NibbleSet& set, RecordRun run) { return CandidatesWithinByByte(set, run, 0); }

CandidatesFunction CandidatesFor(const NibbleSet& set, VectorUnit unit) {
  return set.usable && unit != VectorUnit::kNone ? CandidatesByVector : CandidatesByByte;
}

std::uint64_t CandidatesWithinByByte(const NibbleSet& set, RecordRun run, unsigned outside) {
  std::uint64_t candidates = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    unsigned foreign = 0;
    for (const std::uint8_t c : RecordWord(run.record(i))) foreign += set.holds[c] ? 0 : 1;
    // Widened before the shift, as i can reach 63.
    candidates |= std::uint64_t{foreign <= outside} << i;
  }
  return candidates;
}

CandidatesWithinFunction CandidatesWithinFor(const NibbleSet& set, VectorUnit unit) {
  return set.usable && unit != VectorUnit::kNone ? CandidatesWithinByVector : CandidatesWithinByByte;
}

}  // namespace slovar
