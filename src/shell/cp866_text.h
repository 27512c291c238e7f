// The program's own texts are written in UTF-8 in the source and turned into CP866 bytes at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace slovar {

template <std::size_t Capacity>
struct Cp866Text {
  std::array<std::uint8_t, Capacity> bytes{};
  std::size_t size = 0;

  constexpr std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

// The CP866 byte of a Unicode code point that the program's texts use: ASCII and the Russian letters.
consteval std::uint8_t Cp866FromCodePoint(char32_t code) {
  if (code < 0x80) return static_cast<std::uint8_t>(code);
  if (code >= U'А' && code <= U'Я') return static_cast<std::uint8_t>(0x80 + (code - U'А'));
  if (code >= U'а' && code <= U'п') return static_cast<std::uint8_t>(0xA0 + (code - U'а'));
  if (code >= U'р' && code <= U'я') return static_cast<std::uint8_t>(0xE0 + (code - U'р'));
  if (code == U'Ё') return 0xF0;
  if (code == U'ё') return 0xF1;
  throw "character without a CP866 code";
}

// Cp866("Игра в слова"): the CP866 bytes of a UTF-8 literal; plain ASCII and Cyrillic only.
template <std::size_t N>
consteval Cp866Text<N> Cp866(const char (&utf8)[N]) {
  Cp866Text<N> text;
  for (std::size_t at = 0; at + 1 < N;) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    char32_t code = lead;
    if (lead >= 0xC0) {
      code = static_cast<char32_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F));
      at += 2;
    } else {
      at += 1;
    }
    text.bytes[text.size++] = Cp866FromCodePoint(code);
  }
  return text;
}

}  // namespace slovar
