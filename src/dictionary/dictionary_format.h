// The layout of the dictionary on disk: the record files "slovar.4" to "slovar.21" and the index
// "slovar.nnn". Shared by the program and the dictionary tool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace slovar {

inline constexpr std::size_t kRecordSize = 40;
inline constexpr std::uint8_t kMaxWordLength = 21;
inline constexpr std::uint8_t kFirstLengthIndex = 4;
inline constexpr std::uint8_t kLastLengthIndex = 21;
inline constexpr int kWordCountEntries = 22;

inline constexpr char kWordCountFileName[] = "slovar.nnn";
// The words of the day of the challenge beside a dictionary made for it, CP866, each ended by CR LF; no
// file of the game's.
inline constexpr char kDayListFileName[] = "slovar.day";

// "slovar." and n in decimal without leading zeros, as a C string.
using FileName = std::array<char, 12>;

constexpr FileName DictionaryFileName(std::uint8_t n) {
  FileName name{'s', 'l', 'o', 'v', 'a', 'r', '.'};
  std::size_t at = 7;
  if (n >= 10) name[at++] = static_cast<char>('0' + n / 10);
  name[at] = static_cast<char>('0' + n % 10);
  return name;
}

inline constexpr std::size_t kDictionaryFiles = kLastLengthIndex - kFirstLengthIndex + 2;

// slovar.4 to slovar.21, then slovar.nnn: the order in which a build puts them in place.
constexpr std::array<FileName, kDictionaryFiles> DictionaryFileNames() {
  std::array<FileName, kDictionaryFiles> names{};
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n)
    names[n - kFirstLengthIndex] = DictionaryFileName(n);
  for (std::size_t at = 0; kWordCountFileName[at] != '\0'; ++at) names.back()[at] = kWordCountFileName[at];
  return names;
}

}  // namespace slovar
