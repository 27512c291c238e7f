/*
 * Compares the program's own CP866 table, and the UTF-8 made from it, with what the system's iconv
 * gives for the same bytes. Both tests go byte by byte through the Iconv helper, which reports
 * failure as an empty string. Each first converts a plain "a" and skips itself if that fails, so a
 * system without CP866 does not count as a mismatch.
 */
#include "src/platform/cp866_code_points.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>

#include "src/platform/charset.h"

namespace slovar::posix {
namespace {

// What iconv makes of `in`, or nothing when it cannot convert all of it.
std::string Iconv(const char* to, const char* from, const std::string& in) {
  const iconv_t descriptor = iconv_open(to, from);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return "";
  // Room for the single characters converted here: four bytes in UTF-32LE, at most four in UTF-8.
  std::array<char, 16> out{};
  char* in_next = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(descriptor, &in_next, &in_left, &out_next, &out_left);
  iconv_close(descriptor);
  if (result == static_cast<std::size_t>(-1) || in_left != 0) return "";
  return {out.data(), out.size() - out_left};
}

char32_t IconvCodePoint(std::uint8_t byte) {
  const std::string utf32 = Iconv("UTF-32LE", "CP866", std::string(1, static_cast<char>(byte)));
  // A value beyond the last Unicode code point, so a failed conversion matches no real character.
  if (utf32.size() != 4) return 0xFFFFFFFF;
  char32_t code_point = 0;
  // Little-endian, so the highest byte is last and is taken first: 10 04 00 00 becomes 0x0410. The
  // cast keeps bytes from 0x80 up from being sign-extended.
  for (int i = 3; i >= 0; --i) code_point = code_point << 8 | static_cast<unsigned char>(utf32[i]);
  return code_point;
}

TEST(Cp866CodePoints, AreThoseOfTheSystemsConverter) {
  if (Iconv("UTF-32LE", "CP866", "a").empty()) GTEST_SKIP() << "iconv knows no CP866 here";
  // An int, since an eight-bit counter would wrap to 0 after 255 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(Cp866CodePoint(static_cast<std::uint8_t>(byte)), IconvCodePoint(static_cast<std::uint8_t>(byte)))
        << "byte " << byte;
  }
}

// Every byte but the control characters, which the screen shows as pictures, reaches a UTF-8 terminal
// as the system's converter has it.
TEST(Cp866CodePoints, MakeTheUtf8OfTheSystemsConverter) {
  if (Iconv("UTF-8", "CP866", "a").empty()) GTEST_SKIP() << "iconv knows no CP866 here";
  const Charset& charset = Charset::Utf8();
  for (int byte = 0x20; byte < 256; ++byte) {
    if (byte == 0x7F) continue;
    const auto encoded = charset.Encode(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(std::string(encoded.begin(), encoded.end()),
              Iconv("UTF-8", "CP866", std::string(1, static_cast<char>(byte))))
        << "byte " << byte;
  }
}

}  // namespace
}  // namespace slovar::posix
