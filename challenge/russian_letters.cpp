/*
 * Maps Russian letters between capital and small by their CP866 byte ranges, and compares words
 * through one folding. SpelledFrom folds both words first, so neither case nor ё makes a
 * difference to it. Bytes are tested as unsigned, since a plain char may be negative for these
 * letters.
 */
#include "challenge/russian_letters.h"

#include <array>

namespace slovar::challenge {
namespace {

constexpr std::uint8_t kCapitalIo = 0xF0;  // Ё

}  // namespace

std::uint8_t SmallLetter(std::uint8_t c) {
  // The small letters lie in two separate runs, hence two offsets: П 0x8F + 0x20 = 0xAF, but Р
  // 0x90 + 0x50 = 0xE0.
  if (c >= 0x80 && c <= 0x8F) return static_cast<std::uint8_t>(c + 0x20);  // А..П
  if (c >= 0x90 && c <= 0x9F) return static_cast<std::uint8_t>(c + 0x50);  // Р..Я
  if (c == kCapitalIo) return kSmallIo;
  return c;
}

bool IsSmallLetter(std::uint8_t c) { return (c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == kSmallIo; }

Cp866 InSmallLetters(std::string_view word) {
  Cp866 small(word);
  for (char& c : small) c = static_cast<char>(SmallLetter(static_cast<std::uint8_t>(c)));
  return small;
}

Cp866 Folded(std::string_view word) {
  Cp866 folded = InSmallLetters(word);
  for (char& c : folded)
    if (static_cast<std::uint8_t>(c) == kSmallIo) c = static_cast<char>(kSmallIe);
  return folded;
}

bool SpelledFrom(std::string_view word, std::string_view base) {
  // Counts the letters of base, then takes one off for each letter of word; below zero, the letter
  // has run out. With base слон, соно takes о from 1 to 0 and then to -1, so it fails. An empty
  // word passes.
  std::array<int, 256> left{};
  for (const char c : Folded(base)) ++left[static_cast<std::uint8_t>(c)];
  for (const char c : Folded(word))
    if (--left[static_cast<std::uint8_t>(c)] < 0) return false;
  return true;
}

Cp866 InCapitals(std::string_view word) {
  Cp866 capitals(word);
  for (char& c : capitals) {
    const auto small = static_cast<std::uint8_t>(c);
    if (small >= 0xA0 && small <= 0xAF) c = static_cast<char>(small - 0x20);
    if (small >= 0xE0 && small <= 0xEF) c = static_cast<char>(small - 0x50);
    if (small == kSmallIo) c = static_cast<char>(kCapitalIo);
  }
  return capitals;
}

}  // namespace slovar::challenge
