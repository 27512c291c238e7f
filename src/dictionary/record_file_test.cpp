/*
 * Runs the dictionary's record functions and whole walks against files held in memory. A typical
 * test puts bytes into the memory file system and counts into the program state, runs its steps
 * inside StopOf, and compares the stop status, the words and the open/close log with what is
 * expected. The fixture ties platform, state and recording task together, and the tables of cases
 * build a fresh one for each case, so that nothing carries over. Numbered records make a record
 * taken from the wrong place visible, and files larger than one block check the block edges.
 */
#include "src/dictionary/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "src/dictionary/dictionary_access.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/platform/memory/memory_dictionary.h"
#include "src/platform/memory/memory_platform.h"
#include "src/shell/failure.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {

std::string Name(int n) { return DictionaryFileName(static_cast<std::uint8_t>(n)).data(); }

// What a walk did, in order: "begin n", each word (CP866), "end n"; and how many files were open
// at every step, which must be exactly one while a file is walked and none after it is closed.
class RecordingTask {
 public:
  explicit RecordingTask(const MemoryFileSystem& files) : files_(files) {}

  void BeginFile(std::uint8_t n) {
    events.push_back("begin " + std::to_string(n));
    // One open file here means that the walk opens the file before it announces it.
    if (files_.open_count() != 1) ++open_count_faults;
  }
  void Word(std::span<const std::uint8_t> word) {
    events.push_back(Text(word));
    if (files_.open_count() != 1) ++open_count_faults;
  }
  void EndFile(std::uint8_t n) {
    events.push_back("end " + std::to_string(n));
    // None open here means that the walk closes the file before it reports its end.
    if (files_.open_count() != 0) ++open_count_faults;
  }

  std::vector<std::string> events;
  // Counted, not asserted on the spot: a test that cares compares it with 0 after the walk.
  int open_count_faults = 0;

 private:
  // Held by reference, so the file system must outlive the task.
  const MemoryFileSystem& files_;
};

// Files 4 to 21, all empty, with counts of 0.
struct Dictionary {
  Dictionary() {
    for (int n = 4; n <= 21; ++n) memory.files.Put(Name(n), "");
  }

  // Walks the dictionary with the counts in `state.word_counts`; the stop status, or 0.
  int Walk() {
    // A failure inside the walk comes back as a stop carrying a status and a text. Without a stop
    // the walk went through to the end, which is reported as 0.
    const auto stop = StopOf([&] { WalkDictionary(state, task); });
    if (!stop) return 0;
    // Each stop a test provokes through here also has its message checked against its status.
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), static_cast<IoError>(stop->status)))
        << Text(stop->text());
    return stop->status;
  }

  // Declared first because the state and the task are built from it and members are initialized in
  // the order of declaration.
  MemoryPlatform memory;
  ProgramState state{memory.platform};
  RecordingTask task{memory.files};
};

// The events of a walk over files 4 to 21 in which only file `n` yields `words`.
std::vector<std::string> EventsWithWordsIn(int n, const std::vector<std::string>& words, int last = 21) {
  std::vector<std::string> events;
  for (int file = 4; file <= last; ++file) {
    events.push_back("begin " + std::to_string(file));
    if (file == n) events.insert(events.end(), words.begin(), words.end());
    events.push_back("end " + std::to_string(file));
  }
  return events;
}

// "open slovar.4", "close slovar.4", ... up to file `last`.
std::vector<std::string> OpenCloseLog(int last, int first = 4) {
  // Only operations that succeeded belong in the list: an open that fails leaves no entry in the
  // file system's log.
  std::vector<std::string> log;
  for (int n = first; n <= last; ++n) {
    log.push_back("open " + Name(n));
    log.push_back("close " + Name(n));
  }
  return log;
}

// Words of 4, 3 and 7 letters, one byte each in CP866. Tests put them into files of other numbers
// as well, because a record's own length byte decides how long its word is.
const std::string kOne = ToCp866("слон");
const std::string kTwo = ToCp866("кот");
const std::string kThree = ToCp866("бегемот");

