/*
 * Checks the CP866 letter functions against tables written out in full. The arrays run in
 * parallel, index i being the same letter in each, so one loop can compare code points, small
 * codes and capitals. The order of kCodes is also the expected result of the sorting test, so a
 * letter moved in one array has to move in all of them.
 */
#include "src/platform/cp866_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace slovar::cp866 {
namespace {

// The 33 letters in alphabetical order, as Unicode and as their CP866 lower-case codes.
constexpr char32_t kLower[] = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr char32_t kUpper[] = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// ё (F1) stands at index 6, between A5 and A6: the codes are in alphabetical order, not in byte
// order.
constexpr std::uint8_t kCodes[] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xF1, 0xA6, 0xA7, 0xA8, 0xA9,
                                   0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4,
                                   0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF};
// Written as a number because the two string arrays also hold a closing zero, which makes them 34
// long.
constexpr int kLetters = 33;

TEST(Cp866LettersTest, MapsEveryLetterOfBothCasesToItsLowerCaseCode) {
  for (int i = 0; i < kLetters; ++i) {
    EXPECT_EQ(LowerCaseLetterOf(kLower[i]), kCodes[i]) << "lower-case letter " << i;
    EXPECT_EQ(LowerCaseLetterOf(kUpper[i]), kCodes[i]) << "upper-case letter " << i;
  }
}

TEST(Cp866LettersTest, RejectsWhatIsNoRussianLetter) {
  // Latin look-alikes, digits, punctuation, and the Cyrillic code points next to the Russian ranges.
  for (char32_t c : {U'a', U'A', U'e', U'0', U'9', U'-', U' ', U'\0', U'\u0400', U'\u0402', U'\u040F', U'\u0450',
                     U'\u0452', U'\u0456', U'\u0491', U'\u00E9', U'\U0001F600'}) {
    EXPECT_EQ(LowerCaseLetterOf(c), 0) << "code point " << static_cast<unsigned>(c);
  }
}

TEST(Cp866LettersTest, KnowsExactlyTheLowerCaseCodesAsLetters) {
  // Starts as all false, so the loop over 256 bytes also proves that capitals, digits and
  // box-drawing bytes are refused, not just that the 33 codes are accepted.
  std::vector<bool> letter(256, false);
  for (std::uint8_t code : kCodes) letter[code] = true;
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(IsLowerCaseLetter(static_cast<std::uint8_t>(code)), letter[code]) << "byte " << code;
  }
}

TEST(Cp866LettersTest, ChangesTheCaseOfEveryLetterAndFoldsYoAsYe) {
  // CP866 capitals: А..П 80..8F, Р..Я 90..9F, Ё F0.
  constexpr std::uint8_t kCapitals[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0xF0, 0x86, 0x87, 0x88, 0x89,
                                        0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94,
                                        0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F};
  for (int i = 0; i < kLetters; ++i) {
    EXPECT_EQ(LowerCase(kCapitals[i]), kCodes[i]) << "capital " << i;
    EXPECT_EQ(LowerCase(kCodes[i]), kCodes[i]) << "letter " << i;
    EXPECT_EQ(UpperCase(kCodes[i]), kCapitals[i]) << "letter " << i;
    EXPECT_EQ(UpperCase(kCapitals[i]), kCapitals[i]) << "capital " << i;
    // Folding changes ё alone, F1 to A5; the other 32 codes have to come back as they went in.
    EXPECT_EQ(FoldedLetter(kCodes[i]), kCodes[i] == 0xF1 ? 0xA5 : kCodes[i]) << "letter " << i;
  }
  EXPECT_EQ(LowerCase('Q'), 'q');
  // Latin letters are treated unevenly: LowerCase changes them, UpperCase handles Russian ones
  // only.
  EXPECT_EQ(UpperCase('q'), 'q');
  // B0 and F2 come straight after the ranges that end at п and ё, where a bound one too wide would
  // show.
  for (const std::uint8_t other : {0x30, 0x3F, 0x0D, 0xB0, 0xF2, 0xFF}) {
    EXPECT_EQ(LowerCase(other), other);
    EXPECT_EQ(UpperCase(other), other);
    EXPECT_EQ(FoldedLetter(other), other);
  }
}

TEST(Cp866LettersTest, SortsTheLettersAlphabeticallyWithYoAfterYe) {
  std::vector<std::string> words;
  for (std::uint8_t code : kCodes) words.emplace_back(1, static_cast<char>(code));
  const std::vector<std::string> alphabetical = words;
  // The fixed seed gives the same shuffle on each run with the same library, so a failure can be
  // repeated.
  std::shuffle(words.begin(), words.end(), std::mt19937(7));
  std::sort(words.begin(), words.end(), AlphabeticallyBefore);
  EXPECT_EQ(words, alphabetical);
}

TEST(Cp866LettersTest, ComparesWholeWordsLetterByLetter) {
  struct Case {
    const char* before;
    const char* after;
  };
  // CP866: е A5, ё F1, ж A6, я EF, а A0, б A1.
  const Case cases[] = {{"\xA5\xEF\xEF", "\xF1\xA0\xA0"},  // еяя < ёаа
                        {"\xF1\xEF", "\xA6\xA0"},          // ёя < жа
                        {"\xA0\xA1", "\xA0\xA1\xA0"},      // аб < аба
                        {"\xA0\xF1", "\xA0\xA6"}};         // аё < аж
  // The first differing letter decides: е has rank 6 and ё rank 7, so the я's after е do not
  // matter. Comparing plain bytes would fail the second and fourth cases, as F1 is above A6.
  for (const Case& c : cases) {
    EXPECT_TRUE(AlphabeticallyBefore(c.before, c.after)) << "case " << &c - cases;
    EXPECT_FALSE(AlphabeticallyBefore(c.after, c.before)) << "case " << &c - cases;
  }
  // Equal words must not come before each other: std::sort requires a strict order.
  EXPECT_FALSE(AlphabeticallyBefore("\xA0\xF1", "\xA0\xF1"));
}

}  // namespace
}  // namespace slovar::cp866
