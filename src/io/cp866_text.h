// The program's own texts are written in UTF-8 in the source and turned into CP866 bytes at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "src/platform/cp866_letters.h"

namespace slovar {

template <std::size_t Capacity>
struct Cp866Text {
  std::array<std::uint8_t, Capacity> bytes{};
  std::size_t size = 0;

  constexpr std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

inline constexpr int kNoCp866Code = -1;

// The CP866 byte of a Unicode code point that the program's texts use (ASCII and the Russian letters),
// or kNoCp866Code.
constexpr int Cp866FromCodePoint(char32_t code) {
  if (code < 0x80) return static_cast<int>(code);
  const int letter = cp866::LetterOf(code);
  return letter == cp866::kNoLetter ? kNoCp866Code : letter;
}

// The CP866 byte of the UTF-8 character at `at`, which moves past it; kNoCp866Code for a character
// outside ASCII and the Russian letters, and for a sequence cut short.
constexpr int NextCp866(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1) {
    ++at;
    return lead;
  }
  if (length != 2 || at + 1 >= utf8.size()) {
    at += length;
    return kNoCp866Code;
  }
  const auto code = static_cast<char32_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
  at += 2;
  return Cp866FromCodePoint(code);
}

// Cp866("Игра в слова"): the CP866 bytes of a UTF-8 literal; plain ASCII and Cyrillic only.
template <std::size_t N>
consteval Cp866Text<N> Cp866(const char (&utf8)[N]) {
  Cp866Text<N> text;
  const std::string_view literal(utf8, N - 1);
  for (std::size_t at = 0; at < literal.size();) {
    const int code = NextCp866(literal, at);
    if (code == kNoCp866Code) throw "character without a CP866 code";
    text.bytes[text.size++] = static_cast<std::uint8_t>(code);
  }
  return text;
}

}  // namespace slovar
