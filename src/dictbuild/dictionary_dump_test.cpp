/*
 * Tests the dump on a disk in memory, where files can be replaced or removed between two dumps. A
 * small dictionary is written by the real writer, and the text of its dump is compared whole. One
 * test feeds that text back into the build and compares the files of both dictionaries.
 */
#include "src/dictbuild/dictionary_dump.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/dictionary_writer.h"
#include "src/dictionary/word_count_index.h"
#include "src/platform/memory/memory_disk.h"
#include "src/platform/posix/charset_converter.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

// slovar.4: абвг, ёжик; slovar.5: кошка; slovar.21: а 21 times.
void WriteSmallDictionary(MemoryDisk& disk, const std::string& dir) {
  DictionaryWords words;
  // ёжик is added before абвг, so the order in the dump comes from the sorting and not from here.
  for (const std::string& word : {std::string("\xF1\xA6\xA8\xAA"), std::string("\xA0\xA1\xA2\xA3"),
                                  std::string("\xAA\xAE\xE8\xAA\xA0"), std::string(21, '\xA0')}) {
    words.Add(word);
  }
  words.SortAndDropDuplicates();
  WriteDictionary(words, disk, dir);
}

// An exception passes through to the caller, and the text written until then is dropped with the
// stream.
std::string Dumped(MemoryDisk& disk, const std::string& dir = "/dict") {
  std::ostringstream out;
  DumpDictionary(disk, dir, out);
  return out.str();
}

std::map<std::string, std::string> Contents(const MemoryDisk& disk, const std::string& dir) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : disk.NamesIn(dir)) contents[name] = disk.FileAt(dir + "/" + name).value_or("");
  return contents;
}

TEST(DictionaryDumpTest, WritesEveryWordAsUtf8InFileAndRecordOrder) {
  MemoryDisk disk;
  WriteSmallDictionary(disk, "/dict");
  EXPECT_EQ(Dumped(disk), "абвг\nёжик\nкошка\nааааааааааааааааааааа\n");
}

TEST(DictionaryDumpTest, BuildsTheSameFilesAgainFromWhatItWrites) {
  MemoryDisk disk;
  WriteSmallDictionary(disk, "/first");
  // The dump of the first dictionary becomes the input of the second build, in which a warning
  // fails the test.
  disk.SetStandardInput(Dumped(disk, "/first"));
  posix::IconvConverters converters;
  BuildOptions options;
  options.output_dir = "/again";
  BuildDictionary(options, {disk, converters}, [](const std::string& warning) { ADD_FAILURE() << warning; });
  EXPECT_EQ(Contents(disk, "/again"), Contents(disk, "/first"));
}

TEST(DictionaryDumpTest, ListsOnlyTheRecordsThatTheIndexCounts) {
  MemoryDisk disk;
  WriteSmallDictionary(disk, "/dict");
  WordCounts counts;
  ASSERT_EQ(ParseWordCounts(*disk.FileAt("/dict/slovar.nnn"), counts), std::nullopt);
  // slovar.4 still holds two records; with a count of 1, ёжик is left out and nothing is thrown.
  counts[4] = 1;
  disk.PutFile("/dict/slovar.nnn", FormatWordCounts(counts));
  EXPECT_EQ(Dumped(disk), "абвг\nкошка\nааааааааааааааааааааа\n");
}

TEST(DictionaryDumpTest, StopsAtWhatIsNoWellFormedWordAndNamesIt) {
  MemoryDisk disk;
  WriteSmallDictionary(disk, "/dict");
  std::string four = *disk.FileAt("/dict/slovar.4");

  // Byte 40 is the length byte of record 2, as records are 40 bytes long.
  four[40] = '\x05';
  disk.PutFile("/dict/slovar.4", four);
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(disk); }), "/dict/slovar.4: record 2: length byte 5, expected 4");

  // Leaves one whole record while the index still counts two.
  disk.PutFile("/dict/slovar.4", four.substr(0, 40));
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(disk); }),
            "/dict/slovar.4: ends before record 2 of the 2 that slovar.nnn counts");

  disk.OpenFolder("/dict")->Remove("slovar.9");
  // The sound first record twice satisfies the count of 2, so that the dump gets past slovar.4 and
  // comes to the missing slovar.9.
  disk.PutFile("/dict/slovar.4", four.substr(0, 40) + four.substr(0, 40));
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(disk); }), "/dict/slovar.9: No such file or directory");

  // slovar.9 is still missing, but the index is read first and so is the one named.
  disk.OpenFolder("/dict")->Remove("slovar.nnn");
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(disk); }), "/dict/slovar.nnn: No such file or directory");
}

}  // namespace
}  // namespace slovar
