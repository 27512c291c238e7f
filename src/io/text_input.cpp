/*
 * Reads numbers, words and line ends from a byte source through one buffer. The reads look at the
 * next byte with Peek and take it with Advance, so what one leaves is where the next begins. While
 * an error is pending they return at once and consume nothing, so a step can make several reads
 * and check once after them.
 */
#include "src/io/text_input.h"

#include <array>

namespace slovar {
namespace {

constexpr std::size_t kMaxTokenLength = 32;
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';

// The end-of-text mark 0x1A is below 0x20 and must be excepted, or ReadNumber would skip it as a
// blank and read on behind it.
bool IsSeparator(int byte) { return byte >= 0 && byte <= 0x20 && byte != kEndOfText; }
bool IsTokenByte(int byte) { return byte > 0x20; }

int HexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool ParseNumberToken(std::span<const std::uint8_t> token, std::int32_t& value) {
  std::size_t at = 0;
  const bool negative = !token.empty() && token[0] == '-';
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) ++at;
  if (at == token.size()) return false;

  std::uint64_t magnitude = 0;
  if (token[at] == '$') {
    if (++at == token.size()) return false;
    for (; at < token.size(); ++at) {
      const int digit = HexValue(token[at]);
      if (digit < 0) return false;
      magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
      // Tested after each digit, so the 64-bit magnitude cannot overflow however long the token
      // is, and leading zeros cost nothing.
      if (magnitude > 0xFFFFFFFFu) return false;
    }
    // Eight hex digits are the 32 bits of a two's-complement value.
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negated as unsigned, where wrapping is defined: "-$10" gives 0 - 0x10 = 0xFFFFFFF0, which is
    // -16.
    value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return true;
  }

  // The negative range reaches one further: 2147483648 passes only with a minus.
  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  for (; at < token.size(); ++at) {
    if (token[at] < '0' || token[at] > '9') return false;
    magnitude = magnitude * 10 + (token[at] - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? 0u - static_cast<std::uint32_t>(magnitude)
                                             : static_cast<std::uint32_t>(magnitude));
  return true;
}

int TextInput::Peek() {
  if (position_ == length_) {
    // The end is not remembered: a Peek after it asks the source again.
    length_ = source_.Fill(buffer_);
    position_ = 0;
    if (length_ == 0) return -1;
  }
  return buffer_[position_];
}

void TextInput::Discard() { position_ = length_ = 0; }

std::int32_t TextInput::ReadNumber() {
  if (pending_io_error_ != 0) return 0;
  while (IsSeparator(Peek())) Advance();

  std::array<std::uint8_t, kMaxTokenLength> token{};
  std::size_t size = 0;
  for (int byte = Peek(); size < token.size() && IsTokenByte(byte); byte = Peek()) {
    token[size++] = static_cast<std::uint8_t>(byte);
    Advance();
  }
  // A refill inside the token may have recorded a failure; the bytes gathered so far are then
  // dropped.
  if (pending_io_error_ != 0 || size == 0) return 0;  // the end of the input or of the text

  std::int32_t value = 0;
  if (!ParseNumberToken({token.data(), size}, value)) {
    pending_io_error_ = kErrorInvalidNumber;
    return 0;
  }
  return value;
}

std::size_t TextInput::ReadWord(std::span<std::uint8_t> into) {
  if (pending_io_error_ != 0) return 0;
  std::size_t size = 0;
  // A line feed does not end a word; only the carriage return does.
  for (int byte = Peek(); size < into.size() && byte >= 0 && byte != kCarriageReturn && byte != kEndOfText;
       byte = Peek()) {
    into[size++] = static_cast<std::uint8_t>(byte);
    Advance();
  }
  return size;
}

void TextInput::SkipLine() {
  if (pending_io_error_ != 0) return;
  for (int byte = Peek(); byte >= 0 && byte != kEndOfText; byte = Peek()) {
    Advance();
    if (byte == kCarriageReturn) {
      // This Peek may refill, so a line feed that arrives in the next buffer is still taken with
      // its carriage return.
      if (Peek() == kLineFeed) Advance();
      return;
    }
  }
}

}  // namespace slovar
