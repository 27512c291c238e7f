/*
 * Turns CP866 text into a charset's bytes and back. Output is one table look-up per byte. Input
 * goes through a decoder that Feed moves on by a byte at a time: a look-up for a one-byte charset,
 * a small state machine for UTF-8, whose unfinished sequence stays in the decoder between calls.
 * Finish has to follow the last byte, or a sequence cut short there would vanish without its '?'.
 */
#include "src/platform/charset.h"

#include <algorithm>

#include "src/platform/cp866_code_points.h"

namespace slovar {
namespace {

constexpr std::uint8_t kUnknown = '?';

}  // namespace


const Charset& Charset::Utf8() {
  // Worked out by the compiler: a start spends nothing on it.
  static constexpr Charset utf8;
  return utf8;
}

Charset::Charset(const std::array<Encoded, 256>& encoded, const std::array<std::uint8_t, 256>& cp866_of)
    : output_(encoded), utf8_(false), input_bytes_(cp866_of) {}

std::string Charset::EncodeText(std::string_view cp866) const {
  std::string text;
  for (const char c : cp866) {
    const auto encoded = Encode(static_cast<std::uint8_t>(c));
    text.append(encoded.begin(), encoded.end());
  }
  return text;
}

std::string Charset::DecodeText(std::string_view text) const {
  InputDecoder decoder(*this);
  std::string cp866;
  const auto put = [&](const InputDecoder::Decoded& decoded) {
    cp866.append(reinterpret_cast<const char*>(decoded.bytes.data()), decoded.size);
  };
  for (const char c : text) put(decoder.Feed(static_cast<std::uint8_t>(c)));
  put(decoder.Finish());
  return cp866;
}

std::uint8_t Charset::FromCodePoint(char32_t code_point) const {
  const auto end = characters_.begin() + character_count_;
  // The search stops at the first character not below the wanted one, so a missing one lands on a
  // neighbour or on `end`; hence both checks after it.
  const auto found = std::lower_bound(characters_.begin(), end, code_point,
                                      [](const Character& c, char32_t wanted) { return c.code_point < wanted; });
  return found != end && found->code_point == code_point ? found->cp866 : kUnknown;
}

InputDecoder::Decoded InputDecoder::Feed(std::uint8_t byte) {
  if (!charset_.utf8_) return {{charset_.input_bytes_[byte]}, 1};
  if (pending_ == 0) return Begin(byte);
  if (byte < lowest_next_ || byte > highest_next_) {
    // Begin sets pending_ for a lead byte but never clears it: without this, E2 followed by 'a'
    // would leave the decoder still waiting for two bytes.
    pending_ = 0;
    const Decoded next = Begin(byte);
    return {{kUnknown, next.bytes[0]}, static_cast<std::uint8_t>(1 + next.size)};
  }
  code_point_ = code_point_ << 6 | (byte & 0x3F);
  // A narrowed range holds for the first following byte alone: in E0 A0 80 the last byte would
  // otherwise be refused.
  lowest_next_ = 0x80;
  highest_next_ = 0xBF;
  if (--pending_ > 0) return {{}, 0};
  return {{charset_.FromCodePoint(code_point_)}, 1};
}

InputDecoder::Decoded InputDecoder::Finish() {
  if (pending_ == 0) return {{}, 0};
  pending_ = 0;
  return {{kUnknown}, 1};
}

// The well-formed UTF-8 sequences: a lead byte, how many bytes follow, the range of the first of them
// (narrower after some leads, which shuts out overlong forms, surrogates and code points past U+10FFFF).
InputDecoder::Decoded InputDecoder::Begin(std::uint8_t byte) {
  if (byte < 0x80) return {{charset_.FromCodePoint(byte)}, 1};
  struct Lead {
    std::uint8_t first, last;
    int following;
    std::uint8_t lowest_next, highest_next;
  };
  static constexpr Lead kLeads[] = {{0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF},
                                    {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F},
                                    {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
                                    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F}};
  for (const Lead& lead : kLeads) {
    if (byte >= lead.first && byte <= lead.last) {
      pending_ = lead.following;
      // Keeps the lead's payload bits: with two bytes to follow the mask is 0x0F, so E2 gives 2,
      // and 82 AC then make it 0x82 and 0x20AC.
      code_point_ = byte & (0x7F >> (lead.following + 1));
      lowest_next_ = lead.lowest_next;
      highest_next_ = lead.highest_next;
      return {{}, 0};
    }
  }
  return {{kUnknown}, 1};
}

}  // namespace slovar
