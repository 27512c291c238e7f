/*
 * Prepares the lookup tables with which LetterPoolMatcher tests words against a pool of letters
 * and blanks. The constructor maps bytes to letters, counts the pool by those letters, and derives
 * from both the pre-check set and the table for the vector form.
 */
#include "src/dictionary/letter_pool_matcher.h"

#include <algorithm>
#include <limits>
#include <string>

#include "src/platform/cp866_letters.h"

namespace slovar {
namespace {

// The pool's characters for the pre-check: with е and ё as one letter, a word may hold either.
NibbleSet PreCheckSet(const LetterPool& pool, const std::array<std::uint8_t, 256>& same) {
  std::array<bool, 256> held{};
  for (const char c : pool.letters) held[same[static_cast<std::uint8_t>(c)]] = true;
  std::string characters;
  for (int c = 0; c < 256; ++c) {
    // With folding, a pool holding just е lets both е and ё into the set.
    if (held[same[c]]) characters.push_back(static_cast<char>(c));
  }
  return CharacterSetOf({reinterpret_cast<const std::uint8_t*>(characters.data()), characters.size()});
}

}  // namespace

LetterPoolMatcher::LetterPoolMatcher(const LetterPool& pool, VectorUnit unit)
    : size_(pool.letters.size() + pool.blanks), blanks_(pool.blanks), unit_(unit) {
  // Filled first, because the counts and sets below look letters up through same_.
  for (int c = 0; c < 256; ++c) {
    same_[c] = pool.fold ? cp866::FoldedLetter(static_cast<std::uint8_t>(c)) : static_cast<std::uint8_t>(c);
    is_letter_[c] = cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c));
  }
  for (const char c : pool.letters) {
    std::uint8_t& held = held_[same_[static_cast<std::uint8_t>(c)]];
    // Stops at 255, where one more would wrap to 0 and lose the letter.
    if (held < std::numeric_limits<std::uint8_t>::max()) ++held;
  }
  set_ = PreCheckSet(pool, same_);
  candidates_ = CandidatesWithinFor(set_, unit);
  counted_.fold = pool.fold;
  counted_.blanks = pool.blanks;
  for (int c = 0; c < 256; ++c) {
    const std::uint8_t letter = same_[c];
    counted_.same[c] = letter;
    // Capped before the flag joins it in one byte. Folded, е and ё both receive their common
    // count.
    counted_.held[c] = static_cast<std::uint8_t>(std::min<unsigned>(held_[letter], CountedLetters::kAnyNumber) |
                                                 (is_letter_[letter] ? CountedLetters::kBlankable : 0));
  }
}

}  // namespace slovar
