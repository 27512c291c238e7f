/*
 * Writes a four-word dictionary to a scratch folder and compares its dump with the exact text,
 * feeds the dump back to a build, and damages the files to see where the dump stops. The expected
 * output depends on the order in which the writer sorts the words.
 */
#include "tools/dictionary_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tools/dictionary_build.h"
#include "tools/dictionary_writer.h"
#include "tools/open_file.h"
#include "tests/support/test_files.h"
#include "tools/word_count_index.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

// slovar.4: абвг, ёжик; slovar.5: кошка; slovar.21: а 21 times.
void WriteSmallDictionary(const fs::path& dir) {
  DictionaryWords words;
  // Added out of order, with ёжик before абвг, so that the dump shows the sorted order and not
  // this one.
  for (const std::string& word : {std::string("\xF1\xA6\xA8\xAA"), std::string("\xA0\xA1\xA2\xA3"),
                                  std::string("\xAA\xAE\xE8\xAA\xA0"), std::string(21, '\xA0')}) {
    words.Add(word);
  }
  words.SortAndDropDuplicates();
  WriteDictionary(words, dir);
}

std::string Dumped(const fs::path& dir) {
  std::ostringstream out;
  DumpDictionary(dir, out);
  return out.str();
}

TEST(DictionaryDumpTest, WritesEveryWordAsUtf8InFileAndRecordOrder) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  EXPECT_EQ(Dumped(folder.path()), "абвг\nёжик\nкошка\nааааааааааааааааааааа\n");
}

TEST(DictionaryDumpTest, BuildsTheSameFilesAgainFromWhatItWrites) {
  ScratchFolder folder;
  WriteSmallDictionary(folder / "first");
  const File list = StreamHolding(Dumped(folder / "first"));

  BuildOptions options;
  options.output_dir = folder / "again";
  // The build must accept the dump without a single warning; one would fail the test here.
  BuildDictionary(options, list.get(), [](const std::string& warning) { ADD_FAILURE() << warning; });
  EXPECT_EQ(FolderContents(folder / "again"), FolderContents(folder / "first"));
}

TEST(DictionaryDumpTest, ListsOnlyTheRecordsThatTheIndexCounts) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  WordCounts counts;
  ASSERT_EQ(ParseWordCounts(FileBytes(folder / "slovar.nnn"), counts), std::nullopt);
  // slovar.4 still holds two records, so ёжик has to be missing from the output and the surplus
  // must raise no error.
  counts[4] = 1;
  WriteFileBytes(folder / "slovar.nnn", FormatWordCounts(counts));
  EXPECT_EQ(Dumped(folder.path()), "абвг\nкошка\nааааааааааааааааааааа\n");
}

TEST(DictionaryDumpTest, StopsAtWhatIsNoWellFormedWordAndNamesIt) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  const std::string dir = folder.path().string();
  std::string four = FileBytes(folder / "slovar.4");

  // Byte 40 is the length byte of record 2, since record 1 fills bytes 0 to 39.
  four[40] = '\x05';
  WriteFileBytes(folder / "slovar.4", four);
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(folder.path()); }), dir + "/slovar.4: record 2: length byte 5, expected 4");

  // Leaves one whole record where the index counts two.
  WriteFileBytes(folder / "slovar.4", four.substr(0, 40));
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(folder.path()); }),
            dir + "/slovar.4: ends before record 2 of the 2 that slovar.nnn counts");

  fs::remove(folder / "slovar.9");
  // Record 1 written twice makes slovar.4 readable again with its two records, so the dump gets as
  // far as slovar.9. That file counts no words but must be there.
  WriteFileBytes(folder / "slovar.4", four.substr(0, 40) + four.substr(0, 40));
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(folder.path()); }), dir + "/slovar.9: No such file or directory");

  // slovar.9 is still missing too, but the index is read first and so is the one named.
  fs::remove(folder / "slovar.nnn");
  EXPECT_EQ(WhatIsThrownBy([&] { Dumped(folder.path()); }), dir + "/slovar.nnn: No such file or directory");
}

}  // namespace
}  // namespace slovar::tool
