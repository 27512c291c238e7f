// Numbers as the channels write them: right-aligned in a width, never cut.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace slovar {

// Room for any 32-bit integer or any real the program formats, with its padding.
struct FormattedNumber {
  std::array<std::uint8_t, 400> bytes{};
  std::size_t size = 0;

  std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

inline constexpr int kMaxDecimals = 11;

// Decimal digits with a leading "-" when negative, blanks in front up to the width.
FormattedNumber FormatInteger(std::int32_t value, int width);

// Fixed-point from the first 12 significant digits, rounded half up on the magnitude at the last
// decimal kept (at most 11 digits are kept); blanks in front up to the width. The value must be finite
// and below 1e300 in magnitude.
FormattedNumber FormatReal(double value, int width, int decimals);

}  // namespace slovar
