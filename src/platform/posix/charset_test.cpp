/*
 * Checks the tables CharsetOf builds for a terminal, in both directions: EncodeText takes the
 * program's CP866 to the terminal's charset, and DecodeText takes typed bytes back to CP866. A
 * character the other side lacks becomes a question mark, so one byte in still gives something
 * out.
 */
#include "src/platform/posix/charset.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace slovar::posix {
namespace {

TEST(PosixCharsetTest, TakesPlainAsciiForUtf8) {
  // The name glibc reports for the charset of the "C" locale.
  const Charset charset = CharsetOf("ANSI_X3.4-1968");
  EXPECT_EQ(charset.EncodeText("\x8f\xe0\xa8\xa2\xa5\xe2"), "Привет");
  EXPECT_EQ(charset.DecodeText("Привет"), "\x8f\xe0\xa8\xa2\xa5\xe2");
}

TEST(PosixCharsetTest, ShowsCp866InKoi8r) {
  const Charset charset = CharsetOf("KOI8-R");
  EXPECT_EQ(charset.EncodeText("\xa0\x9f\xf1 ok"), "\xc1\xf1\xa3 ok");
  // Ukrainian Є is not in KOI8-R.
  EXPECT_EQ(charset.EncodeText("\xf2"), "?");
}

TEST(PosixCharsetTest, KeepsAsciiWhenTheCharsetIsUnknown) {
  const Charset charset = CharsetOf("NO-SUCH-CHARSET");
  // Carriage return and line feed pass through unchanged; 0xA0 lies outside ASCII and is replaced.
  EXPECT_EQ(charset.EncodeText("menu 1\r\n\xa0"), "menu 1\r\n?");
  EXPECT_EQ(charset.DecodeText("42\xc1"), "42?");
}

TEST(PosixCharsetTest, TypedKoi8rBecomesCp866) {
  const Charset charset = CharsetOf("KOI8-R");
  EXPECT_EQ(charset.DecodeText("\xc1\xf1\xa3\x96\x9c\x9a"), "\xa0\x9f\xf1\xfb\xf8\xff");
  // KOI8-R's less-or-equal sign is not in CP866.
  EXPECT_EQ(charset.DecodeText("1\x98"
                               "2"),
            "1?2");
}

TEST(PosixCharsetTest, TypedLatin1LetterCp866LacksIsQuestionMark) {
  const Charset charset = CharsetOf("ISO-8859-1");
  EXPECT_EQ(charset.DecodeText("caf\xe9"), "caf?");
}

}  // namespace
}  // namespace slovar::posix
