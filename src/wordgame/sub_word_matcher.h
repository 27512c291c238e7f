// The fast sub-word test of the listing: the same answer as the defining search for every byte string.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "src/dictionary/record_file.h"
#include "src/wordgame/sub_word_candidates.h"
#include "src/wordgame/sub_word_search.h"

namespace slovar {

// Letter counts of the base word kept between words: each character other than "0" uses up one of its
// kind, and a "0" finds a used or typed "0" unless it stands first in the word and the base word has none.
class SubWordMatcher {
 public:
  explicit SubWordMatcher(std::span<const std::uint8_t> base_word);

  // Of the at most 64 records of the run, those whose words may be accepted: bit i for record i. A word
  // with a character that the base word lacks, other than "0", never is, and most words have one; this
  // finds them without counting, so that Accepts runs on the few that are left.
  std::uint64_t Candidates(RecordRun run) const { return candidates_(set_, run); }

  bool Accepts(std::span<const std::uint8_t> word) {
    std::size_t at = 0;
    bool accepted = true;
    for (; at < word.size(); ++at) {
      const std::uint8_t c = word[at];
      if (c == kUsedPosition) {
        if (at == 0 && !base_has_used_mark_) {
          accepted = false;
          break;
        }
        continue;
      }
      if (left_[c] == 0) {
        accepted = false;
        break;
      }
      --left_[c];
    }
    // Give back what this word used, so the counts serve the next one.
    for (std::size_t i = 0; i < at; ++i) {
      if (word[i] != kUsedPosition) ++left_[word[i]];
    }
    return accepted;
  }

 private:
  std::array<std::uint8_t, 256> left_{};
  bool base_has_used_mark_ = false;
  NibbleSet set_;
  CandidatesFunction candidates_;
};

}  // namespace slovar
