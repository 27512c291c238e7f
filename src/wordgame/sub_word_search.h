// Can a dictionary word be spelled from the letters of the base word, each position used once?
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "src/dictionary/record_file.h"

namespace slovar {

// A used position of the work copy holds this character, which no letter equals.
inline constexpr std::uint8_t kUsedPosition = '0';

// The defining algorithm: for each character of the word in turn, the first position of the work
// copy that holds it is overwritten with "0"; a character with no such position rejects the word.
// The work copy is a fresh copy of the base word and is changed.
bool SubWordSearch(DictWord& work_copy, std::span<const std::uint8_t> word);

// The same answer for every byte string, from letter counts of the base word kept between words:
// each character other than "0" uses up one of its kind, and a "0" finds a used or typed "0" unless
// it stands first in the word and the base word has none.
class SubWordMatcher {
 public:
  explicit SubWordMatcher(std::span<const std::uint8_t> base_word);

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
};

}  // namespace slovar
