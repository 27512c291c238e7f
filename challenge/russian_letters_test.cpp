#include "challenge/russian_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace slovar::challenge {
namespace {

Cp866 Cp(const std::string& bytes) { return bytes; }

// CP866: А 0x80, П 0x8F, Р 0x90, Я 0x9F, Ё 0xF0; а 0xA0, п 0xAF, р 0xE0, я 0xEF, е 0xA5, ё 0xF1.
TEST(RussianLettersTest, CapitalsBecomeSmallLettersAndNothingElseChanges) {
  EXPECT_EQ(InSmallLetters(Cp("\x80\x8F\x90\x9F\xF0")), Cp("\xA0\xAF\xE0\xEF\xF1"));
  EXPECT_EQ(InSmallLetters(Cp("\xA0\xEF\xF1"
                              "Ab0-")),
            Cp("\xA0\xEF\xF1"
               "Ab0-"));
}

TEST(RussianLettersTest, FoldingTakesIoForIeAndCapitalsForSmall) {
  EXPECT_EQ(Folded(Cp("\xF0\xF1\xA5\x85")), Cp("\xA5\xA5\xA5\xA5"));
}

TEST(RussianLettersTest, CapitalsOfTheBaseWord) {
  EXPECT_EQ(InCapitals(Cp("\xA0\xAF\xE0\xEF\xF1")), Cp("\x80\x8F\x90\x9F\xF0"));
}

TEST(RussianLettersTest, SpelledFromCountsEachLetterAndTakesIoForIe) {
  const Cp866 base = Cp("\xE1\xAB\xAE\xAD");  // слон
  struct Case {
    Cp866 word;
    bool spelled;
  };
  for (const Case& c : {Case{Cp("\xAD\xAE\xE1"), true},       // нос
                        Case{Cp("\x8D\x8E\x91"), true},       // НОС
                        Case{Cp("\xE1\xAB\xAE\xAD"), true},   // слон
                        Case{Cp("\xE1\xAE\xAD\xAE"), false},  // соно: two о
                        Case{Cp("\xE1\xAE\xE0"), false},      // сор: no р
                        Case{Cp(""), true}}) {
    EXPECT_EQ(SpelledFrom(c.word, base), c.spelled) << c.word;
  }
  EXPECT_TRUE(SpelledFrom(Cp("\xF1\xA6"), Cp("\xA5\xA6")));  // ёж from еж
  EXPECT_TRUE(SpelledFrom(Cp("\xA5\xA6"), Cp("\xF1\xA6")));  // еж from ёж
}

}  // namespace
}  // namespace slovar::challenge
