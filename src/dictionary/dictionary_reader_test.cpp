#include "src/dictionary/dictionary_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "src/platform/memory/memory_disk.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

// The counts of `index` read from the folder /dict.
WordCounts CountsOf(const std::string& index) {
  MemoryDisk disk;
  disk.PutFile("/dict/slovar.nnn", index);
  return ReadWordCounts(*disk.OpenFolder("/dict"));
}

TEST(DictionaryReaderTest, ReadsTheCountsOfTheIndex) {
  WordCounts written{};
  written[4] = 2;
  written[17] = 99;
  EXPECT_EQ(CountsOf(FormatWordCounts(written)), written);
}

TEST(DictionaryReaderTest, NamesTheIndexAndItsLineWhenItCannotBeRead) {
  MemoryDisk disk;
  disk.MakeFolders("/dict/slovar.nnn");
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(*disk.OpenFolder("/dict")); }), "/dict/slovar.nnn: Is a directory");
  disk.MakeFolders("/empty");
  EXPECT_EQ(WhatIsThrownBy([&] { ReadWordCounts(*disk.OpenFolder("/empty")); }),
            "/empty/slovar.nnn: No such file or directory");
  EXPECT_EQ(WhatIsThrownBy([&] { CountsOf("0\r\n0\r\n0\r\n5\n"); }), "/dict/slovar.nnn:4: line ends in LF without CR");
}

TEST(DictionaryReaderTest, ReadsNoIndexLongerThanAnyIndexIs) {
  WordCounts written{};
  written[5] = 7;
  const std::string index = FormatWordCounts(written);
  // Blanks after a count are allowed, up to a size that no index needs.
  const std::string padded = "0" + std::string((1 << 16) - index.size(), ' ') + index.substr(1);
  ASSERT_EQ(padded.size(), 1u << 16);
  EXPECT_EQ(CountsOf(padded), written);
  EXPECT_EQ(WhatIsThrownBy([&] { CountsOf(" " + padded); }),
            "/dict/slovar.nnn: longer than 65536 bytes, which no index is");
}

// Record k of the test files holds k in its first two bytes, and the record's last byte.
std::string NumberedRecords(std::size_t count) {
  std::string bytes;
  for (std::size_t k = 1; k <= count; ++k) {
    std::string record(kRecordSize, '\0');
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
    EXPECT_EQ(static_cast<unsigned char>((*record)[0]) | static_cast<unsigned char>((*record)[1]) << 8, k);
    EXPECT_EQ((*record)[kRecordSize - 1], '\x7F') << "record " << k;
  }
  return k;
}

TEST(DictionaryReaderTest, DeliversWholeRecordsInOrderAcrossBlocks) {
  MemoryDisk disk;
  disk.PutFile("/dict/slovar.9", NumberedRecords(10000));
  RecordFileReader reader(*disk.OpenFolder("/dict"), "slovar.9");
  EXPECT_EQ(ReadAndCheckNumbered(reader), 10000u);
  EXPECT_FALSE(reader.Next().has_value());
  EXPECT_EQ(reader.bytes_read(), 10000 * kRecordSize);
}

TEST(DictionaryReaderTest, NeverDeliversAPartialLastRecord) {
  MemoryDisk disk;
  disk.PutFile("/dict/slovar.9", NumberedRecords(3) + std::string(kRecordSize - 1, '\x01'));
  RecordFileReader reader(*disk.OpenFolder("/dict"), "slovar.9");
  EXPECT_EQ(ReadAndCheckNumbered(reader), 3u);
  EXPECT_EQ(reader.bytes_read(), 4 * kRecordSize - 1);
}

// A read of a block that reaches a bad sector fails whole: the records before it are read again one by
// one, every one of them is delivered, and the failure names the record the sector is in.
TEST(DictionaryReaderTest, DeliversEveryRecordBeforeABadSectorAndNamesItsRecord) {
  for (const std::size_t bad_record : {1, 2, 4096, 4097, 4500, 9999}) {
    MemoryDisk disk;
    disk.PutFile("/dict/slovar.9", NumberedRecords(10000));
    disk.FailReadsReaching("/dict/slovar.9", (bad_record - 1) * kRecordSize + 17);
    RecordFileReader reader(*disk.OpenFolder("/dict"), "slovar.9");
    // The records come in order, each checked by its number, up to the throw.
    const std::string thrown = WhatIsThrownBy([&] { ReadAndCheckNumbered(reader); });
    EXPECT_EQ(thrown, "/dict/slovar.9: record " + std::to_string(bad_record) + ": Input/output error");
    EXPECT_EQ(reader.bytes_read(), (bad_record - 1) * kRecordSize) << bad_record;
  }
}

TEST(DictionaryReaderTest, NamesTheRecordFileThatCannotBeRead) {
  MemoryDisk disk;
  disk.MakeFolders("/dict/slovar.10");
  const std::unique_ptr<Folder> folder = disk.OpenFolder("/dict");
  EXPECT_EQ(WhatIsThrownBy([&] { RecordFileReader reader(*folder, "slovar.9"); }),
            "/dict/slovar.9: No such file or directory");
  EXPECT_EQ(WhatIsThrownBy([&] { RecordFileReader reader(*folder, "slovar.10"); }), "/dict/slovar.10: Is a directory");
}

TEST(DictionaryReaderTest, PlacesMessagesAtARecordOfAFile) {
  EXPECT_EQ(RecordPlace(fs::path("dict") / "slovar.7", 12), "dict/slovar.7: record 12");
}

}  // namespace
}  // namespace slovar
