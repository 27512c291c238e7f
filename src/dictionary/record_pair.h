// Two records in one vector of 64 bytes, as the scans with AVX-512 load them from the first record's
// length byte: the first record whole, and the second from its length byte (lane 40) through its 21st
// character (lane 61), which is all of its word.
#pragma once

#include <array>
#include <cstdint>

#include "src/dictionary/dictionary_format.h"

namespace slovar::record_pair {

inline constexpr unsigned kSecond = kRecordSize;  // the lane of the second record's length byte
inline constexpr std::size_t kBytes = 64;

// The lanes of the first record's word and of the second's.
inline constexpr std::uint64_t kFirstWord = std::uint64_t{0x1FFFFF} << 1;
inline constexpr std::uint64_t kSecondWord = kFirstWord << kSecond;

// Of each lane: its place in its record's word, 255 outside the words.
constexpr std::array<std::uint8_t, kBytes> Places() {
  std::array<std::uint8_t, kBytes> places{};
  for (unsigned lane = 0; lane < kBytes; ++lane) {
    const unsigned at = lane % kSecond;
    places[lane] = at >= 1 && at <= kMaxWordLength ? static_cast<std::uint8_t>(at - 1) : 255;
  }
  return places;
}

// Of each lane: the lane of its record's length byte.
constexpr std::array<std::uint8_t, kBytes> LengthLanes() {
  std::array<std::uint8_t, kBytes> lanes{};
  for (unsigned lane = 0; lane < kBytes; ++lane) lanes[lane] = lane < kSecond ? 0 : kSecond;
  return lanes;
}

alignas(64) inline constexpr std::array<std::uint8_t, kBytes> kPlaces = Places();
alignas(64) inline constexpr std::array<std::uint8_t, kBytes> kLengthLanes = LengthLanes();

}  // namespace slovar::record_pair
