/*
 * Scans the work copy from its start for each character; a rejected word leaves its earlier marks
 * there, and an empty word is accepted.
 */
#include "tests/support/sub_word_search.h"

namespace slovar {

bool SubWordSearch(DictWord& work_copy, std::span<const std::uint8_t> word) {
  for (const std::uint8_t c : word) {
    std::size_t position = 0;
    while (position < work_copy.length && work_copy.chars[position] != c) ++position;
    if (position == work_copy.length) return false;
    work_copy.chars[position] = kUsedPosition;
  }
  return true;
}

}  // namespace slovar
