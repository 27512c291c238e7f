// The Russian letters in CP866, named once for the program, its tool, the challenge and their tests: А..Я
// at 0x80, а..п at 0xA0, р..я at 0xE0, Ё and ё at 0xF0 and 0xF1; their case, е and ё taken as one letter,
// and the alphabetical order, in which ё follows е although the code page puts it after я.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace slovar::cp866 {

inline constexpr std::uint8_t kCapitalA = 0x80;  // А..П follow, then Р..Я
inline constexpr std::uint8_t kCapitalR = 0x90;
inline constexpr std::uint8_t kCapitalYa = 0x9F;
inline constexpr std::uint8_t kLowerA = 0xA0;   // а..п follow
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

// A capital (Russian or Latin) as lower case; any other byte as it is.
constexpr std::uint8_t LowerCase(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 'a');
  if (c >= kCapitalA && c < kCapitalR) return static_cast<std::uint8_t>(kLowerA + (c - kCapitalA));
  if (c >= kCapitalR && c <= kCapitalYa) return static_cast<std::uint8_t>(kLowerR + (c - kCapitalR));
  return c == kCapitalYo ? kLowerYo : c;
}

// A small Russian letter as a capital; any other byte as it is.
constexpr std::uint8_t UpperCase(std::uint8_t c) {
  if (c >= kLowerA && c <= kLowerP) return static_cast<std::uint8_t>(kCapitalA + (c - kLowerA));
  if (c >= kLowerR && c <= kLowerYa) return static_cast<std::uint8_t>(kCapitalR + (c - kLowerR));
  return c == kLowerYo ? kCapitalYo : c;
}

// The lower-case CP866 letter of the Russian letter `code`, a capital taken as small; 0 when it is none.
constexpr std::uint8_t LowerCaseLetterOf(char32_t code) {
  const int letter = LetterOf(code);
  return letter == kNoLetter ? 0 : LowerCase(static_cast<std::uint8_t>(letter));
}

// ё as е, for a comparison that takes them as one letter; any other byte as it is.
constexpr std::uint8_t FoldedLetter(std::uint8_t c) { return c == kLowerYo ? kLowerYe : c; }

namespace internal {

// The place of each lower-case letter in the alphabet, from 1; 0 for every other byte.
constexpr std::array<std::uint8_t, 256> MakeAlphabeticalRanks() {
  std::array<std::uint8_t, 256> rank{};
  std::uint8_t next = 1;
  const auto place = [&](int first, int last) {
    for (int code = first; code <= last; ++code) rank[static_cast<std::size_t>(code)] = next++;
  };
  place(kLowerA, kLowerYe);
  place(kLowerYo, kLowerYo);
  place(kLowerYe + 1, kLowerP);
  place(kLowerR, kLowerYa);
  return rank;
}

inline constexpr std::array<std::uint8_t, 256> kAlphabeticalRank = MakeAlphabeticalRanks();

}  // namespace internal

// а..я and ё.
constexpr bool IsLowerCaseLetter(std::uint8_t c) { return internal::kAlphabeticalRank[c] != 0; }

// Russian alphabetical order of lower-case CP866 words.
constexpr bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return internal::kAlphabeticalRank[static_cast<std::uint8_t>(x)] <
           internal::kAlphabeticalRank[static_cast<std::uint8_t>(y)];
  });
}

// `word` with each byte as `rule` gives it, such as LowerCase.
template <typename Rule>
std::string Mapped(std::string_view word, Rule rule) {
  std::string mapped(word);
  for (char& c : mapped) c = static_cast<char>(rule(static_cast<std::uint8_t>(c)));
  return mapped;
}

}  // namespace slovar::cp866
