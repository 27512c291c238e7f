#include "src/platform/charset.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace slovar {
namespace {

std::string Shown(const Charset& charset, std::string_view cp866) {
  std::string shown;
  for (const char c : cp866) {
    const auto encoded = charset.Encode(static_cast<std::uint8_t>(c));
    shown.append(encoded.begin(), encoded.end());
  }
  return shown;
}

// Feeds each piece separately, as separate reads would deliver them, then ends the input.
std::string Typed(const Charset& charset, std::initializer_list<std::string_view> pieces) {
  InputDecoder decoder(charset);
  std::string cp866;
  const auto put = [&cp866](const InputDecoder::Decoded& decoded) {
    cp866.append(decoded.bytes.begin(), decoded.bytes.begin() + decoded.size);
  };
  for (const std::string_view piece : pieces) {
    for (const char c : piece) put(decoder.Feed(static_cast<std::uint8_t>(c)));
  }
  put(decoder.Finish());
  return cp866;
}

TEST(CharsetTest, ShowsCp866AsUtf8) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Shown(charset, "\x88\xa3\xe0\xa0 \xf1\xf0"), "Игра ёЁ");
  EXPECT_EQ(Shown(charset, "\xc4\xfc\xff"), "─№\u00a0");
  EXPECT_EQ(Shown(charset, "Runtime error 002 at 1A2B:0010."), "Runtime error 002 at 1A2B:0010.");
}

TEST(CharsetTest, PassesLineEndsAndShowsOtherControlsAsPictures) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Shown(charset, "a\r\nb\t\a\b"), "a\r\nb\t\a\b");
  // An escape from a data file must not become a command to the terminal.
  EXPECT_EQ(Shown(charset, "\x1b[2J"), "←[2J");
  EXPECT_EQ(Shown(charset, std::string_view("\x00\x01\x7f", 3)), " ☺⌂");
}

TEST(CharsetTest, TypedUtf8BecomesCp866) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Typed(charset, {"Привет, мир"}), "\x8f\xe0\xa8\xa2\xa5\xe2\x2c\x20\xac\xa8\xe0");
  EXPECT_EQ(Typed(charset, {"ёЁ№─\u00a0"}), "\xf1\xf0\xfc\xc4\xff");
  EXPECT_EQ(Typed(charset, {"\x1b\t"}), "\x1b\t");
}

TEST(CharsetTest, TypedCharacterCp866LacksIsOneQuestionMark) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Typed(charset, {"café"}), "caf?");
  EXPECT_EQ(Typed(charset, {"5€"}), "5?");
  EXPECT_EQ(Typed(charset, {"a😀b"}), "a?b");
}

TEST(CharsetTest, BrokenUtf8IsOneQuestionMarkPerBadSequence) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Typed(charset, {"a\xff"
                            "b"}),
            "a?b");
  // A sequence cut short by a byte that begins something else: the cut one, then the new one.
  EXPECT_EQ(Typed(charset, {"\xe2\x82"
                            "a"}),
            "?a");
  EXPECT_EQ(Typed(charset, {"\xd0\xd0\xb0"}), "?\xa0");
  EXPECT_EQ(Typed(charset, {"\xd0\n"}), "?\n");
  // Overlong forms and surrogates are no characters; each of their bytes is a bad sequence of its own.
  EXPECT_EQ(Typed(charset, {"\xc0\x80"}), "??");
  EXPECT_EQ(Typed(charset, {"\xed\xa0\x80"}), "???");
  EXPECT_EQ(Typed(charset, {"\xf4\x90\x80\x80"}), "????");
  // Unfinished at the end of input.
  EXPECT_EQ(Typed(charset, {"\xf0\x9f\x98"}), "?");
}

TEST(CharsetTest, TypedUtf8SplitBetweenReadsStillDecodes) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(Typed(charset, {"\xd0", "\xbf"}), "\xaf");
  EXPECT_EQ(Typed(charset, {"\xe2", "\x94", "\x80"}), "\xc4");
}

TEST(CharsetTest, WholeTextsGoBothWays) {
  const Charset& charset = Charset::Utf8();
  EXPECT_EQ(charset.EncodeText("\x8f\xe0\xa8\xa2\xa5\xe2"), "Привет");
  EXPECT_EQ(charset.DecodeText("Привет, caf\xc3\xa9\xd0"), "\x8f\xe0\xa8\xa2\xa5\xe2, caf??");
}

}  // namespace
}  // namespace slovar
