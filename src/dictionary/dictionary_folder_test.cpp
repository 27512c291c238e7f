#include "src/dictionary/dictionary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar {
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

const std::string kToTheCat = ToCp866("коту");
const std::string kSort = ToCp866("сорт");

// A record file cut inside its second record: the walk takes every record before it, then throws the
// DictionaryError that names the file, as the game would stop there with error 100.
TEST(DictionaryFolderTest, AWalkStoppedAtABadRecordThrowsItsErrorAfterTheRecordsBefore) {
  MemoryFileSystem files;
  PutDictionary(files, {{4, {kToTheCat, kSort}}}, "dict");
  files.bytes("dict/slovar.4").resize(kRecordSize + kRecordSize / 2);

  DictionaryFolder folder(files, "dict");
  TakenWords task;
  EXPECT_EQ(WhatIsThrownBy([&] { folder.Walk(task); }), "dict/slovar.4: shorter than its count in slovar.nnn");
  EXPECT_EQ(task.taken, std::vector<std::string>{kToTheCat});
}

TEST(DictionaryFolderTest, OpensEveryFileReadOnly) {
  MemoryFileSystem files;
  PutDictionary(files, {{4, {kSort}}}, "dict");
  files.faults("dict/slovar.4").writable = false;
  DictionaryFolder folder(files, "dict");
  TakenWords task;
  folder.Walk(task);
  EXPECT_EQ(task.taken, std::vector<std::string>{kSort});
}

TEST(DictionaryFolderTest, AFolderThatCannotBeLoadedNamesItsFile) {
  const struct {
    const char* name;
    const char* index;  // nullptr: no index
    const char* reason;
  } cases[] = {
      {"no index", nullptr, "dict/slovar.nnn: no such file"},
      {"a count that is no number", "4\r\nfour\r\n", "dict/slovar.nnn: a count that is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    if (c.index != nullptr) files.Put("dict/slovar.nnn", c.index);
    EXPECT_EQ(WhatIsThrownBy([&] { DictionaryFolder folder(files, "dict"); }), c.reason);
  }
}

// A check of the game's code that fails outside the files: the folder is named, or the list.
TEST(DictionaryFolderTest, AZeroDivisorNamesTheFolderOrTheList) {
  MemoryFileSystem files;
  PutDictionary(files, {}, "dict");
  PutDictionary(files, {});
  DictionaryFolder folder(files, "dict");
  DictionaryFolder list(files, "");
  EXPECT_DOUBLE_EQ(CheckedDivide(folder.check(), 3, 4), 0.75);
  EXPECT_EQ(WhatIsThrownBy([&] { CheckedDivide(folder.check(), 1, 0); }),
            "dict: the dictionary holds no letters, or its counts add up to 0");
  EXPECT_EQ(WhatIsThrownBy([&] { CheckedDivide(list.check(), 1, 0); }),
            "the word list: the dictionary holds no letters, or its counts add up to 0");
}

}  // namespace
}  // namespace slovar
