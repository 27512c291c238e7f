/*
 * Tests whether a word can be spelled from a base word's characters, by marking positions in a
 * copy or from counts taken up front.
 */
#include "src/wordgame/sub_word_search.h"

namespace slovar {

bool SubWordSearch(DictWord& work_copy, std::span<const std::uint8_t> word) {
  for (const std::uint8_t c : word) {
    std::size_t position = 0;
    while (position < work_copy.length && work_copy.chars[position] != c) ++position;
    // Positions marked so far stay marked, so this copy cannot serve another word.
    if (position == work_copy.length) return false;
    work_copy.chars[position] = kUsedPosition;
  }
  return true;
}

SubWordMatcher::SubWordMatcher(std::span<const std::uint8_t> base_word) {
  for (const std::uint8_t c : base_word) {
    if (c == kUsedPosition) {
      base_has_used_mark_ = true;
    } else {
      ++left_[c];
    }
  }
}

}  // namespace slovar