// 3 and 22 lie just outside the valid range 4 to 21. DictionaryFiles subtracts 4 from the number
// to index 18 objects, so each number here would miss the array, and the range has to be checked
// before it gets that far.
TEST(RecordFile, OtherLengthIndexesDoNothing) {
  MemoryPlatform memory;  // no file at all: any touch of a file would fail
  ProgramState state(memory.platform);
  for (const int n : {0, 1, 2, 3, 22, 23, 100, 255}) {
    RecordBuffer buffer;
    // A fill that is not zero shows even a buffer that was merely cleared.
    buffer.fill(0xAB);
    const auto stop = StopOf([&] {
      OpenDictionary(state, static_cast<std::uint8_t>(n));
      ReadWordRecord(state, static_cast<std::uint8_t>(n), 1, buffer);
      CloseDictionary(state, static_cast<std::uint8_t>(n));
    });
    // The message is evaluated only when the check fails, that is, when there is a stop to take
    // the status from.
    EXPECT_FALSE(stop) << "n = " << n << ": status " << stop->status;
    RecordBuffer untouched;
    untouched.fill(0xAB);
    EXPECT_EQ(buffer, untouched) << "n = " << n;
  }
  EXPECT_TRUE(memory.files.log().empty());
  EXPECT_EQ(memory.files.read_calls(), 0u);
}

