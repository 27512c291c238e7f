// A crossword pattern over whole words: '?' one letter, '*' any run of letters (none too), '[абв]' one of
// the letters listed, '[!абв]' or '[^абв]' a letter not listed, as in the shell's patterns, any other
// character itself. Letters are the Russian ones (а..я, ё).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/sub_word_candidates.h"

namespace slovar {

// A character of a pattern as it was typed: its CP866 byte, and whether it was typed as one of the ASCII
// marks of blanks and patterns ('?', '*', '[', ']', and '!' and '^' after '['), not the '?' of a character that CP866 lacks.
struct TypedCharacter {
  std::uint8_t cp866 = 0;
  bool mark = false;
};

class PatternError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// What a word must be for a pattern, looked at without matching: its length, and its first and last
// characters, as the pre-check takes them. More characters looked at so cost more than they spare the
// match, and the same look 64 bytes at once with AVX-512 costs more than this one byte by byte (bench/run).
struct PatternEnds {
  std::array<bool, 256> first{};
  std::array<bool, 256> last{};
  std::uint8_t shortest = 0;
  std::uint8_t longest = 0;
};

// A WordMatcher of the game's filter.
class WordPattern {
 public:
  // With `fold`, е and ё in the pattern each stand for both. Throws PatternError for a class that is not
  // closed or is empty.
  WordPattern(const std::vector<TypedCharacter>& pattern, bool fold);

  // The records whose words are of a length the pattern can have, and begin and end as it may.
  std::uint64_t Candidates(RecordRun run) const;
  // Of those, the records whose words the pattern matches.
  std::uint64_t Accepted(RecordRun run) const {
    return AcceptedOf(Candidates(run), run, [this](std::span<const std::uint8_t> word) { return Accepts(word); });
  }

  bool Accepts(std::span<const std::uint8_t> word) const;

 private:
  struct Item {
    bool any_run;     // '*'
    std::size_t set;  // of one character, in sets_
  };

  using CharacterSet = std::array<bool, 256>;

  std::vector<CharacterSet> sets_;
  std::vector<Item> items_;
  CharacterSet letters_{};
  // Of the first and the last character of a word, when the pattern fixes them; else every byte.
  PatternEnds ends_;
};

}  // namespace slovar
