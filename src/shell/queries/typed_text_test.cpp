// Typed text: the marks of blanks and patterns only where they were typed, capitals as lower case, cut where
// the game's keyboard cuts a line.
#include "src/shell/queries/typed_text.h"

#include <gtest/gtest.h>

#include <string>

#include "src/platform/platform.h"
#include "src/platform/posix/charset.h"

namespace slovar {
namespace {

std::string Bytes(const std::vector<TypedCharacter>& typed) {
  std::string bytes;
  for (const TypedCharacter& c : typed) bytes += static_cast<char>(c.cp866);
  return bytes;
}

std::string Marks(const std::vector<TypedCharacter>& typed) {
  std::string marks;
  for (const TypedCharacter& c : typed) marks += c.mark ? '^' : '.';
  return marks;
}

TEST(TypedText, MarksOnlyWhatWasTypedAsAMark) {
  const Charset& utf8 = Charset::Utf8();
  // é has no CP866 code and becomes a '?' that is no blank; a broken sequence before a '?' too.
  const auto typed = TypedCharacters("К?é*[о]\xD0?", utf8);
  EXPECT_EQ(Bytes(typed), "\xAA??*[\xAE]??");
  EXPECT_EQ(Marks(typed), ".^.^^.^.^");
}

TEST(TypedText, CutsALineAsTheKeyboardDoes) {
  const Charset& utf8 = Charset::Utf8();
  EXPECT_EQ(Bytes(TypedCharacters("кот\rток", utf8)), "\xAA\xAE\xE2");
  EXPECT_EQ(Bytes(TypedCharacters("кот\nток", utf8)), "\xAA\xAE\xE2");
  EXPECT_EQ(Bytes(TypedCharacters("ко\x1Aт", utf8)), "\xAA\xAE");
  // Taken whole, however long.
  std::string long_text;
  for (int k = 0; k < 200; ++k) long_text += "Я";
  EXPECT_EQ(Bytes(TypedCharacters(long_text, utf8)), std::string(200, '\xEF'));
  EXPECT_EQ(Bytes(TypedCharacters("ЁЖ", Charset::Utf8())), "\xF1\xA6");
}

TEST(TypedText, ReadsTheLocaleCharset) {
  const Charset koi8 = posix::CharsetOf("KOI8-R");
  EXPECT_EQ(Bytes(TypedCharacters("\xEB\xCF\xD4?", koi8)), "\xAA\xAE\xE2?");  // Кот? in KOI8-R
  EXPECT_EQ(Marks(TypedCharacters("\xEB\xCF\xD4?", koi8)), "...^");
}

}  // namespace
}  // namespace slovar