TEST(RecordFile, ActionsOtherThanOpenAndCloseDoNothing) {
  Dictionary dictionary;
  for (const int action : {0, 3, 4, 255}) {
    EXPECT_FALSE(StopOf([&] { DictionaryFileAction(dictionary.state, static_cast<std::uint8_t>(action), 4); }))
        << "action " << action;
  }
  EXPECT_TRUE(dictionary.memory.files.log().empty());
  // The file did not get opened either: reading it is still an error.
  RecordBuffer buffer{};
  const auto stop = StopOf([&] { ReadWordRecord(dictionary.state, 4, 1, buffer); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->status, kErrorFileNotOpen);
}

// One raw record and the word that must be seen in it; `what` names the case in failure messages.
struct RecordCase {
  const char* what;
  std::string record;  // 40 bytes
  std::string word;    // the DictWord's characters
};

// Overwrites the bytes from index `from` to the end and keeps the size. A byte depends on its
// index alone: index 1 gives 0xF0 ^ 37 = 0xD5, and at index 7 the result 0x1F3 is cut to 0xF3.
std::string Garbage(std::string record, std::size_t from) {
  for (std::size_t i = from; i < record.size(); ++i) record[i] = static_cast<char>(0xF0 ^ (i * 37));
  return record;
}

TEST(RecordFile, TakesTheWordOfARecordCutTo21Characters) {
  // The first 21 letters end with "ф". The case of length 25 needs one more character than there
  // are here and appends a "z".
  const std::string letters25 = ToCp866("абвгдежзийклмнопрстуфхцч");  // 24 letters
  // 39 bytes fill a record completely behind its length byte, so a length of 255 claims far more
  // than the record holds.
  const std::string bytes39 = std::string(39, static_cast<char>(0xE1));
  // The last case passes a length of 3 along with its literal: the literal begins with a zero
  // byte, which would otherwise end the string at once.
  const RecordCase cases[] = {
      {"length 0", Record(0, ""), ""},
      {"length 0 with bytes after it", Garbage(Record(0, ""), 1), ""},
      {"a word of 4", Record(kOne), kOne},
      {"bytes after the word do not matter", Garbage(Record(kOne), 5), kOne},
      {"length 21", Record(21, letters25.substr(0, 21)), letters25.substr(0, 21)},
      {"length 21 with bytes after it", Garbage(Record(21, letters25.substr(0, 21)), 22), letters25.substr(0, 21)},
      {"length 25 is cut to 21", Record(25, letters25 + "z"), letters25.substr(0, 21)},
      {"length 255 is cut to 21", Record(255, bytes39), bytes39.substr(0, 21)},
      {"any byte is a character", Record(3, std::string("\x00\xFF\x1A", 3)), std::string("\x00\xFF\x1A", 3)},
  };
  for (const RecordCase& c : cases) {
    ASSERT_EQ(c.record.size(), kRecordSize) << c.what;
    Dictionary dictionary;
    // The case's record is record 2, behind another one.
    dictionary.memory.files.Put(Name(7), Record(kTwo) + c.record);
    ProgramState& state = dictionary.state;
    ASSERT_FALSE(StopOf([&] {
      OpenDictionary(state, 7);
      ReadWordRecord(state, 7, 2, state.record);
      CloseDictionary(state, 7);
    })) << c.what;
    // The record itself arrives unchanged, with its length byte and the bytes after the word; the
    // cut to 21 applies only to the view that RecordWord gives.
    EXPECT_EQ(Text(state.record), c.record) << c.what;
    EXPECT_EQ(Text(RecordWord(state.record)), c.word) << c.what;
  }
}

// DictionaryFiles::Read starts a block at the position asked for, not at the start of the file.
// Reading record 3 first therefore loads bytes 80 to 119 only, and record 1 lies before that block
// and needs a new one. The repeats check that the position is set anew for each read.
TEST(RecordFile, ReadsRecordsByNumberInAnyOrder) {
  Dictionary dictionary;
  dictionary.memory.files.Put(Name(6), Record(kOne) + Record(kTwo) + Record(kThree));
  ProgramState& state = dictionary.state;
  std::vector<std::string> words;
  ASSERT_FALSE(StopOf([&] {
    OpenDictionary(state, 6);
    for (const int k : {3, 1, 2, 2, 3, 1}) {
      ReadWordRecord(state, 6, k, state.record);
      words.push_back(Text(RecordWord(state.record)));
    }
    CloseDictionary(state, 6);
  }));
  EXPECT_EQ(words, (std::vector<std::string>{kThree, kOne, kTwo, kTwo, kThree, kOne}));
}

// At 40 bytes a record and modulo 2^32, record 0 lies at 4294967256 and record -1 at 4294967216.
// The smallest number lands on the same place as record 0, because 2^31 * 40 is a multiple of
// 2^32. The read gets no bytes there, which is fewer than 40 and so a record cut short.
TEST(RecordFile, RecordNumbersBelowOneLieFarPastTheEnd) {
  // Record 0 and below give positions just under 4 GiB, as 32-bit byte offsets do: no record there.
  for (const std::int32_t k : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    Dictionary dictionary;
    dictionary.memory.files.Put(Name(6), Record(kOne) + Record(kTwo));
    ProgramState& state = dictionary.state;
    const auto stop = StopOf([&] {
      OpenDictionary(state, 6);
      ReadWordRecord(state, 6, k, state.record);
    });
    ASSERT_TRUE(stop) << "record " << k;
    EXPECT_EQ(stop->status, kErrorRecordCutShort) << "record " << k;
  }
}

struct WalkCase {
  const char* what;
  std::string file;  // the bytes of slovar.5
  std::int32_t count;
  std::vector<std::string> words;  // read from it
  // What Walk returns: 0, or the error that stopped the walk.
  int status;
  // Only false is checked, and then no read may reach the file system during the whole walk; true
  // asserts nothing.
  bool read_from = true;  // whether the file was read at all
};

TEST(RecordFile, WalkReadsTheCountedRecordsOfEachFile) {
  const std::string three = Record(kOne) + Record(kTwo) + Record(kThree);
  // A whole record and one byte more. The odd byte does no harm until the count asks for a second
  // record.
  const std::string forty_one = Record(kOne) + "x";
  // One byte short of two records: the second has 39 bytes and must not be delivered in part.
  const std::string seventy_nine = Record(kOne) + Record(kTwo).substr(0, 39);
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  const WalkCase cases[] = {
      {"count 0", three, 0, {}, 0, false},
      {"count -1", three, -1, {}, 0, false},
      {"smallest count", three, min, {}, 0, false},
      {"empty file, count 0", "", 0, {}, 0, false},
      {"empty file, count -7", "", -7, {}, 0, false},
      {"count below the records", three, 2, {kOne, kTwo}, 0},
      {"count equal to the records", three, 3, {kOne, kTwo, kThree}, 0},
      {"count one too many", three, 4, {kOne, kTwo, kThree}, kErrorRecordCutShort},
      {"count far too many", three, 1000, {kOne, kTwo, kThree}, kErrorRecordCutShort},
      {"41 bytes, count 1", forty_one, 1, {kOne}, 0},
      {"41 bytes, count 2", forty_one, 2, {kOne}, kErrorRecordCutShort},
      {"79 bytes, count 2", seventy_nine, 2, {kOne}, kErrorRecordCutShort},
      {"empty file, count 1", "", 1, {}, kErrorRecordCutShort},
      {"39 bytes, count 1", Record(kOne).substr(0, 39), 1, {}, kErrorRecordCutShort},
  };
  // File 5 alone has a count above 0 at most, so all words and all reads come from it. With three
  // records and a count of 4, the fourth read starts at byte 120, gets nothing and stops the walk
  // after three words.
  for (const WalkCase& c : cases) {
    Dictionary dictionary;
    dictionary.memory.files.Put(Name(5), c.file);
    dictionary.state.word_counts[5] = c.count;
    EXPECT_EQ(dictionary.Walk(), c.status) << c.what;
    const MemoryFileSystem& files = dictionary.memory.files;
    if (c.status == 0) {
      EXPECT_EQ(dictionary.task.events, EventsWithWordsIn(5, c.words)) << c.what;
      EXPECT_EQ(files.log(), OpenCloseLog(21)) << c.what;
    } else {
      // Everything before the record past the end was handled; file 5 stays open, nothing follows.
      std::vector<std::string> events = {"begin 4", "end 4", "begin 5"};
      events.insert(events.end(), c.words.begin(), c.words.end());
      EXPECT_EQ(dictionary.task.events, events) << c.what;
      // File 4 was opened and closed; file 5 adds an open without a close, since the stop leaves
      // the walk before its closing step.
      std::vector<std::string> log = OpenCloseLog(4);
      log.push_back("open " + Name(5));
      EXPECT_EQ(files.log(), log) << c.what;
    }
    if (!c.read_from) {
      EXPECT_EQ(files.read_calls(), 0u) << c.what;
    }
    EXPECT_EQ(dictionary.task.open_count_faults, 0) << c.what;
  }
}

// Files 4, 7, 10, 13, 16 and 19 hold two words each. Of the others, the odd ones have a count of 0
// and the even ones -1, and both must still be opened and closed.
TEST(RecordFile, EveryWalkOpensAndClosesAll18FilesOneAtATime) {
  Dictionary dictionary;
  std::map<int, std::vector<std::string>> words;
  for (int n = 4; n <= 21; n += 3) words[n] = {ToCp866("ж") + std::to_string(n), ToCp866("ю") + std::to_string(n)};
  PutDictionary(dictionary.memory.files, words);
  for (int n = 4; n <= 21; ++n) dictionary.state.word_counts[n] = words.count(n) ? 2 : (n % 2 ? 0 : -1);

  std::vector<std::string> expected;
  for (int n = 4; n <= 21; ++n) {
    expected.push_back("begin " + std::to_string(n));
    if (words.count(n)) expected.insert(expected.end(), words[n].begin(), words[n].end());
    expected.push_back("end " + std::to_string(n));
  }
  // The second walk uses the same state, so it fails if the first leaves a file open or a position
  // behind.
  for (int walk = 1; walk <= 2; ++walk) {
    dictionary.task.events.clear();
    ASSERT_EQ(dictionary.Walk(), 0);
    EXPECT_EQ(dictionary.task.events, expected) << "walk " << walk;
    EXPECT_EQ(dictionary.task.open_count_faults, 0);
    EXPECT_EQ(dictionary.memory.files.open_count(), 0u);
  }
  // The events are cleared before each walk but the log is not, so it holds the open and close
  // entries of both walks.
  std::vector<std::string> log = OpenCloseLog(21);
  const std::vector<std::string> again = OpenCloseLog(21);
  log.insert(log.end(), again.begin(), again.end());
  EXPECT_EQ(dictionary.memory.files.log(), log);
}

// The files are opened for reading and writing, so one that may not be written fails at opening,
// with status 5, although it would only be read. File 8 is the last one reported: the failure
// comes before file 9 is announced.
TEST(RecordFile, ReadOnlyRecordFileCannotBeOpened) {
  Dictionary dictionary;
  dictionary.memory.files.Put(Name(4), Record(kOne));
  dictionary.memory.files.Put(Name(9), Record(kTwo), /*writable=*/false);
  dictionary.state.word_counts[4] = 1;
  dictionary.state.word_counts[9] = 1;
  EXPECT_EQ(dictionary.Walk(), 5);
  EXPECT_EQ(dictionary.task.events, EventsWithWordsIn(4, {kOne}, 8));
  EXPECT_EQ(dictionary.memory.files.log(), OpenCloseLog(8));
  EXPECT_EQ(dictionary.memory.files.open_count(), 0u);
}

// A count of 0 or -1 asks for no record of file 13, yet its absence stops the walk with status 2,
// because each file is opened whatever its count. The files before it have been handled in full by
// then.
TEST(RecordFile, MissingFileStopsTheWalkWhenItsTurnComes) {
  for (const std::int32_t count13 : {1, 0, -1}) {
    Dictionary dictionary;
    std::vector<std::string> expected;
    for (int n = 4; n <= 12; ++n) {
      const std::string word = ToCp866("я") + std::to_string(n);
      dictionary.memory.files.Put(Name(n), Record(word));
      dictionary.state.word_counts[n] = 1;
      expected.insert(expected.end(), {"begin " + std::to_string(n), word, "end " + std::to_string(n)});
    }
    dictionary.memory.files.Remove(Name(13));
    dictionary.state.word_counts[13] = count13;
    EXPECT_EQ(dictionary.Walk(), 2) << "count " << count13;
    EXPECT_EQ(dictionary.task.events, expected) << "count " << count13;
    EXPECT_EQ(dictionary.memory.files.log(), OpenCloseLog(12)) << "count " << count13;
  }
}

// The refill of the block returns as soon as the read reports an error, before it looks at the
// number of bytes, so 161 is not replaced by the error for a short record. File 8 has been
// announced but yields neither a word nor an end.
TEST(RecordFile, ReadErrorOfTheSystemIsPassedOn) {
  Dictionary dictionary;
  dictionary.memory.files.Put(Name(8), Record(kOne));
  dictionary.memory.files.file(Name(8)).read_error = 161;
  dictionary.state.word_counts[8] = 1;
  EXPECT_EQ(dictionary.Walk(), 161);
  EXPECT_EQ(dictionary.task.events, (std::vector<std::string>{"begin 4", "end 4", "begin 5", "end 5", "begin 6",
                                                              "end 6", "begin 7", "end 7", "begin 8"}));
}

// Each file has its own handle, so having file 11 open does not help file 10. Closing resets the
// handle, which makes a second close fail just like one without an open.
TEST(RecordFile, FileThatIsNotOpenIsError103) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing and get the state as
    // an argument.
    void (*steps)(ProgramState&);
  };
  const Case cases[] = {
      {"read, never opened",
       [](ProgramState& state) { ReadWordRecord(state, 10, 1, state.record); }},
      {"close, never opened", [](ProgramState& state) { CloseDictionary(state, 10); }},
      {"read after close",
       [](ProgramState& state) {
         OpenDictionary(state, 10);
         CloseDictionary(state, 10);
         ReadWordRecord(state, 10, 1, state.record);
       }},
      {"close twice",
       [](ProgramState& state) {
         OpenDictionary(state, 10);
         CloseDictionary(state, 10);
         CloseDictionary(state, 10);
       }},
      {"another file open",
       [](ProgramState& state) {
         OpenDictionary(state, 11);
         ReadWordRecord(state, 10, 1, state.record);
       }},
  };
  for (const Case& c : cases) {
    Dictionary dictionary;
    dictionary.memory.files.Put(Name(10), Record(kOne));
    dictionary.memory.files.Put(Name(11), Record(kOne));
    const auto stop = StopOf([&] { c.steps(dictionary.state); });
    // Must end the test when there is no stop, since the next lines take the status and the text
    // from it.
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->status, kErrorFileNotOpen) << c.what;
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), kErrorFileNotOpen)) << c.what;
  }
}

