// WriteReal's text for random finite values below 1e300 in magnitude, random widths and numbers of
// decimals, against a reference built here from the value's exact decimal expansion (a big integer
// m * 2^k or m * 5^k, so nothing is rounded on the way): its first 12 significant digits, rounded
// half up at the n-th of them, n = e + 1 + decimals but at most 11. Fewer than 0 decimals count as
// 0, as more than 11 count as 11.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "src/io/number_format.h"

namespace {

constexpr int kSignificantDigits = 12;
constexpr int kMostDigitsKept = 11;
constexpr int kMostDecimals = 11;
constexpr double kLargest = 1e300;

// A natural number in base 10^9, lowest limb first.
class BigNatural {
 public:
  explicit BigNatural(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  // Multiplies by base^exponent, a limb-sized power at a time.
  void MultiplyByPower(std::uint32_t base, int exponent, std::uint32_t largest_power, int largest_exponent) {
    for (; exponent >= largest_exponent; exponent -= largest_exponent) Multiply(largest_power);
    for (; exponent > 0; --exponent) Multiply(base);
  }

  std::string Decimal() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      char nine[10];
      std::snprintf(nine, sizeof nine, "%09u", static_cast<unsigned>(*limb));
      text += nine;
    }
    return text;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

// The first 12 significant digits of the magnitude, cut, not rounded, and the power of ten of the first.
struct Expansion {
  std::string digits;
  int exponent = 0;
};

Expansion ExactExpansion(double magnitude) {
  if (magnitude == 0.0) return {std::string(kSignificantDigits, '0'), 0};
  int binary_exponent = 0;
  const double fraction = std::frexp(magnitude, &binary_exponent);
  // magnitude = mantissa * 2^(binary_exponent - 53) exactly, the mantissa below 2^53.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int power_of_two = binary_exponent - 53;
  BigNatural exact(mantissa);
  int places_after_point = 0;
  if (power_of_two >= 0) {
    exact.MultiplyByPower(2, power_of_two, 1u << 29, 29);
  } else {
    // m / 2^k = m * 5^k / 10^k
    exact.MultiplyByPower(5, -power_of_two, 244140625u /* 5^12 */, 12);
    places_after_point = -power_of_two;
  }
  std::string digits = exact.Decimal();
  Expansion expansion;
  expansion.exponent = static_cast<int>(digits.size()) - 1 - places_after_point;
  digits.resize(std::max<std::size_t>(digits.size(), kSignificantDigits), '0');
  expansion.digits = digits.substr(0, kSignificantDigits);
  return expansion;
}

// Adds one to a string of decimal digits; "" + 1 is "1".
std::string PlusOne(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return "1" + digits;
}

std::string ReferenceText(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  Expansion expansion = ExactExpansion(std::fabs(value));
  const int kept = std::min(expansion.exponent + 1 + decimals, kMostDigitsKept);
  // The kept digits, standing for the places exponent, exponent - 1, and so on.
  std::string digits;
  if (kept >= 0) {
    digits = expansion.digits.substr(0, static_cast<std::size_t>(kept));
    if (expansion.digits[static_cast<std::size_t>(kept)] >= '5') {
      const std::string rounded = PlusOne(digits);
      if (rounded.size() > digits.size()) ++expansion.exponent;
      digits = rounded;
    }
  }
  const auto digit_at = [&](int place) {
    const int index = expansion.exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
  };

  std::string text = value < 0 ? "-" : "";
  if (expansion.exponent < 0) {
    text += '0';
  } else {
    for (int place = expansion.exponent; place >= 0; --place) text += digit_at(place);
  }
  if (decimals > 0) {
    text += '.';
    for (int place = -1; place >= -decimals; --place) text += digit_at(place);
  }
  if (width > static_cast<int>(text.size())) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// Values of every kind: any bit pattern, and the decimal fractions and ratios of counts that the
// program shows, which sit next to the places where rounding turns.
double ValueOf(FuzzedDataProvider& choices) {
  switch (choices.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return std::bit_cast<double>(choices.ConsumeIntegral<std::uint64_t>());
    case 1: {
      const auto digits = choices.ConsumeIntegralInRange<std::int64_t>(-999999999999999, 999999999999999);
      return static_cast<double>(digits) / std::pow(10.0, choices.ConsumeIntegralInRange(0, 25));
    }
    default: {
      const auto part = choices.ConsumeIntegralInRange<std::uint32_t>(0, 50000000);
      const auto whole = choices.ConsumeIntegralInRange<std::uint32_t>(1, 50000000);
      return static_cast<double>(part) / static_cast<double>(whole) * (choices.ConsumeBool() ? 100.0 : 1.0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider choices(data, size);
  const double value = ValueOf(choices);
  if (!std::isfinite(value) || std::fabs(value) >= kLargest) return -1;  // not a value the program formats
  const int width = choices.ConsumeIntegralInRange(-5, 40);
  const int decimals = choices.ConsumeIntegralInRange(-3, 15);

  const slovar::FormattedNumber formatted = slovar::FormatReal(value, width, decimals);
  const std::string_view got(reinterpret_cast<const char*>(formatted.bytes.data()), formatted.size);
  const std::string expected = ReferenceText(value, width, decimals);
  if (got != expected) {
    std::fprintf(stderr, "value %.17g (%a), width %d, decimals %d:\n  got      \"%.*s\"\n  expected \"%s\"\n", value,
                 value, width, decimals, static_cast<int>(got.size()), got.data(), expected.c_str());
    FUZZ_CHECK(got == expected);
  }
  return 0;
}
