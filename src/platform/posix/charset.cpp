#include "src/platform/posix/charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

namespace slovar::posix {
namespace {

constexpr char kProgramCharset[] = "CP866";
// The code points a terminal of another charset is worked out through; little-endian has no byte-order mark.
constexpr char kCodePoints[] = "UTF-32LE";
constexpr std::uint8_t kUnknown = '?';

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

// The name of the locale of characters, as the C library takes it from the environment.
std::string_view CharacterLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != '\0') return name;
  }
  return "C";
}

// Whether the name alone tells the terminal's charset, UTF-8: "C" and "POSIX", which are ASCII, and a name
// whose codeset is UTF-8, which is UTF-8 where that locale is installed and ASCII where it is not. Spares
// loading the locale, which is a tenth of a start.
bool NamesUtf8(std::string_view name) {
  if (name == "C" || name == "POSIX") return true;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string codeset;
  // The C library's own normal form of a codeset: its ASCII letters and digits, in lower case, whatever the
  // locale of the moment.
  for (const char c : name.substr(dot + 1, name.find('@', dot) - dot - 1)) {
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) codeset += lower;
  }
  return codeset == "utf8";
}

}  // namespace

Charset CharsetOf(const char* codeset) {
  const char* terminal = NamedAnyOf(codeset, {"ANSI_X3.4-1968", "ASCII", "US-ASCII"}) ? "UTF-8" : codeset;
  if (NamedAnyOf(terminal, {"UTF-8", "UTF8"})) return Charset::Utf8();
  std::array<Charset::Encoded, 256> encoded{};
  Converter to_terminal(terminal, kCodePoints);
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t shown = Charset::ShownCodePoint(static_cast<std::uint8_t>(byte));
    Charset::Encoded& out = encoded[byte];
    out.size = static_cast<std::uint8_t>(to_terminal.Convert(LittleEndian(shown), out.bytes));
    // What the terminal's charset lacks: ASCII is the same in all of them, the rest is shown as '?'.
    if (out.size == 0) out = {{shown < 0x80 ? static_cast<std::uint8_t>(shown) : kUnknown}, 1};
  }
  // Byte by byte: the charsets of other terminals that hold Cyrillic at all have one byte a character.
  std::array<std::uint8_t, 256> cp866_of{};
  Converter from_terminal(kProgramCharset, terminal);
  for (int byte = 0; byte < 256; ++byte) {
    const std::uint8_t in = static_cast<std::uint8_t>(byte);
    std::uint8_t out = 0;
    cp866_of[in] = from_terminal.Convert({&in, 1}, {&out, 1}) == 1 ? out : in < 0x80 ? in : kUnknown;
  }
  return Charset(encoded, cp866_of);
}

Charset LocaleCharset() {
  if (NamesUtf8(CharacterLocaleName())) return Charset::Utf8();
  // The locale is consulted only for the terminal's charset; the character handling stays as it was
  // (the program's own: that of the "C" locale; the tool's: the user's, for its translated messages).
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  Charset charset = CharsetOf(nl_langinfo(CODESET));
  std::setlocale(LC_CTYPE, before.c_str());
  return charset;
}

}  // namespace slovar::posix
