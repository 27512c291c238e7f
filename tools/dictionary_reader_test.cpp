/*
 * Covers the reading of the index and of record files on scratch folders, with exact messages for
 * what cannot be read. Numbered records make a lost, repeated or shifted one visible wherever the
 * blocks of the reader meet.
 */
#include "tools/dictionary_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

TEST(DictionaryReaderTest, ReadsTheCountsOfTheIndex) {
  ScratchFolder folder;
  // The braces set the counts to zero, so the comparison below covers the entries not named here
  // too.
  WordCounts written{};
  written[4] = 2;
  written[17] = 99;
  WriteFileBytes(folder / "slovar.nnn", FormatWordCounts(written));
  EXPECT_EQ(ReadWordCounts(folder.path()), written);
}

TEST(DictionaryReaderTest, NamesTheIndexAndItsLineWhenItCannotBeRead) {
  ScratchFolder folder;
  const std::string index = (folder / "slovar.nnn").string();
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(folder.path()); }), index + ": No such file or directory");
  WriteFileBytes(folder / "slovar.nnn", "0\r\n0\r\n0\r\n5\n");
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(folder.path()); }), index + ":4: line ends in LF without CR");
  fs::remove(folder / "slovar.nnn");
  fs::create_directory(folder / "slovar.nnn");
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(folder.path()); }), index + ": Is a directory");
}

TEST(DictionaryReaderTest, ReadsNoIndexLongerThanAnyIndexIs) {
  ScratchFolder folder;
  WordCounts written{};
  written[5] = 7;
  // The first count is 0, so the index starts with "0" and blanks can go in right after it. The
  // size comes to 1 + (65536 - size) + (size - 1) = 65536, exactly the limit.
  const std::string index = FormatWordCounts(written);
  // Blanks after a count are allowed, up to a size that no index needs.
  const std::string padded = "0" + std::string((1 << 16) - index.size(), ' ') + index.substr(1);
  ASSERT_EQ(padded.size(), 1u << 16);
  WriteFileBytes(folder / "slovar.nnn", padded);
  EXPECT_EQ(ReadWordCounts(folder.path()), written);
  // One more blank makes 65537 bytes, and the size is reported before the text is parsed.
  WriteFileBytes(folder / "slovar.nnn", " " + padded);
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(folder.path()); }),
            (folder / "slovar.nnn").string() + ": longer than 65536 bytes, which no index is");
}

// Record k of the test files holds k in its first two bytes, and the record's last byte.
std::string NumberedRecords(std::size_t count) {
  std::string bytes;
  for (std::size_t k = 1; k <= count; ++k) {
    std::string record(kRecordSize, '\0');
    // Low byte first: record 300 is 0x012C and starts with 0x2C, 0x01. Two bytes are enough for
    // counts up to 65535.
    record[0] = static_cast<char>(k & 0xFF);
    record[1] = static_cast<char>(k >> 8);
    record[kRecordSize - 1] = '\x7F';
    bytes += record;
  }
  return bytes;
}

std::size_t ReadAndCheckNumbered(RecordFileReader& reader) {
  std::size_t k = 0;
  while (const auto record = reader.Next()) {
    ++k;
    // The casts matter where char is signed: bytes from 0x80 up would otherwise turn negative and
    // spoil the number.
    EXPECT_EQ(static_cast<unsigned char>((*record)[0]) | static_cast<unsigned char>((*record)[1]) << 8, k);
    EXPECT_EQ((*record)[kRecordSize - 1], '\x7F') << "record " << k;
  }
  return k;
}

TEST(DictionaryReaderTest, DeliversWholeRecordsInOrderAcrossBlocks) {
  ScratchFolder folder;
  // At 4096 records a block, 10000 records take three blocks: 4096, 4096 and 1808.
  WriteFileBytes(folder / "slovar.9", NumberedRecords(10000));
  RecordFileReader reader(folder / "slovar.9");
  EXPECT_EQ(reader.size(), 10000 * kRecordSize);
  EXPECT_EQ(ReadAndCheckNumbered(reader), 10000u);
  // Asking again after the end must still give none.
  EXPECT_FALSE(reader.Next().has_value());
}

TEST(DictionaryReaderTest, NeverDeliversAPartialLastRecord) {
  ScratchFolder folder;
  // Three whole records and 39 bytes of a fourth, 159 bytes in all.
  WriteFileBytes(folder / "slovar.9", NumberedRecords(3) + std::string(kRecordSize - 1, '\x01'));
  RecordFileReader reader(folder / "slovar.9");
  // size() includes the partial record that Next() leaves out, so dividing it by the record size
  // shows a remainder.
  EXPECT_EQ(reader.size(), 4 * kRecordSize - 1);
  EXPECT_EQ(ReadAndCheckNumbered(reader), 3u);
}

TEST(DictionaryReaderTest, NamesTheRecordFileThatCannotBeRead) {
  ScratchFolder folder;
  const fs::path file = folder / "slovar.9";
  // The constructor itself must throw; no record is asked for.
  EXPECT_EQ(WhatIsThrownBy([&] { RecordFileReader reader(file); }), file.string() + ": No such file or directory");
  fs::create_directory(file);
  EXPECT_EQ(WhatIsThrownBy([&] { RecordFileReader reader(file); }), file.string() + ": Is a directory");
}

TEST(DictionaryReaderTest, PlacesMessagesAtARecordOfAFile) {
  EXPECT_EQ(RecordPlace(fs::path("dict") / "slovar.7", 12), "dict/slovar.7: record 12");
}

}  // namespace
}  // namespace slovar::tool
