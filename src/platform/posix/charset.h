// Conversion between the program's CP866 and the charset of the terminal. The tables are worked out
// once at start-up, so screen output and typed input cost a look-up per byte and allocate nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace slovar::posix {

class Charset {
 public:
  // Room for one character in any charset iconv knows, shift sequences of stateful ones included.
  static constexpr std::size_t kMaxEncodedSize = 8;

  // For a terminal speaking `codeset`, as iconv names it. Plain ASCII is taken as UTF-8: a terminal that
  // runs in the "C" locale today shows UTF-8. A charset iconv does not know keeps ASCII alone.
  explicit Charset(const char* codeset);
  // For the terminal of the current locale.
  static Charset ForLocale();

  // What the terminal is sent for one CP866 byte.
  std::span<const std::uint8_t> Encode(std::uint8_t cp866) const {
    const Encoded& encoded = output_[cp866];
    return {encoded.bytes.data(), encoded.size};
  }
  // And for a whole CP866 text, for the tool and the challenge, which may allocate.
  std::string EncodeText(std::string_view cp866) const {
    std::string text;
    for (const char c : cp866) {
      const auto encoded = Encode(static_cast<std::uint8_t>(c));
      text.append(encoded.begin(), encoded.end());
    }
    return text;
  }

 private:
  friend class InputDecoder;

  struct Encoded {
    std::array<std::uint8_t, kMaxEncodedSize> bytes;
    std::uint8_t size;
  };
  struct Character {
    char32_t code_point;
    std::uint8_t cp866;
  };

  // The CP866 byte of a Unicode character, '?' when CP866 lacks it.
  std::uint8_t FromCodePoint(char32_t code_point) const;

  std::array<Encoded, 256> output_;
  bool utf8_;
  // A UTF-8 terminal: the characters of CP866 sorted by code point.
  std::array<Character, 256> characters_;
  std::size_t character_count_ = 0;
  // Any other terminal: its byte to CP866, byte by byte.
  std::array<std::uint8_t, 256> input_bytes_;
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

}  // namespace slovar::posix
