// The text reads worked out afresh for the fuzz targets to compare the program's reads with: no
// code of the program is shared, so a mistake is not shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace slovar::fuzz {

inline constexpr int kEndOfText = 0x1A;
inline constexpr std::size_t kLongestToken = 32;
inline constexpr std::uint16_t kInvalidNumber = 106;

// An optional sign, then decimal digits in the signed 32-bit range or "$" and at most 8 significant
// hexadecimal digits read as two's complement; nullopt for any other token.
inline std::optional<std::int32_t> NumberOfToken(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  const bool hex = !token.empty() && token.front() == '$';
  if (hex) token.remove_prefix(1);
  if (token.empty()) return std::nullopt;
  if (token.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t first_significant = token.find_first_not_of('0');
  token.remove_prefix(first_significant == std::string_view::npos ? token.size() : first_significant);
  if (token.size() > (hex ? 8u : 10u)) return std::nullopt;
  const long long magnitude = token.empty() ? 0 : std::strtoll(std::string(token).c_str(), nullptr, hex ? 16 : 10);
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// ReadNumber, ReadWord and SkipLine over the whole text at once, a position into it.
class TextModel {
 public:
  explicit TextModel(std::string_view text) : text_(text) {}

  std::int32_t ReadNumber() {
    if (error_ != 0) return 0;
    while (Peek() >= 0 && Peek() <= 0x20 && Peek() != kEndOfText) ++at_;
    const std::size_t begin = at_;
    while (at_ - begin < kLongestToken && Peek() > 0x20) ++at_;
    if (at_ == begin) return 0;
    const auto value = NumberOfToken(text_.substr(begin, at_ - begin));
    if (!value) {
      error_ = kInvalidNumber;
      return 0;
    }
    return *value;
  }

  std::string_view ReadWord(std::size_t most) {
    if (error_ != 0) return {};
    const std::size_t begin = at_;
    while (at_ - begin < most && Peek() >= 0 && Peek() != '\r' && Peek() != kEndOfText) ++at_;
    return text_.substr(begin, at_ - begin);
  }

  void SkipLine() {
    if (error_ != 0) return;
    const std::size_t stop = text_.find_first_of("\r\x1A", at_);
    if (stop == std::string_view::npos) {
      at_ = text_.size();
    } else if (text_[stop] == kEndOfText) {
      at_ = stop;
    } else {
      at_ = stop + 1;
      if (Peek() == '\n') ++at_;
    }
  }

  std::uint16_t error() const { return error_; }
  std::size_t at() const { return at_; }

 private:
  int Peek() const { return at_ < text_.size() ? static_cast<std::uint8_t>(text_[at_]) : -1; }

  std::string_view text_;
  std::size_t at_ = 0;
  std::uint16_t error_ = 0;
};

}  // namespace slovar::fuzz
