#include "tools/queried_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/test_files.h"
#include "tools/dictionary_writer.h"

namespace slovar::tool {
namespace {

// The words a walk took, in order.
struct TakenWords {
  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Words(RecordRun run) {
    for (std::size_t i = 0; i < run.count; ++i) {
      const std::span<const std::uint8_t> word = RecordWord(run.record(i));
      taken.emplace_back(word.begin(), word.end());
    }
  }

  std::vector<std::string> taken;
};

// CP866 lower case: коты, коту, котик, сорт, тросов.
const std::string kCats = "\xAA\xAE\xE2\xEB";
const std::string kToTheCat = "\xAA\xAE\xE2\xE3";
const std::string kKitten = "\xAA\xAE\xE2\xA8\xAA";
const std::string kSort = "\xE1\xAE\xE0\xE2";
const std::string kRopes = "\xE2\xE0\xAE\xE1\xAE\xA2";

DictionaryWords WordsOf(std::initializer_list<std::string> list) {
  DictionaryWords words;
  for (const std::string& word : list) words.Add(word);
  words.SortAndDropDuplicates();
  return words;
}

// A record file cut inside its second record: the walk takes every record before it, then throws the
// QueryError that names the file, as the game would stop there with error 100.
TEST(QueriedFolderTest, AWalkStoppedAtABadRecordThrowsItsQueryErrorAfterTheRecordsBefore) {
  ScratchFolder folder;
  WriteDictionary(WordsOf({kSort, kCats, kToTheCat, kRopes}), folder.path());
  WriteFileBytes(folder / "slovar.4", FileBytes(folder / "slovar.4").substr(0, kRecordSize + kRecordSize / 2));

  QueriedFolder queried(folder.path());
  TakenWords task;
  EXPECT_EQ(WhatIsThrownBy([&] { queried.Walk(task); }),
            (folder / "slovar.4").string() + ": shorter than its count in slovar.nnn");
  EXPECT_EQ(task.taken, std::vector<std::string>{kToTheCat});
}

TEST(QueriedFolderTest, AFolderThatCannotBeLoadedNamesItsFile) {
  const struct {
    const char* name;
    const char* index;  // nullptr: no index
    const char* reason;
  } cases[] = {
      {"no index", nullptr, "slovar.nnn: no such file"},
      {"a count that is no number", "4\r\nfour\r\n", "slovar.nnn: a count that is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    if (c.index != nullptr) WriteFileBytes(folder / "slovar.nnn", c.index);
    EXPECT_EQ(WhatIsThrownBy([&] { QueriedFolder queried(folder.path()); }), (folder.path() / c.reason).string());
  }
}

// A word list is walked as the files build would write, held in memory: each length in order.
TEST(QueriedFolderTest, AWordListIsWalkedAsItsFiles) {
  QueriedFolder queried(WordsOf({kRopes, kKitten, kSort, kCats}));
  TakenWords task;
  queried.Walk(task);
  EXPECT_EQ(task.taken, (std::vector<std::string>{kCats, kSort, kKitten, kRopes}));
}

// A check of the game's code that fails outside the files, on a list: the list is named, no file.
TEST(QueriedFolderTest, AZeroDivisorOnAWordListNamesTheList) {
  QueriedFolder queried(DictionaryWords{});
  EXPECT_DOUBLE_EQ(CheckedDivide(queried.check(), 3, 4), 0.75);
  EXPECT_EQ(WhatIsThrownBy([&] { CheckedDivide(queried.check(), 1, 0); }),
            "the word list: the dictionary holds no letters, or its counts add up to 0");
}

}  // namespace
}  // namespace slovar::tool
