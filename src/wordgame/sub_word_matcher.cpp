/*
 * Sets up what a matcher tests words against: the base word's character set, letter counts and
 * typed "0".
 */
#include "src/wordgame/sub_word_matcher.h"

namespace slovar {

SubWordMatcher::SubWordMatcher(std::span<const std::uint8_t> base_word)
    : set_(CharacterSetOf(base_word)), candidates_(CandidatesFor(set_)) {
  for (const std::uint8_t c : base_word) {
    if (c == kUsedPosition) {
      base_has_used_mark_ = true;
    } else {
      ++left_[c];
    }
  }
}

}  // namespace slovar
