// FNV-1a, 64 bits: the same on every machine, for what the challenge names or orders by a hash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slovar::challenge {

constexpr std::uint64_t Hashed(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The hash in sixteen hexadecimal digits, for a file's name.
inline std::string HashedName(std::string_view bytes) {
  std::uint64_t hash = Hashed(bytes);
  std::string digits(16, '0');
  for (std::size_t at = 16; at-- > 0; hash >>= 4) digits[at] = "0123456789abcdef"[hash & 0xF];
  return digits;
}

}  // namespace slovar::challenge
