/*
 * Loads index files from an in-memory store and compares the table, the status of a stop and the
 * file log with what is expected. Load runs one file through a fresh store and turns a ProgramStop
 * into a status, which lets the format cases sit in one list. Tests that look at the stop itself,
 * at a second load or at a read fault set up their own store.
 */
#include "src/dictionary/word_count_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "src/io/checked_io.h"
#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"

namespace slovar {
namespace {

using Entries = std::array<std::int32_t, 23>;

Entries Sequence() {
  Entries entries{};
  for (int i = 1; i <= 22; ++i) entries[i] = i * 100 - 7;
  return entries;
}

std::string Lines(const Entries& entries, const char* before, const char* after, int count = 22) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += before + std::to_string(entries[i]) + after;
  return text;
}

struct Loaded {
  Entries entries{};
  int status = 0;
};

Loaded Load(const std::string& file, bool writable = true) {
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  memory.files.Put("slovar.nnn", file, writable);
  Loaded loaded;
  try {
    LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
  } catch (const ProgramStop& stop) {
    loaded.status = stop.status;
  }
  // Copied after a stop as well, so the entries then show how far the load came.
  for (int i = 1; i <= 22; ++i) loaded.entries[i] = store.dictionary.word_counts[i];
  // A stop leaves LoadWordCounts before its Close, so only a completed load must have no file
  // open.
  if (loaded.status == 0) {
    EXPECT_EQ(memory.files.open_count(), 0u);
  }
  return loaded;
}

Entries FirstOnly(std::size_t count, const Entries& from) {
  Entries entries{};
  for (std::size_t i = 1; i <= count; ++i) entries[i] = from[i];
  return entries;
}

struct LoadCase {
  const char* what;
  std::string file;
  Entries entries;
  int status;
};

TEST(LoadWordCounts, ReadsTheFileFormat) {
  const Entries values = Sequence();
  std::string with_empty_lines = Lines(values, "", "\r\n");
  with_empty_lines.insert(0, "\r\n\r\n");
  // The search runs after the insertion at the front, so the position already allows for those two
  // lines. The second gap holds an empty line and one of blanks alone, both to be passed over
  // before 393.
  with_empty_lines.insert(with_empty_lines.find("393"), "\r\n  \r\n");
  std::string fifth_marked = Lines(values, "", "\r\n");
  // The mark stands before the fifth number, so entries 1 to 4 are read and the rest come out as
  // 0.
  fifth_marked.insert(fifth_marked.find("493"), "\x1A");
  // 33 digits: a cut after 32 drops the final 2 and leaves 31 zeros and a 1, which reads as 1.
  std::string long_token = std::string(31, '0') + "12 and more\r\n";
  Entries one{};
  one[1] = 1;
  Entries extremes{};
  extremes[1] = 2147483647;
  // Written as a subtraction because the literal 2147483648 does not fit a 32-bit int.
  extremes[2] = -2147483647 - 1;
  Entries sixteen{};
  sixteen[1] = 16;
  Entries lf_only{};
  // A line feed alone does not end a line here, so the skip after the first number runs to the end
  // of the file and the later entries read as 0.
  lf_only[1] = values[1];

  const LoadCase cases[] = {
      {"right-aligned in 10", Lines(values, "      ", "\r\n"), values, 0},
      {"empty lines between", with_empty_lines, values, 0},
      {"text after a blank or a tab", Lines(values, "", " files\t\xE1\xAB\r\n"), values, 0},
      {"tab before the text", Lines(values, " ", "\tx\r\n"), values, 0},
      {"no line end at the end", Lines(values, "", "\r\n").substr(0, Lines(values, "", "\r\n").size() - 2), values, 0},
      {"10 numbers only", Lines(values, "", "\r\n", 10), FirstOnly(10, values), 0},
      {"empty file", "", Entries{}, 0},
      {"end-of-text mark on line 5", fifth_marked, FirstOnly(4, values), 0},
      {"line feeds alone", Lines(values, "", "\n"), lf_only, 0},
      {"cut after 32 characters", long_token, one, 0},
      {"extremes", "2147483647\r\n-2147483648\r\n", extremes, 0},
      {"hexadecimal", "$10\r\n", sixteen, 0},
      {"a letter right after the number", "12a\r\n", Entries{}, 106},
      {"a plus alone", "+\r\n", Entries{}, 106},
      {"one past the largest", "2147483648\r\n", Entries{}, 106},
  };
  for (const auto& c : cases) {
    const Loaded loaded = Load(c.file);
    EXPECT_EQ(loaded.status, c.status) << c.what;
    // After a stop the table is only partly loaded, so the entries listed with a status of 106 are
    // not compared.
    if (c.status == 0) {
      EXPECT_EQ(loaded.entries, c.entries) << c.what;
    }
  }
}

TEST(LoadWordCounts, StopsAtTheBadLineWithItsLocation) {
  std::string file = "1\r\n2\r\nthree\r\n4\r\n";
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  memory.files.Put("slovar.nnn", file);
  try {
    LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 106);
    // The 21 characters end just after "at ", so the location that follows is left out of the
    // comparison.
    EXPECT_EQ(std::string(stop.text().begin(), stop.text().end()).substr(0, 21), "Runtime error 106 at ");
  }
  EXPECT_EQ(store.dictionary.word_counts[1], 1);
  EXPECT_EQ(store.dictionary.word_counts[2], 2);
  EXPECT_EQ(store.dictionary.word_counts[3], 0);
}

TEST(LoadWordCounts, MissingFileIsError2AndReadOnlyLoads) {
  MemoryStore store;
  try {
    LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_EQ(Load("5\r\n", /*writable=*/false).entries[1], 5);
}

TEST(LoadWordCounts, EveryLoadOverwritesAllEntriesAndClosesTheFile) {
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  memory.files.Put("slovar.nnn", Lines(Sequence(), "", "\r\n"));
  LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
  // The shorter file must not leave old counts behind: reads past its end give 0, and those zeros
  // replace entries 2 to 22.
  memory.files.Put("slovar.nnn", "9\r\n");
  LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
  EXPECT_EQ(store.dictionary.word_counts[1], 9);
  for (int i = 2; i <= 22; ++i) EXPECT_EQ(store.dictionary.word_counts[i], 0) << i;
  EXPECT_EQ(memory.files.open_count(), 0u);
  EXPECT_EQ(memory.files.log(),
            (std::vector<std::string>{"open slovar.nnn", "close slovar.nnn", "open slovar.nnn", "close slovar.nnn"}));
}

TEST(LoadWordCounts, ReadFailureStopsWithItsNumber) {
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  memory.files.Put("slovar.nnn", "1\r\n");
  // The fault is in reading, so opening succeeds and 161 first appears when Fill fetches bytes for
  // entry 1.
  memory.files.faults("slovar.nnn").read_error = 161;
  try {
    LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 161);
  }
}

}  // namespace
}  // namespace slovar
