/*
 * Runs IconvConverters against the system's own iconv. Open gives a converter for a pair of
 * charsets, and Convert replaces the output string and tells whether the whole input went through.
 * The cases cover plain conversions, refused input, output that outgrows its first buffer, and
 * state carried from one piece to the next. That iconv must know the charsets used, or Open throws
 * and the test fails.
 */
#include "src/platform/posix/charset_converter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace slovar::posix {
namespace {

TEST(CharsetConverterTest, ConvertsBetweenCharsets) {
  struct Case {
    const char* to;
    const char* from;
    std::string in;
    std::string out;
  };
  // The UTF-32LE text is given its length, 8, because a bare literal would end at its first zero
  // byte.
  const Case cases[] = {
      {"UTF-32LE", "UTF-8", "\xD0\x81\xD0\xB6", std::string("\x01\x04\0\0\x36\x04\0\0", 8)},  // Ёж
      {"UTF-8", "KOI8-R", "\xE5\xA3\xB3", "\xD0\x95\xD1\x91\xD0\x81"},                        // Её Ё
      {"UTF-8", "CP866", "\xA0\xEF\xF1\xF0", "\xD0\xB0\xD1\x8F\xD1\x91\xD0\x81"},             // аяёЁ
      {"UTF-8", "CP1251", "\xEF\xF0\xE8", "\xD0\xBF\xD1\x80\xD0\xB8"},                        // при
      {"UTF-8", "UTF-8", "", ""},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<TextConverter> converter = IconvConverters().Open(c.to, c.from);
    // Old contents must not survive, even for the empty input, whose result is empty.
    std::string out = "left over";
    ASSERT_TRUE(converter->Convert(c.in, out)) << c.from << " to " << c.to;
    EXPECT_EQ(out, c.out) << c.from << " to " << c.to;
  }
}

TEST(CharsetConverterTest, RefusesWhatIsInvalidInTheSourceOrMissingInTheTarget) {
  struct Case {
    const char* to;
    const char* from;
    std::string in;
  };
  const Case cases[] = {
      {"UTF-32LE", "UTF-8", "\xEF\xF0\xE8\xE2\xE5\xF2"},  // "привет" in CP1251
      {"UTF-32LE", "UTF-8", "\xD0"},                      // a letter cut short
      {"UTF-32LE", "UTF-8", "ab\xFF"},
      {"CP866", "UTF-8", "\xE6\x97\xA5"},  // 日, which CP866 lacks
  };
  for (const Case& c : cases) {
    const std::unique_ptr<TextConverter> converter = IconvConverters().Open(c.to, c.from);
    std::string out;
    EXPECT_FALSE(converter->Convert(c.in, out)) << c.from << " to " << c.to;
  }
}

TEST(CharsetConverterTest, ConvertsTheNextPieceAfterAnInvalidOne) {
  const std::unique_ptr<TextConverter> converter = IconvConverters().Open("UTF-8", "UTF-8");
  std::string out;
  // 0xD0 begins a two-byte letter. Convert resets the descriptor before the next piece, so this
  // half letter cannot spoil it.
  ASSERT_FALSE(converter->Convert("\xD0", out));
  ASSERT_TRUE(converter->Convert("\xD0\xB6", out));
  EXPECT_EQ(out, "\xD0\xB6");
}

TEST(CharsetConverterTest, GrowsForCharsetsThatTurnOneByteIntoSeveralCharacters) {
  const std::unique_ptr<TextConverter> converter = IconvConverters().Open("UTF-32LE", "TSCII");
  std::string out;
  // Ten bytes get a first buffer of 4 * 10 + 16 = 56 bytes but need 160, so it doubles to 112 and
  // then to 224.
  ASSERT_TRUE(converter->Convert(std::string(10, '\x82'), out));  // each byte is four Tamil code points
  ASSERT_EQ(out.size(), 10u * 4 * 4);
  EXPECT_EQ(out.substr(0, 16), std::string("\xB8\x0B\0\0\xCD\x0B\0\0\xB0\x0B\0\0\xC0\x0B\0\0", 16));
  // The tenth byte's output starts at 9 * 16 = 144, so growing neither lost nor repeated anything
  // at the end.
  EXPECT_EQ(out.substr(144), out.substr(0, 16));
}

TEST(CharsetConverterTest, EndsEachPieceInTheInitialShiftStateOfAStatefulTarget) {
  const std::unique_ptr<TextConverter> converter = IconvConverters().Open("ISO-2022-JP", "UTF-8");
  std::string out;
  ASSERT_TRUE(converter->Convert("\xE6\x97\xA5", out));  // 日
  // The closing ESC ( B, back to ASCII, comes from the iconv call made without input once the text
  // is done.
  EXPECT_EQ(out, "\x1B$BF|\x1B(B");
  ASSERT_TRUE(converter->Convert("a", out));
  EXPECT_EQ(out, "a");
}

TEST(CharsetConverterTest, ThrowsForACharsetThatIconvDoesNotKnow) {
  EXPECT_THROW(IconvConverters().Open("UTF-8", "NO-SUCH-CHARSET"), std::invalid_argument);
  EXPECT_THROW(IconvConverters().Open("NO-SUCH-CHARSET", "UTF-8"), std::invalid_argument);
}

}  // namespace
}  // namespace slovar::posix
