/*
 * Converts Russian letters to CP866 lower case and orders them by the alphabet. A table of ranks,
 * built at compile time, serves both the letter test and the comparison, so the two agree on what
 * a letter is.
 */
#include "tools/cp866_alphabet.h"

#include <algorithm>
#include <array>

#include "src/platform/cp866_letters.h"

namespace slovar::tool {
namespace {

using cp866::kLowerA;
using cp866::kLowerP;
using cp866::kLowerR;
using cp866::kLowerYa;
using cp866::kLowerYe;
using cp866::kLowerYo;
using cp866::kCapitalA;
using cp866::kCapitalR;
using cp866::kCapitalYa;
using cp866::kCapitalYo;

// The place of each lower-case letter in the alphabet, from 1; 0 for every other byte.
constexpr std::array<std::uint8_t, 256> MakeAlphabeticalRanks() {
  std::array<std::uint8_t, 256> rank{};
  std::uint8_t next = 1;
  const auto place = [&](int first, int last) {
    for (int code = first; code <= last; ++code) rank[code] = next++;
  };
  // The calls must follow the alphabet, as `next` runs on through them: е gets 6, ё 7, ж 8.
  place(kLowerA, kLowerYe);
  place(kLowerYo, kLowerYo);
  place(kLowerYe + 1, kLowerP);
  place(kLowerR, kLowerYa);
  return rank;
}

constexpr std::array<std::uint8_t, 256> kAlphabeticalRank = MakeAlphabeticalRanks();

}  // namespace

std::uint8_t LowerCaseLetter(char32_t c) {
  // Ё lies outside А to Я, so the shift below does not cover it.
  if (c == U'Ё') c = U'ё';
  if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
  const int letter = cp866::LetterOf(c);
  return letter == cp866::kNoLetter ? 0 : static_cast<std::uint8_t>(letter);
}

bool IsLowerCaseLetter(std::uint8_t cp866) { return kAlphabeticalRank[cp866] != 0; }

std::uint8_t LowerCase(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 'a');
  // The capitals are one run, but the lower-case letters break after п: 0x80 becomes 0xA0, while
  // 0x90 becomes 0xE0.
  if (c >= kCapitalA && c < kCapitalR) return static_cast<std::uint8_t>(kLowerA + (c - kCapitalA));
  if (c >= kCapitalR && c <= kCapitalYa) return static_cast<std::uint8_t>(kLowerR + (c - kCapitalR));
  return c == kCapitalYo ? kLowerYo : c;
}

std::uint8_t FoldedLetter(std::uint8_t c) { return c == kLowerYo ? kLowerYe : c; }

bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Where char is signed, 0xA0 would be a negative index without the cast.
    return kAlphabeticalRank[static_cast<std::uint8_t>(x)] < kAlphabeticalRank[static_cast<std::uint8_t>(y)];
  });
}

}  // namespace slovar::tool