// A record whose word names its number, with bytes after the word that differ from record to record,
// so that a record taken from the wrong place shows.
std::string NumberedRecord(int k) {
  const std::string word = ToCp866("р") + std::to_string(k);
  // The garbage starts k % 7 bytes later than the end of the word. For k = 3276 the word has 5
  // bytes and the remainder is 0, so it starts at index 6; for 3277 it starts at index 7, which
  // tells the two neighbours at a block's edge apart.
  return Garbage(Record(word), word.size() + 1 + static_cast<std::size_t>(k % 7));
}

// Numbers start at 1, so record k lies at byte (k - 1) * 40, as the record functions count.
std::string NumberedFile(int records) {
  std::string bytes;
  for (int k = 1; k <= records; ++k) bytes += NumberedRecord(k);
  return bytes;
}

// Both ends are included.
std::vector<std::string> NumberedWords(int from, int to) {
  std::vector<std::string> words;
  for (int k = from; k <= to; ++k) words.push_back(ToCp866("р") + std::to_string(k));
  return words;
}

// More records than one read of the file system fetches at once (3276).
constexpr int kBigFile = 2 * 3276 + 5;

// 6557 records make two full blocks and a third of 5 records.
TEST(RecordFile, WalkOverABigFileReadsEveryRecordAcrossBlocks) {
  struct Case {
    const char* what;
    std::string file;
    std::int32_t count;
    int words;
    int status;
  };
  // The sizes sit on the edge of a block of 3276 records and have to follow kBlockRecords if it
  // changes. A file of 3276 records and 20 bytes fills the first block exactly; the next read gets
  // only the 20 bytes and fails, after 3276 words. A count of 4000 ends inside the second block,
  // 724 records in, and the rest of that block must not be delivered.
  const Case cases[] = {
      {"all records", NumberedFile(kBigFile), kBigFile, kBigFile, 0},
      {"one block and one record", NumberedFile(3277), 3277, 3277, 0},
      {"exactly one block", NumberedFile(3276), 3276, 3276, 0},
      {"one too many", NumberedFile(kBigFile), kBigFile + 1, kBigFile, kErrorRecordCutShort},
      {"a block and a partial record", NumberedFile(3276) + NumberedRecord(3277).substr(0, 20), 3277, 3276,
       kErrorRecordCutShort},
      {"fewer than in the file", NumberedFile(kBigFile), 4000, 4000, 0},
  };
  for (const Case& c : cases) {
    Dictionary dictionary;
    dictionary.memory.files.Put(Name(12), c.file);
    // A file with words after the big one shows that the walk goes on correctly from a block left
    // partly used.
    dictionary.memory.files.Put(Name(13), NumberedFile(3));
    dictionary.state.word_counts[12] = c.count;
    dictionary.state.word_counts[13] = 3;
    EXPECT_EQ(dictionary.Walk(), c.status) << c.what;
    std::vector<std::string> expected;
    if (c.status == 0) {
      expected = EventsWithWordsIn(12, NumberedWords(1, c.words));
      // One past "begin 13", so the words go in front of "end 13".
      const auto at13 = std::find(expected.begin(), expected.end(), "begin 13") + 1;
      const std::vector<std::string> thirteen = NumberedWords(1, 3);
      expected.insert(at13, thirteen.begin(), thirteen.end());
    } else {
      expected = EventsWithWordsIn(12, NumberedWords(1, c.words), 12);
      expected.pop_back();  // file 12 never ends
    }
    EXPECT_EQ(dictionary.task.events, expected) << c.what;
  }
}

