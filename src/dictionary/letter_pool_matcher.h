// The sub-word test of the queries that take a base word otherwise than the game: blanks that stand for
// any one letter, е and ё as one letter, a phrase longer than a base word. A word is spelled when each of
// its characters takes one of the pool's, or a blank where the pool has none left; a blank stands only for
// a Russian letter (а..я, ё), never for any other byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "src/dictionary/dictionary_files.h"
#include "src/platform/vector_unit.h"
#include "src/dictionary/counted_letters.h"
#include "src/dictionary/sub_word_candidates.h"

namespace slovar {

struct LetterPool {
  std::string_view letters;  // CP866, any length
  unsigned blanks = 0;
  bool fold = false;  // е and ё are one letter
};

// A WordMatcher of the game's filter.
class LetterPoolMatcher {
 public:
  explicit LetterPoolMatcher(const LetterPool& pool, VectorUnit unit = BestVectorUnit());

  // Of the at most 64 records of the run, those whose words are spelled. Words with more characters outside
  // the pool than it has blanks are dropped without counting.
  std::uint64_t Accepted(RecordRun run) const {
    if (unit_ == VectorUnit::kAvx512) return CountedLettersByVector(counted_, run);
    return AcceptedOf(candidates_(set_, run, blanks_), run,
                      [this](std::span<const std::uint8_t> word) { return Accepts(word); });
  }

  bool Accepts(std::span<const std::uint8_t> word) const {
    if (word.size() > size_) return false;
    std::array<std::uint8_t, 256> left = held_;
    unsigned blanks = blanks_;
    for (const std::uint8_t c : word) {
      const std::uint8_t letter = same_[c];
      if (left[letter] > 0) {
        --left[letter];
      } else if (blanks > 0 && is_letter_[letter]) {
        --blanks;
      } else {
        return false;
      }
    }
    return true;
  }

 private:
  std::array<std::uint8_t, 256> same_{};  // each byte, ё as е when folded
  std::array<std::uint8_t, 256> held_{};  // of each byte of same_, how many the pool holds
  std::array<bool, 256> is_letter_{};
  std::size_t size_;  // letters and blanks
  unsigned blanks_;
  VectorUnit unit_;
  NibbleSet set_;
  CandidatesWithinFunction candidates_;
  CountedLetters counted_;
};

}  // namespace slovar
