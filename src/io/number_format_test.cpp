#include "src/io/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace slovar {
namespace {

std::string Text(const FormattedNumber& number) { return {number.bytes.begin(), number.bytes.begin() + number.size}; }

struct IntegerCase {
  std::int32_t value;
  int width;
  const char* text;
};

TEST(FormatInteger, RightAlignsAndNeverCuts) {
  const IntegerCase cases[] = {
      {345, 11, "        345"},
      {-7, 3, " -7"},
      {std::numeric_limits<std::int32_t>::min(), 11, "-2147483648"},
      {std::numeric_limits<std::int32_t>::max(), 0, "2147483647"},
      {123, 2, "123"},
      {0, 1, "0"},
      {0, 0, "0"},
      {-1, -5, "-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(FormatInteger(c.value, c.width)), c.text) << c.value << " in " << c.width;
}

struct RealCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

TEST(FormatReal, FixedPointFromTwelveDigitsRoundedHalfUp) {
  const RealCase cases[] = {
      {0.0384615384615, 8, 6, "0.038462"},
      {0.5, 8, 6, "0.500000"},
      {0.0, 8, 6, "0.000000"},
      {1.0, 8, 6, "1.000000"},
      {7.849, 4, 2, "7.85"},
      {12.5, 4, 2, "12.50"},
      {10.5, 4, 2, "10.50"},
      // Only the leading digit decides when no digit before it is kept.
      {0.006, 4, 2, "0.01"},
      {0.004, 4, 2, "0.00"},
      // No digit remains at all: the value shows as zero.
      {0.0004, 0, 2, "0.00"},
      // A carry out of the leading digit adds a place.
      {9.996, 0, 2, "10.00"},
      {9.995, 0, 2, "9.99"},  // 9.99499999999999957... as a double
      {0.9999996, 8, 6, "1.000000"},
      {0.5, 0, 0, "1"},
      {0.4, 0, 0, "0"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {-0.25, 6, 1, "  -0.3"},
      // Half up on the magnitude, not to even and not on the binary value: 0.125 is exact, 1.005 is not.
      {0.125, 0, 2, "0.13"},
      {1.0049999999999999, 0, 2, "1.00"},
      // At most 11 digits are kept; the 12th decides; places beyond show 0.
      {123456789012.0, 0, 0, "123456789010"},
      {1234567890.123456, 0, 11, "1234567890.10000000000"},
      {1.0 / 3.0, 0, 11, "0.33333333333"},
      {2.0 / 3.0, 0, 11, "0.66666666667"},
      {1.0 / 3.0, 0, 20, "0.33333333333"},
      {0.1, 0, -3, "0"},
      {1e-20, 8, 6, "0.000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(FormatReal(c.value, c.width, c.decimals)), c.text)
        << c.value << " in " << c.width << ":" << c.decimals;
  }
}

TEST(FormatReal, EveryFrequencyFillsEightCharacters) {
  for (int count = 0; count <= 1000; count += 7) {
    EXPECT_EQ(FormatReal(count / 1000.0, 8, 6).size, 8u) << count;
  }
}

}  // namespace
}  // namespace slovar