TEST(RecordFile, RandomReadsInABigFile) {
  Dictionary dictionary;
  dictionary.memory.files.Put(Name(20), NumberedFile(kBigFile));
  ProgramState& state = dictionary.state;
  // Jumps both ways over block edges. With blocks that start at the record asked for, 5000 loads
  // the tail of the file, 1 lies before it, and 3277 is the first record past the block loaded for
  // 1. Then 3276 lies just before the block of 3277, its repeat is served from memory, and 6553
  // follows 6552 within one block.
  const int order[] = {5000, 1, 3277, 3276, 3276, kBigFile, 2, 6552, 6553, 3275, 1};
  ASSERT_FALSE(StopOf([&] {
    OpenDictionary(state, 20);
    for (const int k : order) {
      ReadWordRecord(state, 20, k, state.record);
      // Compares all 40 bytes, so a read shifted by a few bytes shows even if the word looks
      // right.
      EXPECT_EQ(Text(state.record), NumberedRecord(k)) << "record " << k;
    }
    CloseDictionary(state, 20);
  }));
}

TEST(RecordFile, EveryWalkReadsTheFilesAgain) {
  // With file 5 read too, or with file 4 the only one read, so that its records are the last ones a
  // walk reads and the first ones the next walk reads.
  for (const bool five_read : {true, false}) {
    // With 3 records the whole file fits in one block, which would answer all of the next walk if
    // it were kept. With the big file the last block holds only the end, so just the later records
    // could come out stale.
    for (const int records : {3, kBigFile}) {
      Dictionary dictionary;
      MemoryFileSystem& files = dictionary.memory.files;
      files.Put(Name(4), NumberedFile(records));
      files.Put(Name(5), NumberedFile(records));
      dictionary.state.word_counts[4] = records;
      // With a count of 0, file 5 is opened and closed but not read, so it does not push the
      // records of file 4 out of the block.
      dictionary.state.word_counts[5] = five_read ? records : 0;
      ASSERT_EQ(dictionary.Walk(), 0);

      // New words in place of the old ones, the sizes unchanged.
      std::string& bytes = files.file(Name(4)).bytes;
      bytes.replace(0, kRecordSize, Record(kOne));
      // The first and the last record are changed because they lie in different blocks of the big
      // file. The equal size means that the change cannot be noticed from the length.
      bytes.replace(bytes.size() - kRecordSize, kRecordSize, Record(kTwo));
      files.file(Name(5)).bytes.replace(0, kRecordSize, Record(kThree));
      dictionary.task.events.clear();
      ASSERT_EQ(dictionary.Walk(), 0);

      std::vector<std::string> four = NumberedWords(1, records);
      four.front() = kOne;
      four.back() = kTwo;
      std::vector<std::string> five;
      // Without reading, file 5 contributes no words, and its changed first record must not show
      // up.
      if (five_read) {
        five = NumberedWords(1, records);
        five.front() = kThree;
      }
      std::vector<std::string> expected = {"begin 4"};
      expected.insert(expected.end(), four.begin(), four.end());
      expected.insert(expected.end(), {"end 4", "begin 5"});
      expected.insert(expected.end(), five.begin(), five.end());
      expected.push_back("end 5");
      for (int n = 6; n <= 21; ++n) {
        expected.insert(expected.end(), {"begin " + std::to_string(n), "end " + std::to_string(n)});
      }
      EXPECT_EQ(dictionary.task.events, expected) << records << " records, file 5 read: " << five_read;
    }
  }
}

// The first read loads both records into the block, so the second opening gets the new bytes only
// if the block has been forgotten. The position must start over too.
TEST(RecordFile, ReopeningAFileWithinAWalkReadsItAgain) {
  Dictionary dictionary;
  MemoryFileSystem& files = dictionary.memory.files;
  files.Put(Name(4), Record(kOne) + Record(kTwo));
  ProgramState& state = dictionary.state;
  std::vector<std::string> words;
  // Appends to the same list on each run, so `words` ends up with two words from the old bytes
  // followed by two from the new.
  auto read_file = [&] {
    OpenDictionary(state, 4);
    for (int k = 1; k <= 2; ++k) {
      ReadWordRecord(state, 4, k, state.record);
      words.push_back(Text(RecordWord(state.record)));
    }
    CloseDictionary(state, 4);
  };
  ASSERT_FALSE(StopOf(read_file));
  // Again 80 bytes, and "слон" moves from record 1 to record 2, so both records differ from what
  // was read before.
  files.file(Name(4)).bytes = Record(kThree) + Record(kOne);
  ASSERT_FALSE(StopOf(read_file));
  EXPECT_EQ(words, (std::vector<std::string>{kOne, kTwo, kThree, kOne}));
}

}  // namespace
}  // namespace slovar
