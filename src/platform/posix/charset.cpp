#include "src/platform/posix/charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "src/platform/posix/cp866_code_points.h"

namespace slovar::posix {
namespace {

constexpr char kProgramCharset[] = "CP866";
// The code points a terminal of another charset is worked out through; little-endian has no byte-order mark.
constexpr char kCodePoints[] = "UTF-32LE";
constexpr char kUtf8[] = "UTF-8";
constexpr std::uint8_t kUnknown = '?';

// What the PC's screen shows for the control bytes: pictures, but for the few that ring or move the
// cursor. A byte from a data file thus never reaches the terminal as part of a command to it.
constexpr std::array<char32_t, 32> kShownControls = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'\a', U'\b', U'\t', U'\n', U'♂', U'♀', U'\r', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨',  U'↑',  U'↓',  U'→',  U'←', U'∟', U'↔',  U'▲', U'▼'};
constexpr char32_t kShownDelete = U'⌂';

class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (usable()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of `in`, from the initial shift state back to it; the size put out, 0 on any failure.
  std::size_t Convert(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    if (!usable()) return 0;
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* in_next = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    std::size_t in_left = in.size();
    char* out_next = reinterpret_cast<char*>(out.data());
    std::size_t out_left = out.size();
    constexpr auto kFailed = static_cast<std::size_t>(-1);
    if (iconv(descriptor_, &in_next, &in_left, &out_next, &out_left) == kFailed || in_left != 0) return 0;
    if (iconv(descriptor_, nullptr, nullptr, &out_next, &out_left) == kFailed) return 0;
    return out.size() - out_left;
  }

 private:
  bool usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t descriptor_;
};

bool NamedAnyOf(const char* codeset, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(),
                     [codeset](const char* name) { return strcasecmp(codeset, name) == 0; });
}

std::array<std::uint8_t, 4> LittleEndian(char32_t code_point) {
  return {static_cast<std::uint8_t>(code_point), static_cast<std::uint8_t>(code_point >> 8),
          static_cast<std::uint8_t>(code_point >> 16), static_cast<std::uint8_t>(code_point >> 24)};
}

// A code point below U+10000 (all that CP866 holds) in UTF-8.
std::uint8_t PutUtf8(char32_t code_point, std::array<std::uint8_t, Charset::kMaxEncodedSize>& into) {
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

char32_t Shown(std::uint8_t byte, char32_t code_point) {
  if (byte < kShownControls.size()) return kShownControls[byte];
  if (byte == 0x7F) return kShownDelete;
  return code_point;
}

}  // namespace

Charset::Charset(const char* codeset) : output_{}, characters_{}, input_bytes_{} {
  const char* terminal = NamedAnyOf(codeset, {"ANSI_X3.4-1968", "ASCII", "US-ASCII"}) ? kUtf8 : codeset;
  utf8_ = NamedAnyOf(terminal, {kUtf8, "UTF8"});

  if (utf8_) {
    // The common case needs no converter: UTF-8 is worked out here.
    for (int byte = 0; byte < 256; ++byte) {
      const auto cp866 = static_cast<std::uint8_t>(byte);
      output_[byte].size = PutUtf8(Shown(cp866, Cp866CodePoint(cp866)), output_[byte].bytes);
      characters_[character_count_++] = {Cp866CodePoint(cp866), cp866};
    }
    std::sort(characters_.begin(), characters_.begin() + character_count_,
              [](const Character& a, const Character& b) { return a.code_point < b.code_point; });
  } else {
    Converter to_terminal(terminal, kCodePoints);
    for (int byte = 0; byte < 256; ++byte) {
      Encoded& encoded = output_[byte];
      const auto cp866 = static_cast<std::uint8_t>(byte);
      const char32_t shown = Shown(cp866, Cp866CodePoint(cp866));
      encoded.size = static_cast<std::uint8_t>(to_terminal.Convert(LittleEndian(shown), encoded.bytes));
      // What the terminal's charset lacks: ASCII is the same in all of them, the rest is shown as '?'.
      if (encoded.size == 0) encoded = {{shown < 0x80 ? static_cast<std::uint8_t>(shown) : kUnknown}, 1};
    }
    // Byte by byte: the charsets of other terminals that hold Cyrillic at all have one byte a character.
    Converter from_terminal(kProgramCharset, terminal);
    for (int byte = 0; byte < 256; ++byte) {
      const std::uint8_t in = static_cast<std::uint8_t>(byte);
      std::uint8_t out = 0;
      if (from_terminal.Convert({&in, 1}, {&out, 1}) == 1) {
        input_bytes_[in] = out;
      } else {
        input_bytes_[in] = in < 0x80 ? in : kUnknown;
      }
    }
  }
}

Charset Charset::ForLocale() {
  // The locale is consulted only for the terminal's charset; the character handling stays as it was
  // (the program's own: that of the "C" locale; the tool's: the user's, for its translated messages).
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  Charset charset(nl_langinfo(CODESET));
  std::setlocale(LC_CTYPE, before.c_str());
  return charset;
}

std::uint8_t Charset::FromCodePoint(char32_t code_point) const {
  const auto end = characters_.begin() + character_count_;
  const auto found = std::lower_bound(characters_.begin(), end, code_point,
                                      [](const Character& c, char32_t wanted) { return c.code_point < wanted; });
  return found != end && found->code_point == code_point ? found->cp866 : kUnknown;
}

InputDecoder::Decoded InputDecoder::Feed(std::uint8_t byte) {
  if (!charset_.utf8_) return {{charset_.input_bytes_[byte]}, 1};
  if (pending_ == 0) return Begin(byte);
  if (byte < lowest_next_ || byte > highest_next_) {
    pending_ = 0;
    const Decoded next = Begin(byte);
    return {{kUnknown, next.bytes[0]}, static_cast<std::uint8_t>(1 + next.size)};
  }
  code_point_ = code_point_ << 6 | (byte & 0x3F);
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
      code_point_ = byte & (0x7F >> (lead.following + 1));
      lowest_next_ = lead.lowest_next;
      highest_next_ = lead.highest_next;
      return {{}, 0};
    }
  }
  return {{kUnknown}, 1};
}

}  // namespace slovar::posix
