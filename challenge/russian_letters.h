// The letters of the challenge as the player types them: capitals taken as small letters, and е and ё as
// one letter, so that a word is found however it is typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slovar::challenge {

// CP866 bytes, as the dictionary holds its words.
using Cp866 = std::string;

inline constexpr std::uint8_t kSmallIe = 0xA5;  // е
inline constexpr std::uint8_t kSmallIo = 0xF1;  // ё

// The small letter of a CP866 capital (А..Я, Ё); any other byte as it is.
std::uint8_t SmallLetter(std::uint8_t c);

// Whether c is a small Russian letter а..я or ё.
bool IsSmallLetter(std::uint8_t c);

// The word in small letters.
Cp866 InSmallLetters(std::string_view word);

// The word in small letters with ё written е: two words that match as typed have the same folding.
Cp866 Folded(std::string_view word);

// Whether `word` can be spelled from the letters of `base`, each letter of base used at most once, е and
// ё being one letter.
bool SpelledFrom(std::string_view word, std::string_view base);

// The word in capitals, for the base word's letters on the screen (ё as Ё).
Cp866 InCapitals(std::string_view word);

}  // namespace slovar::challenge
