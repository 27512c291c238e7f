/*
 * Checks the record layout byte by byte, then damages a good record one byte at a time and
 * compares the message. The samples are built by EncodeRecord, whose output the first test
 * compares with literal bytes.
 */
#include "src/dictionary/word_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace slovar {
namespace {

using Record = std::array<char, kRecordSize>;

constexpr char kKoshka[] = "\xAA\xAE\xE8\xAA\xA0";  // кошка in CP866

Record Encoded(std::string_view word) {
  Record record;
  record.fill('\x55');  // whatever the buffer held before
  EncodeRecord(word, record);
  return record;
}

TEST(WordRecordTest, EncodesLengthLettersAndZeros) {
  const Record koshka = Encoded(kKoshka);
  // The whole record is compared: 1 length byte, 5 letters and 34 zeros make 40, so a 0x55 left
  // over from the buffer would fail.
  EXPECT_EQ(std::string(koshka.begin(), koshka.end()), std::string("\x05\xAA\xAE\xE8\xAA\xA0") + std::string(34, '\0'));

  const std::string longest(kMaxWordLength, '\xEF');
  const Record record = Encoded(longest);
  // 0x15 is 21, the longest word: 1 + 21 + 18 bytes make 40 again.
  EXPECT_EQ(std::string(record.begin(), record.end()), "\x15" + longest + std::string(18, '\0'));
}

TEST(WordRecordTest, FindsWellFormedRecordsAndTheirWords) {
  const Record koshka = Encoded(kKoshka);
  EXPECT_EQ(RecordProblem(koshka, 5), std::nullopt);
  EXPECT_EQ(WellFormedWord(koshka), kKoshka);

  const Record letters = Encoded("\xA0\xAF\xE0\xEF\xF1");  // а п р я ё, the ends of the letter ranges
  EXPECT_EQ(RecordProblem(letters, 5), std::nullopt);
}

TEST(WordRecordTest, NamesWhatIsWrongWithARecord) {
  struct Case {
    int at;
    char value;
    std::string problem;
  };
  // Length 40 must be refused by the length test alone, since a loop up to it would read byte 40,
  // past the end. 0x9F and 0xB0 lie just outside the range 0xA0 to 0xAF. Byte 6 is the first after
  // the five letters and byte 39 the last of the record, so both ends of the zero check are
  // covered.
  const Case cases[] = {
      {0, '\x04', "length byte 4, expected 5"},
      {0, '\x00', "length byte 0, expected 5"},
      {0, '\x28', "length byte 40, expected 5"},
      {1, 'a', "byte 1 is 0x61, not a lower-case Russian letter in CP866"},
      {3, '\x8A', "byte 3 is 0x8A, not a lower-case Russian letter in CP866"},  // К, upper case
      {5, '\xF0', "byte 5 is 0xF0, not a lower-case Russian letter in CP866"},  // Ё, upper case
      {2, '\x00', "byte 2 is 0x00, not a lower-case Russian letter in CP866"},
      {4, '\xB0', "byte 4 is 0xB0, not a lower-case Russian letter in CP866"},
      {5, '\x9F', "byte 5 is 0x9F, not a lower-case Russian letter in CP866"},
      {6, '\xA0', "byte 6 after the word is 0xA0, not 0"},
      {39, '\x01', "byte 39 after the word is 0x01, not 0"},
  };
  for (const Case& c : cases) {
    Record record = Encoded(kKoshka);
    record[c.at] = c.value;
    EXPECT_EQ(RecordProblem(record, 5), c.problem) << "byte " << c.at;
  }
}

}  // namespace
}  // namespace slovar
