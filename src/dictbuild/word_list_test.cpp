/*
 * Checks what a WordListParser makes of single lines: the kind it reports and, for a word, the
 * CP866 bytes it stores. Most tests are tables of cases run through one helper, which builds a new
 * parser for each line, so no case depends on the one before. Reusing a parser after a bad line
 * and refusing a charset at construction have tests of their own.
 */
#include "src/dictbuild/word_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/platform/posix/charset_converter.h"

namespace slovar {
namespace {

// The system's converter: the charsets of word lists are those iconv knows.
posix::IconvConverters converters;

// CP866 of "кошка" and "ёлка".
constexpr char kKoshka[] = "\xAA\xAE\xE8\xAA\xA0";
// CP866 keeps ё at 0xF1, apart from the other small letters at 0xA0 to 0xAF and 0xE0 to 0xEF.
constexpr char kYolka[] = "\xF1\xAB\xAA\xA0";

struct Case {
  std::string line;
  LineKind kind;
  std::string word;  // for kWord
};

// A Russian letter takes two bytes in UTF-8, so the fill constructor of std::string cannot repeat
// it; 21 times "я" is 42 bytes but still 21 letters.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

void ExpectParses(const std::string& charset, const Case& c, bool skip_capitalised = false) {
  WordListParser parser(converters, charset, skip_capitalised);
  std::string word;
  EXPECT_EQ(parser.Parse(c.line, word), c.kind) << "line: " << c.line;
  // For other kinds `word` holds no result: "кот" leaves its three letters there although it is
  // too short.
  if (c.kind == LineKind::kWord) {
    EXPECT_EQ(word, c.word) << "line: " << c.line;
  }
}

// The last two cases, of 21 and 12 letters, take the whole alphabet of 33 through the folding.
TEST(WordListTest, NormalizesAWordToLowerCaseCp866) {
  const Case cases[] = {
      {"кошка", LineKind::kWord, kKoshka},
      {"КОШКА", LineKind::kWord, kKoshka},
      {"кОшКа", LineKind::kWord, kKoshka},
      {"Ёлка", LineKind::kWord, kYolka},
      {"ЁЛКА", LineKind::kWord, kYolka},
      {"  кошка \t", LineKind::kWord, kKoshka},
      {"кошка\r", LineKind::kWord, kKoshka},
      {"\uFEFFкошка", LineKind::kWord, kKoshka},  // a byte-order mark
      {"Е\u0308лка", LineKind::kWord, kYolka},    // ё decomposed
      {"е\u0308лка", LineKind::kWord, kYolka},
      {"чаи\u0306", LineKind::kTooShort, ""},  // чай: й decomposed is one letter
      {"Чаи\u0306ник", LineKind::kWord, "\xE7\xA0\xA9\xAD\xA8\xAA"},
      {"абвгдеёжзийклмнопрсту", LineKind::kWord,
       "\xA0\xA1\xA2\xA3\xA4\xA5\xF1\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xE0\xE1\xE2\xE3"},
      {"фхцчшщъыьэюя", LineKind::kWord, "\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"},
  };
  for (const Case& c : cases) ExpectParses("UTF-8", c);
}

// Several lines have more than one flaw and so fix the order of the checks: undecodable bytes,
// then emptiness, foreign characters, hyphens and last the length. Blanks are dropped only at the
// ends, so one inside a line counts as a foreign character.
TEST(WordListTest, TellsWhyALineHoldsNoWord) {
  const Case cases[] = {
      {"", LineKind::kEmpty, ""},
      {" \t\r", LineKind::kEmpty, ""},
      {"\xEA\xEE\xF8\xEA\xE0", LineKind::kInvalidInCharset, ""},  // "кошка" in CP1251
      {"кош\xD0", LineKind::kInvalidInCharset, ""},
      {"koshka", LineKind::kNotCyrillic, ""},
      {"кошkа", LineKind::kNotCyrillic, ""},  // a Latin k
      {"кошка1", LineKind::kNotCyrillic, ""},
      {"1234", LineKind::kNotCyrillic, ""},
      {"кот-пёс", LineKind::kHyphenated, ""},
      {"кто-то", LineKind::kHyphenated, ""},
      {"-то", LineKind::kHyphenated, ""},
      {"Нью-Йорк", LineKind::kHyphenated, ""},
      {"-", LineKind::kNotCyrillic, ""},
      {"кот-cat", LineKind::kNotCyrillic, ""},  // not Cyrillic wins over the hyphen
      {"кот - пёс", LineKind::kNotCyrillic, ""},
      {"две кошки", LineKind::kNotCyrillic, ""},
      {"їжак", LineKind::kNotCyrillic, ""},
      {"ко\u0308шка", LineKind::kNotCyrillic, ""},  // a combining mark on no letter that takes it
      {"\u0308кошка", LineKind::kNotCyrillic, ""},
      {"cat", LineKind::kNotCyrillic, ""},  // the letters decide before the length
      {"кот", LineKind::kTooShort, ""},
      {" Ёж \r", LineKind::kTooShort, ""},
      {Repeated("я", 4), LineKind::kWord, std::string(4, '\xEF')},
      {Repeated("я", 21), LineKind::kWord, std::string(21, '\xEF')},
      {Repeated("я", 22), LineKind::kTooLong, ""},
      {"человеконенавистничество", LineKind::kTooLong, ""},
  };
  for (const Case& c : cases) ExpectParses("UTF-8", c);
}

// The capital is looked for last, and in the decoded line, since the stored word is already
// lower-cased. A decomposed Ё needs no composing for this: its base letter Е is itself a capital.
TEST(WordListTest, LeavesOutTheWordsThatBeginWithACapitalWhenAsked) {
  const Case cases[] = {
      {"Петр", LineKind::kCapitalised, ""},
      {"СССР", LineKind::kCapitalised, ""},
      {"  Европа", LineKind::kCapitalised, ""},
      {"Ёлка", LineKind::kCapitalised, ""},
      {"Е\u0308лка", LineKind::kCapitalised, ""},  // Ё decomposed
      {"кОшКа", LineKind::kWord, kKoshka},         // only the first letter counts
      {"кошка", LineKind::kWord, kKoshka},
      // What holds no word is that, capital or not.
      {"Ян", LineKind::kTooShort, ""},
      {"Кто-то", LineKind::kHyphenated, ""},
      {"Koshka", LineKind::kNotCyrillic, ""},
  };
  for (const Case& c : cases) ExpectParses("UTF-8", c, true);
  // Without the option they are words, lower-cased.
  ExpectParses("UTF-8", {"Кошка", LineKind::kWord, kKoshka});
  // The byte 0xEB is К in KOI8-R but a small л in CP1251, so only the decoded character can tell a
  // capital.
  ExpectParses("KOI8-R", {"\xEB\xCF\xDB\xCB\xC1", LineKind::kCapitalised, ""}, true);  // "Кошка"
}

TEST(WordListTest, ReadsOtherCharsets) {
  ExpectParses("KOI8-R", {"\xEB\xCF\xDB\xCB\xC1\r", LineKind::kWord, kKoshka});  // "Кошка"
  ExpectParses("KOI8-R", {"\xB3\xCC\xCB\xC1", LineKind::kWord, kYolka});         // "Ёлка"
  ExpectParses("CP1251", {"\xEA\xEE\xF8\xEA\xE0", LineKind::kWord, kKoshka});
  // CP866 input is folded too: 0x8A, the capital К, comes out as 0xAA.
  ExpectParses("CP866", {"\x8A\xAE\xE8\xAA\xA0", LineKind::kWord, kKoshka});
}

TEST(WordListTest, ParsesTheLineAfterAnInvalidOne) {
  // One parser takes both lines: the first ends with half of a two-byte character, which must not
  // spill into the second.
  WordListParser parser(converters, "UTF-8");
  std::string word;
  ASSERT_EQ(parser.Parse("кош\xD0", word), LineKind::kInvalidInCharset);
  ASSERT_EQ(parser.Parse("кошка", word), LineKind::kWord);
  EXPECT_EQ(word, kKoshka);
}

// The constructor decodes a lone line feed byte as a trial. In UTF-16LE that is half a character
// and in UTF-32 a quarter, so neither gives the one character it asks for.
TEST(WordListTest, RefusesCharsetsThatIconvDoesNotKnowOrWithWideLineEnds) {
  struct Case {
    const char* charset;
    std::string message;
  };
  const Case cases[] = {
      {"NO-SUCH-CHARSET", "unknown charset 'NO-SUCH-CHARSET'; 'iconv -l' lists the known ones"},
      {"UTF-16LE", "charset 'UTF-16LE' does not end lines with the byte of a line feed"},
      {"UTF-32", "charset 'UTF-32' does not end lines with the byte of a line feed"},
  };
  for (const Case& c : cases) {
    try {
      WordListParser parser(converters, c.charset);
      ADD_FAILURE() << "accepted " << c.charset;
    } catch (const std::invalid_argument& error) {
      // The expected messages are the untranslated ones, so this holds only while no translation
      // is in effect.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace slovar
