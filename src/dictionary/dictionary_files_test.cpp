/*
 * Checks access to single records through the checked open, read and close: a record is found by
 * its number in any order, and its word is cut to 21 bytes. Each test puts record bytes into an
 * in-memory file system, runs the operations under StopOf, and compares the bytes read or the
 * status of the stop.
 */
#include "src/dictionary/dictionary_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "src/dictionary/dictionary_walk.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"

namespace slovar {
namespace {

// Files 4 to 21, all empty, and the checked operations on them.
struct Store : MemoryStore {
  Store() { PutEmptyFiles(memory.files); }

  void Open(std::uint8_t n) { OpenDictionary(io, dictionary.files, n); }
  void Read(std::uint8_t n, std::int32_t k) { ReadWordRecord(io, dictionary.files, n, k, dictionary.record); }
  void Close(std::uint8_t n) { CloseDictionary(io, dictionary.files, n); }
};

const std::string kOne = ToCp866("слон");
const std::string kTwo = ToCp866("кот");
const std::string kThree = ToCp866("бегемот");

struct RecordCase {
  const char* what;
  std::string record;  // 40 bytes
  std::string word;    // the DictWord's characters
};

TEST(RecordFile, TakesTheWordOfARecordCutTo21Characters) {
  const std::string letters25 = ToCp866("абвгдежзийклмнопрстуфхцч");  // 24 letters
  // With the length byte before them, 39 bytes fill a record of 40.
  const std::string bytes39 = std::string(39, static_cast<char>(0xE1));
  const RecordCase cases[] = {
      {"length 0", Record(0, ""), ""},
      {"length 0 with bytes after it", ScrambledAfter(Record(0, ""), 1), ""},
      {"a word of 4", Record(kOne), kOne},
      {"bytes after the word do not matter", ScrambledAfter(Record(kOne), 5), kOne},
      {"length 21", Record(21, letters25.substr(0, 21)), letters25.substr(0, 21)},
      {"length 21 with bytes after it", ScrambledAfter(Record(21, letters25.substr(0, 21)), 22),
       letters25.substr(0, 21)},
      {"length 25 is cut to 21", Record(25, letters25 + "z"), letters25.substr(0, 21)},
      {"length 255 is cut to 21", Record(255, bytes39), bytes39.substr(0, 21)},
      {"any byte is a character", Record(3, std::string("\x00\xFF\x1A", 3)), std::string("\x00\xFF\x1A", 3)},
  };
  for (const RecordCase& c : cases) {
    ASSERT_EQ(c.record.size(), kRecordSize) << c.what;
    // A new store for each case, so that no open file or pending error carries over.
    Store store;
    // The case's record is record 2, behind another one.
    store.memory.files.Put(FileNameOf(7), Record(kTwo) + c.record);
    ASSERT_FALSE(StopOf([&] {
      store.Open(7);
      // Record 2 starts at byte 40, so a read that ignored the position would return the other
      // record.
      store.Read(7, 2);
      store.Close(7);
    })) << c.what;
    // All 40 bytes must arrive unchanged: the cut to 21 is made by RecordWord, not by the read.
    EXPECT_EQ(Text(store.dictionary.record), c.record) << c.what;
    EXPECT_EQ(Text(RecordWord(store.dictionary.record)), c.word) << c.what;
  }
}

TEST(RecordFile, ReadsRecordsByNumberInAnyOrder) {
  Store store;
  store.memory.files.Put(FileNameOf(6), Record(kOne) + Record(kTwo) + Record(kThree));
  std::vector<std::string> words;
  ASSERT_FALSE(StopOf([&] {
    store.Open(6);
    // Going back and repeating a number works because each read seeks first and does not rely on
    // the position left by the one before.
    for (const int k : {3, 1, 2, 2, 3, 1}) {
      store.Read(6, k);
      words.push_back(Text(RecordWord(store.dictionary.record)));
    }
    store.Close(6);
  }));
  EXPECT_EQ(words, (std::vector<std::string>{kThree, kOne, kTwo, kTwo, kThree, kOne}));
}

TEST(RecordFile, RecordNumbersBelowOneLieFarPastTheEnd) {
  // Record 0 and below give positions just under 4 GiB, as 32-bit byte offsets do: no record there.
  for (const std::int32_t k : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    Store store;
    store.memory.files.Put(FileNameOf(6), Record(kOne) + Record(kTwo));
    // Record 0 gives 4294967256, which is 40 below the wrap, and record -1 gives 4294967216. The
    // smallest number wraps round to the same position as record 0.
    const auto stop = StopOf([&] {
      store.Open(6);
      store.Read(6, k);
    });
    ASSERT_TRUE(stop) << "record " << k;
    EXPECT_EQ(stop->status, kErrorRecordCutShort) << "record " << k;
  }
}

TEST(RecordFile, RandomReadsInABigFile) {
  Store store;
  store.memory.files.Put(FileNameOf(20), NumberedFile(kBigFile));
  // The numbers lie on both sides of 3276 and 6552, one and two times kViewRecords, and include
  // the last record.
  const int order[] = {5000, 1, 3277, 3276, 3276, kBigFile, 2, 6552, 6553, 3275, 1};
  ASSERT_FALSE(StopOf([&] {
    store.Open(20);
    for (const int k : order) {
      store.Read(20, k);
      EXPECT_EQ(Text(store.dictionary.record), NumberedRecord(k)) << "record " << k;
    }
    store.Close(20);
  }));
}

TEST(RecordFile, ReopeningAFileWithinAWalkReadsItAgain) {
  Store store;
  MemoryFileSystem& files = store.memory.files;
  files.Put(FileNameOf(4), Record(kOne) + Record(kTwo));
  std::vector<std::string> words;
  auto read_file = [&] {
    store.Open(4);
    for (int k = 1; k <= 2; ++k) {
      store.Read(4, k);
      words.push_back(Text(RecordWord(store.dictionary.record)));
    }
    store.Close(4);
  };
  ASSERT_FALSE(StopOf(read_file));
  // Changed between a close and the next open, at the same size, so words kept from the first pass
  // would show in the second.
  files.bytes(FileNameOf(4)) = Record(kThree) + Record(kOne);
  ASSERT_FALSE(StopOf(read_file));
  EXPECT_EQ(words, (std::vector<std::string>{kOne, kTwo, kThree, kOne}));
}

}  // namespace
}  // namespace slovar
