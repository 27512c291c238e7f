#include "tools/cp866_alphabet.h"

#include <algorithm>
#include <array>

namespace slovar::tool {
namespace {

constexpr std::uint8_t kLowerA = 0xA0;  // а..п follow
constexpr std::uint8_t kLowerP = 0xAF;
constexpr std::uint8_t kLowerR = 0xE0;  // р..я follow
constexpr std::uint8_t kLowerYa = 0xEF;
constexpr std::uint8_t kLowerYo = 0xF1;
constexpr std::uint8_t kLowerYe = 0xA5;  // е, which ё follows in the alphabet
constexpr std::uint8_t kUpperA = 0x80;   // А..П follow, then Р..Я
constexpr std::uint8_t kUpperR = 0x90;
constexpr std::uint8_t kUpperYa = 0x9F;
constexpr std::uint8_t kUpperYo = 0xF0;

// The place of each lower-case letter in the alphabet, from 1; 0 for every other byte.
constexpr std::array<std::uint8_t, 256> MakeAlphabeticalRanks() {
  std::array<std::uint8_t, 256> rank{};
  std::uint8_t next = 1;
  const auto place = [&](int first, int last) {
    for (int code = first; code <= last; ++code) rank[code] = next++;
  };
  place(kLowerA, kLowerYe);
  place(kLowerYo, kLowerYo);
  place(kLowerYe + 1, kLowerP);
  place(kLowerR, kLowerYa);
  return rank;
}

constexpr std::array<std::uint8_t, 256> kAlphabeticalRank = MakeAlphabeticalRanks();

}  // namespace

std::uint8_t LowerCaseLetter(char32_t c) {
  if (c == U'ё' || c == U'Ё') return kLowerYo;
  if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
  if (c >= U'а' && c <= U'п') return static_cast<std::uint8_t>(kLowerA + (c - U'а'));
  if (c >= U'р' && c <= U'я') return static_cast<std::uint8_t>(kLowerR + (c - U'р'));
  return 0;
}

bool IsLowerCaseLetter(std::uint8_t cp866) { return kAlphabeticalRank[cp866] != 0; }

std::uint8_t LowerCase(std::uint8_t cp866) {
  if (cp866 >= 'A' && cp866 <= 'Z') return static_cast<std::uint8_t>(cp866 - 'A' + 'a');
  if (cp866 >= kUpperA && cp866 < kUpperR) return static_cast<std::uint8_t>(kLowerA + (cp866 - kUpperA));
  if (cp866 >= kUpperR && cp866 <= kUpperYa) return static_cast<std::uint8_t>(kLowerR + (cp866 - kUpperR));
  return cp866 == kUpperYo ? kLowerYo : cp866;
}

std::uint8_t FoldedLetter(std::uint8_t cp866) { return cp866 == kLowerYo ? kLowerYe : cp866; }

bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return kAlphabeticalRank[static_cast<std::uint8_t>(x)] < kAlphabeticalRank[static_cast<std::uint8_t>(y)];
  });
}

}  // namespace slovar::tool
