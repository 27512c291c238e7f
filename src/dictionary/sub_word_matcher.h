// The fast sub-word test of the listing: the same answer as the defining search for every byte string.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_files.h"
#include "src/platform/vector_unit.h"
#include "src/dictionary/counted_letters.h"
#include "src/dictionary/sub_word_candidates.h"

namespace slovar {

// The characters of the base word counted in fields of 6 bits, packed in three 64-bit words: a field
// starts at 31 less the character's count in the base word and each occurrence in a word adds 1, so a
// word uses a character more often than the base word holds it exactly when its field reaches 32. All
// other characters share one field that starts at 31. A "0" adds nothing: it finds a used or typed "0",
// unless it stands first in the word and the base word has none. With no counts to give back after a word,
// the 41,480 words of the real dictionary that a 21-letter base word spells are tested in half the time
// (sub_word_matcher_perftest.cpp).
class SubWordMatcher {
 public:
  // With the vector unit given, for a test of each form; by default the best there is.
  explicit SubWordMatcher(std::span<const std::uint8_t> base_word, VectorUnit unit = BestVectorUnit());

  // Of the at most 64 records of the run, those whose words are accepted: bit i for record i. A word with a
  // character that the base word lacks, other than "0", never is, and most words have one: the vector
  // forms find them without counting, so that the count runs on the few that are left.
  std::uint64_t Accepted(RecordRun run) const {
    if (unit_ == VectorUnit::kAvx512) return CountedLettersByVector(counted_, run);
    return AcceptedOf(candidates_(set_, run), run,
                      [this](std::span<const std::uint8_t> word) { return Accepts(word); });
  }

  bool Accepts(std::span<const std::uint8_t> word) const {
    if (!word.empty() && word[0] == kUsedPosition && !base_has_used_mark_) return false;
    Fields fields = start_;
    for (const std::uint8_t c : word) {
      for (std::size_t k = 0; k < kWords; ++k) fields[k] += add_[c][k];
    }
    std::uint64_t over = 0;
    for (std::size_t k = 0; k < kWords; ++k) over |= fields[k] & over_[k];
    return over == 0;
  }

 private:
  static constexpr std::size_t kWords = 3;
  using Fields = std::array<std::uint64_t, kWords>;

  std::array<Fields, 256> add_{};
  Fields start_{};
  Fields over_{};
  bool base_has_used_mark_ = false;
  VectorUnit unit_;
  NibbleSet set_;
  CandidatesFunction candidates_;
  CountedLetters counted_;
};

}  // namespace slovar
