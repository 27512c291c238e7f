// Typed bytes into CP866: the keyboard's decoder fed random bytes, for a UTF-8 terminal and for
// terminals of one byte a character, against a decoder written here; then the same bytes read as
// lines by the real terminal from a pipe. Every byte out is the CP866 byte of the character typed or
// '?', a broken sequence costs one '?' and never the character after it, no line is longer than the
// longest line, and no byte of input is read twice or lost.
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "src/platform/posix/charset.h"
#include "src/platform/posix/terminal.h"

namespace {

using slovar::Charset;
using slovar::InputDecoder;

constexpr std::uint8_t kUnknown = '?';
// UTF-8, ASCII as the program takes it, terminals of one byte a character, and a charset iconv lacks.
constexpr const char* kCodesets[] = {"UTF-8", "ANSI_X3.4-1968", "KOI8-R", "CP1251", "ISO-8859-5", "NO-SUCH-CHARSET"};
constexpr std::size_t kCodesetCount = sizeof kCodesets / sizeof kCodesets[0];

bool IsUtf8(std::size_t codeset) { return codeset <= 1; }

// One character converted by iconv on its own; empty when iconv cannot convert it.
std::string Convert(const char* to, const char* from, std::string_view in) {
  const iconv_t descriptor = iconv_open(to, from);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return {};
  char* in_next = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  std::array<char, 16> out{};
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const bool done = iconv(descriptor, &in_next, &in_left, &out_next, &out_left) != static_cast<std::size_t>(-1) &&
                    in_left == 0 &&
                    iconv(descriptor, nullptr, nullptr, &out_next, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(descriptor);
  return done ? std::string(out.data(), out.size() - out_left) : std::string();
}

std::string Utf8Of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// The CP866 byte of a character, or '?' when CP866 lacks it; remembered, iconv is slow.
std::uint8_t Cp866Of(char32_t c) {
  static std::map<char32_t, std::uint8_t> known;
  const auto found = known.find(c);
  if (found != known.end()) return found->second;
  const std::string cp866 = Convert("CP866", "UTF-8", Utf8Of(c));
  const std::uint8_t byte = cp866.size() == 1 ? static_cast<std::uint8_t>(cp866[0]) : kUnknown;
  return known[c] = byte;
}

// A terminal of one byte a character: its byte through UTF-8 into CP866; ASCII alone without iconv.
std::uint8_t Cp866OfByte(const char* codeset, std::uint8_t byte) {
  const std::string utf8 = Convert("UTF-8", codeset, std::string(1, static_cast<char>(byte)));
  if (utf8.empty()) return byte < 0x80 ? byte : kUnknown;
  const std::string cp866 = Convert("CP866", "UTF-8", utf8);
  return cp866.size() == 1 ? static_cast<std::uint8_t>(cp866[0]) : kUnknown;
}

// The code points that a UTF-8 sequence of `length` bytes may stand for: the shortest form only, no
// surrogate, none past U+10FFFF.
bool AnyValid(char32_t lowest, char32_t highest, int length) {
  constexpr char32_t kFirst[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kLast[] = {0, 0, 0x7FF, 0xFFFF, 0x10FFFF};
  lowest = std::max(lowest, kFirst[length]);
  highest = std::min(highest, kLast[length]);
  if (lowest > highest) return false;
  // Only the surrogates are shut out inside the range.
  return lowest < 0xD800 || highest > 0xDFFF;
}

// Whether bytes[0..size) begin some well-formed sequence of `length` bytes.
bool BeginsSequence(const std::uint8_t* bytes, int size, int length) {
  char32_t bits = bytes[0] & (0x7F >> length);
  for (int at = 1; at < size; ++at) {
    if ((bytes[at] & 0xC0) != 0x80) return false;
    bits = bits << 6 | (bytes[at] & 0x3F);
  }
  const int missing_bits = 6 * (length - size);
  return AnyValid(bits << missing_bits, (bits << missing_bits) | ((char32_t{1} << missing_bits) - 1), length);
}

int SequenceLength(std::uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// UTF-8 into CP866: each well-formed character its byte, each broken or unfinished sequence, as long
// as it could still have become a character, one '?'.
std::vector<std::uint8_t> DecodeUtf8(const std::uint8_t* bytes, std::size_t size) {
  std::vector<std::uint8_t> out;
  for (std::size_t at = 0; at < size;) {
    if (bytes[at] < 0x80) {
      out.push_back(Cp866Of(bytes[at++]));
      continue;
    }
    const int length = SequenceLength(bytes[at]);
    int taken = 1;
    if (length == 0 || !BeginsSequence(bytes + at, 1, length)) {
      out.push_back(kUnknown);
      ++at;
      continue;
    }
    while (taken < length && at + taken < size && BeginsSequence(bytes + at, taken + 1, length)) ++taken;
    if (taken == length) {
      char32_t c = bytes[at] & (0x7F >> length);
      for (int k = 1; k < length; ++k) c = c << 6 | (bytes[at + k] & 0x3F);
      out.push_back(Cp866Of(c));
    } else {
      out.push_back(kUnknown);
    }
    at += static_cast<std::size_t>(taken);
  }
  return out;
}

std::vector<std::uint8_t> Reference(std::size_t codeset, const std::uint8_t* bytes, std::size_t size) {
  if (IsUtf8(codeset)) return DecodeUtf8(bytes, size);
  static std::array<std::array<int, 256>, kCodesetCount> tables = [] {
    std::array<std::array<int, 256>, kCodesetCount> all{};
    for (auto& table : all) table.fill(-1);
    return all;
  }();
  std::vector<std::uint8_t> out;
  for (std::size_t at = 0; at < size; ++at) {
    int& known = tables[codeset][bytes[at]];
    if (known < 0) known = Cp866OfByte(kCodesets[codeset], bytes[at]);
    out.push_back(static_cast<std::uint8_t>(known));
  }
  return out;
}

const Charset& CharsetOf(std::size_t codeset) {
  static std::array<std::unique_ptr<Charset>, kCodesetCount> charsets;
  if (!charsets[codeset]) charsets[codeset] = std::make_unique<Charset>(slovar::posix::CharsetOf(kCodesets[codeset]));
  return *charsets[codeset];
}

void CheckDecoder(const Charset& charset, const std::uint8_t* bytes, std::size_t size,
                  const std::vector<std::uint8_t>& expected) {
  InputDecoder decoder(charset);
  std::vector<std::uint8_t> out;
  for (std::size_t at = 0; at < size; ++at) {
    const InputDecoder::Decoded decoded = decoder.Feed(bytes[at]);
    FUZZ_CHECK(decoded.size <= decoded.bytes.size());
    out.insert(out.end(), decoded.bytes.begin(), decoded.bytes.begin() + decoded.size);
    // Never more characters than bytes so far.
    FUZZ_CHECK(out.size() <= at + 1);
  }
  const InputDecoder::Decoded rest = decoder.Finish();
  FUZZ_CHECK(rest.size <= 1);
  out.insert(out.end(), rest.bytes.begin(), rest.bytes.begin() + rest.size);
  FUZZ_CHECK(out == expected);
}

// The lines the terminal must deliver: the decoded text cut at each line feed, a CR right before it
// dropped, each cut to the longest line; a last line without its line feed counts.
std::vector<std::vector<std::uint8_t>> ExpectedLines(const std::vector<std::uint8_t>& decoded) {
  std::vector<std::vector<std::uint8_t>> lines;
  std::vector<std::uint8_t> line;
  for (const std::uint8_t c : decoded) {
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > slovar::kMaxTypedLine) line.resize(slovar::kMaxTypedLine);
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) {
    if (line.size() > slovar::kMaxTypedLine) line.resize(slovar::kMaxTypedLine);
    lines.push_back(line);
  }
  return lines;
}

void CheckTerminalLines(const Charset& charset, const std::uint8_t* bytes, std::size_t size,
                        const std::vector<std::uint8_t>& decoded) {
  int ends[2];
  FUZZ_CHECK(pipe(ends) == 0);
  // The pipe holds the whole input, so the write never waits for the reader.
  FUZZ_CHECK(write(ends[1], bytes, size) == static_cast<ssize_t>(size));
  close(ends[1]);
  {
    slovar::posix::Terminal terminal(charset, ends[0], -1);
    std::array<std::uint8_t, slovar::kMaxTypedLine> line{};
    for (const std::vector<std::uint8_t>& expected : ExpectedLines(decoded)) {
      std::size_t length = line.size() + 1;
      FUZZ_CHECK(terminal.ReadLine(line, length) == slovar::LineStatus::kLine);
      FUZZ_CHECK(length <= line.size());
      FUZZ_CHECK(std::vector<std::uint8_t>(line.begin(), line.begin() + length) == expected);
    }
    std::size_t length = 0;
    FUZZ_CHECK(terminal.ReadLine(line, length) == slovar::LineStatus::kEndOfInput);
    FUZZ_CHECK(terminal.ReadLine(line, length) == slovar::LineStatus::kEndOfInput);
  }
  close(ends[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 60000) return -1;  // a codeset byte, and no more than a pipe holds
  const std::size_t codeset = data[0] % kCodesetCount;
  const std::uint8_t* typed = data + 1;
  const std::size_t typed_size = size - 1;
  const Charset& charset = CharsetOf(codeset);
  const std::vector<std::uint8_t> expected = Reference(codeset, typed, typed_size);
  CheckDecoder(charset, typed, typed_size, expected);
  CheckTerminalLines(charset, typed, typed_size, expected);
  return 0;
}
