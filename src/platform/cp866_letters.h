// The Russian letters in CP866, named once for the program, its tool and its tests: А..Я at 0x80, а..п at
// 0xA0, р..я at 0xE0, Ё and ё at 0xF0 and 0xF1.
#pragma once

#include <cstdint>

namespace slovar::cp866 {

inline constexpr std::uint8_t kCapitalA = 0x80;  // А..П follow, then Р..Я
inline constexpr std::uint8_t kCapitalR = 0x90;
inline constexpr std::uint8_t kCapitalYa = 0x9F;
inline constexpr std::uint8_t kLowerA = 0xA0;  // а..п follow
inline constexpr std::uint8_t kLowerYe = 0xA5;  // е, which ё follows in the alphabet
inline constexpr std::uint8_t kLowerP = 0xAF;
inline constexpr std::uint8_t kLowerR = 0xE0;  // р..я follow
inline constexpr std::uint8_t kLowerYa = 0xEF;
inline constexpr std::uint8_t kCapitalYo = 0xF0;
inline constexpr std::uint8_t kLowerYo = 0xF1;

inline constexpr int kNoLetter = -1;

// The CP866 byte of a Russian letter, capital or small, given as its Unicode code point; kNoLetter for any
// other.
constexpr int LetterOf(char32_t code) {
  if (code >= U'А' && code <= U'Я') return static_cast<int>(kCapitalA + (code - U'А'));
  if (code >= U'а' && code <= U'п') return static_cast<int>(kLowerA + (code - U'а'));
  if (code >= U'р' && code <= U'я') return static_cast<int>(kLowerR + (code - U'р'));
  if (code == U'Ё') return kCapitalYo;
  if (code == U'ё') return kLowerYo;
  return kNoLetter;
}

}  // namespace slovar::cp866
