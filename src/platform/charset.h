// Conversion between the program's CP866 and the charset of a terminal or a file: what a person's
// terminal is sent for each CP866 byte, and what their typing means in CP866. The tables are worked out
// once (UTF-8 here, any other charset by the platform: posix/charset.h), so that screen output and typed
// input cost a look-up per byte and allocate nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "src/platform/cp866_code_points.h"

namespace slovar {

class Charset {
 public:
  // Room for one character in any charset, shift sequences of stateful ones included.
  static constexpr std::size_t kMaxEncodedSize = 8;

  struct Encoded {
    std::array<std::uint8_t, kMaxEncodedSize> bytes;
    std::uint8_t size;
  };

  // What a screen shows for a CP866 byte: its character, but pictures for the control bytes, as the PC's
  // screen shows them, apart from the few that ring or move the cursor. A byte from a data file thus never
  // reaches a terminal as part of a command to it.
  static constexpr char32_t ShownCodePoint(std::uint8_t cp866) {
    constexpr std::array<char32_t, 32> kShownControls = {
        U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'\a', U'\b', U'\t', U'\n', U'♂', U'♀', U'\r', U'♫', U'☼',
        U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨',  U'↑',  U'↓',  U'→',  U'←', U'∟', U'↔',  U'▲', U'▼'};
    if (cp866 < kShownControls.size()) return kShownControls[cp866];
    if (cp866 == 0x7F) return U'⌂';
    return Cp866CodePoint(cp866);
  }

  // UTF-8, the charset of most terminals, of the game files and of the challenge's texts.
  static const Charset& Utf8();

  // A charset of one byte a character: `encoded[c]` is what a terminal of it is sent for the CP866 byte c,
  // `cp866_of[t]` the CP866 byte of its byte t.
  Charset(const std::array<Encoded, 256>& encoded, const std::array<std::uint8_t, 256>& cp866_of);

  // What the terminal is sent for one CP866 byte.
  std::span<const std::uint8_t> Encode(std::uint8_t cp866) const {
    const Encoded& encoded = output_[cp866];
    return {encoded.bytes.data(), encoded.size};
  }
  // And for a whole CP866 text, for the tool and the challenge, which may allocate.
  std::string EncodeText(std::string_view cp866) const;
  // A whole text of this charset in CP866: a character CP866 lacks, and a byte sequence that is no
  // character, become '?'.
  std::string DecodeText(std::string_view text) const;

 private:
  friend class InputDecoder;

  struct Character {
    char32_t code_point;
    std::uint8_t cp866;
  };

  // UTF-8.
  constexpr Charset() : utf8_(true) {
    for (int byte = 0; byte < 256; ++byte) {
      const auto cp866 = static_cast<std::uint8_t>(byte);
      output_[byte].size = PutUtf8(ShownCodePoint(cp866), output_[byte].bytes);
      characters_[character_count_++] = {Cp866CodePoint(cp866), cp866};
    }
    std::sort(characters_.begin(), characters_.begin() + character_count_,
              [](const Character& a, const Character& b) { return a.code_point < b.code_point; });
  }

  // A code point below U+10000 (all that CP866 holds) in UTF-8.
  static constexpr std::uint8_t PutUtf8(char32_t code_point, std::array<std::uint8_t, kMaxEncodedSize>& into) {
    if (code_point < 0x80) {
      into[0] = static_cast<std::uint8_t>(code_point);
      return 1;
    }
    if (code_point < 0x800) {
      into[0] = static_cast<std::uint8_t>(0xC0 | code_point >> 6);
      into[1] = static_cast<std::uint8_t>(0x80 | (code_point & 0x3F));
      return 2;
    }
    into[0] = static_cast<std::uint8_t>(0xE0 | code_point >> 12);
    into[1] = static_cast<std::uint8_t>(0x80 | (code_point >> 6 & 0x3F));
    into[2] = static_cast<std::uint8_t>(0x80 | (code_point & 0x3F));
    return 3;
  }

  // The CP866 byte of a Unicode character, '?' when CP866 lacks it.
  std::uint8_t FromCodePoint(char32_t code_point) const;

  std::array<Encoded, 256> output_{};
  bool utf8_;
  // UTF-8: the characters of CP866 sorted by code point.
  std::array<Character, 256> characters_{};
  std::size_t character_count_ = 0;
  // Any other charset: its byte to CP866, byte by byte.
  std::array<std::uint8_t, 256> input_bytes_{};
};

// Typed bytes to CP866, fed one at a time, so a character split between two reads still decodes.
// A character CP866 lacks and a byte sequence that is no character both become '?'.
class InputDecoder {
 public:
  struct Decoded {
    // Two when a broken sequence ends at a byte that begins something new: its '?' and that byte's own.
    std::array<std::uint8_t, 2> bytes;
    std::uint8_t size;
  };

  explicit InputDecoder(const Charset& charset) : charset_(charset) {}

  Decoded Feed(std::uint8_t byte);
  // At the end of input: a sequence left unfinished.
  Decoded Finish();

 private:
  Decoded Begin(std::uint8_t byte);

  const Charset& charset_;
  // The UTF-8 sequence under way: bytes still to come, the bits so far, the range the next byte must be in.
  int pending_ = 0;
  char32_t code_point_ = 0;
  std::uint8_t lowest_next_ = 0x80;
  std::uint8_t highest_next_ = 0xBF;
};

}  // namespace slovar
