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
// byte by byte for any set, or 32 bytes at once for a usable set where the processor can
// (HasVectorCandidates), with the same answer.
std::uint64_t CandidatesByByte(const NibbleSet& set, RecordRun run);
std::uint64_t CandidatesByVector(const NibbleSet& set, RecordRun run);
bool HasVectorCandidates();

// The same answer for every byte string, from letter counts of the base word kept between words:
// each character other than "0" uses up one of its kind, and a "0" finds a used or typed "0" unless
// it stands first in the word and the base word has none.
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
  using CandidatesFunction = std::uint64_t (*)(const NibbleSet&, RecordRun);

  std::array<std::uint8_t, 256> left_{};
  bool base_has_used_mark_ = false;
  NibbleSet set_;
  CandidatesFunction candidates_;
};

}  // namespace slovar
