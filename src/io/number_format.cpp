#include "src/io/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace slovar {
namespace {

constexpr int kSignificantDigits = 12;
constexpr int kMaxKeptDigits = 11;

// Moves the text to the right end of the width, blanks in front.
void PadToWidth(FormattedNumber& number, int width) {
  if (width <= 0 || static_cast<std::size_t>(width) <= number.size) return;
  const std::size_t padded = std::min<std::size_t>(static_cast<std::size_t>(width), number.bytes.size());
  const std::size_t blanks = padded - number.size;
  std::copy_backward(number.bytes.begin(), number.bytes.begin() + number.size, number.bytes.begin() + padded);
  std::fill_n(number.bytes.begin(), blanks, ' ');
  number.size = padded;
}

// The first 12 significant digits of the magnitude, exactly (not rounded), and the power of ten of the
// first. A double has at most 767 significant digits, so printing that many rounds nothing.
struct Significand {
  std::array<int, kSignificantDigits + 1> digit{};  // digit[1..12]
  int exponent = 0;
};

Significand ExpandDigits(double magnitude) {
  Significand s;
  if (magnitude == 0.0) return s;
  char text[800];
  std::snprintf(text, sizeof text, "%.767e", magnitude);
  // text: "d.dddd...e+XX"
  s.digit[1] = text[0] - '0';
  for (int i = 2; i <= kSignificantDigits; ++i) s.digit[i] = text[i] - '0';
  const char* e = text;
  while (*e != 'e') ++e;
  s.exponent = std::atoi(e + 1);
  return s;
}

// Rounds half up at the n-th digit; beyond it every digit becomes 0.
void RoundToDigits(Significand& s, int kept) {
  if (kept < 0) {
    s.digit.fill(0);
    return;
  }
  const bool up = s.digit[kept + 1] >= 5;
  for (int i = kept + 1; i <= kSignificantDigits; ++i) s.digit[i] = 0;
  if (!up) return;
  int at = kept;
  while (at >= 1 && s.digit[at] == 9) s.digit[at--] = 0;
  if (at >= 1) {
    ++s.digit[at];
    return;
  }
  // The carry left the leading digit (or nothing was kept): the value became the next power of ten.
  s.digit.fill(0);
  s.digit[1] = 1;
  ++s.exponent;
}

// The digit standing for 10 to the power `place`.
int DigitAt(const Significand& s, int place) {
  const int index = s.exponent - place + 1;
  return (index >= 1 && index <= kSignificantDigits) ? s.digit[index] : 0;
}

}  // namespace

FormattedNumber FormatInteger(std::int32_t value, int width) {
  FormattedNumber number;
  std::int64_t magnitude = value;
  if (magnitude < 0) {
    number.bytes[number.size++] = '-';
    magnitude = -magnitude;
  }
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) number.bytes[number.size++] = static_cast<std::uint8_t>(digits[--count]);
  PadToWidth(number, width);
  return number;
}

FormattedNumber FormatReal(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  Significand s = ExpandDigits(std::fabs(value));
  RoundToDigits(s, std::min(s.exponent + 1 + decimals, kMaxKeptDigits));

  FormattedNumber number;
  auto put = [&number](int digit) { number.bytes[number.size++] = static_cast<std::uint8_t>('0' + digit); };
  if (value < 0) number.bytes[number.size++] = '-';
  if (s.exponent < 0) {
    put(0);
  } else {
    for (int place = s.exponent; place >= 0; --place) put(DigitAt(s, place));
  }
  if (decimals > 0) {
    number.bytes[number.size++] = '.';
    for (int place = -1; place >= -decimals; --place) put(DigitAt(s, place));
  }
  PadToWidth(number, width);
  return number;
}

}  // namespace slovar
