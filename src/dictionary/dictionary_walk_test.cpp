/*
 * Runs WalkDictionary over prepared dictionary files and compares what it hands to a task with a
 * list of expected events. Store keeps the files in memory and turns a stop into a status number,
 * while RecordingTask notes the begin, word and end calls and the file system logs opens and
 * closes. One test works on real files instead, so that a file can shrink under a running walk.
 * The last tests leave the walk out and call the open, read and close operations directly. The
 * task and the log outlive a stop, so what happened before a failure is checked as well.
 */
#include "src/dictionary/dictionary_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "src/platform/posix/files.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

// What a walk did, in order: "begin n", each word (CP866), "end n"; and how many files were open
// at every step, which must be exactly one while a file is walked and none after it is closed.
class RecordingTask {
 public:
  explicit RecordingTask(const MemoryFileSystem& files) : files_(files) {}

  // The walk has opened the file by the time it makes this call, so the count must be 1. A
  // mismatch is added up instead of asserted, and the tests compare the sum with 0 afterwards.
  void BeginFile(std::uint8_t n) {
    events.push_back("begin " + std::to_string(n));
    if (files_.open_count() != 1) ++open_count_faults;
  }
  void Words(RecordRun run) {
    // A run points at records where they stand in the reader's block, which later reads overwrite,
    // so the words are copied into strings.
    for (std::size_t i = 0; i < run.count; ++i) events.push_back(Text(RecordWord(run.record(i))));
    if (files_.open_count() != 1) ++open_count_faults;
  }
  // This call comes after the file is closed, hence 0 here where the other two calls expect 1.
  void EndFile(std::uint8_t n) {
    events.push_back("end " + std::to_string(n));
    if (files_.open_count() != 0) ++open_count_faults;
  }

  // Grows over successive walks of one store, so a test that walks twice clears it in between.
  std::vector<std::string> events;
  int open_count_faults = 0;

 private:
  const MemoryFileSystem& files_;
};

// Files 4 to 21, all empty, with counts of 0.
struct Store : MemoryStore {
  Store() { PutEmptyFiles(memory.files); }

  // Walks the dictionary with the counts in `dictionary.word_counts`; the stop status, or 0.
  int Walk() {
    // StopOf catches the stop, which leaves the task's events and the file log in place for the
    // caller to inspect.
    const auto stop = StopOf([&] { WalkDictionary(io, dictionary, task); });
    if (!stop) return 0;
    // The message is checked here for each stop, so callers of Walk need to compare the status
    // alone.
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), static_cast<IoError>(stop->status))) << Text(stop->text());
    return stop->status;
  }

  // The base class holds `memory`, so the files exist before this member binds a reference to
  // them.
  RecordingTask task{memory.files};
};

// The events of a walk over files 4 to 21 in which only file `n` yields `words`.
std::vector<std::string> EventsWithWordsIn(int n, const std::vector<std::string>& words, int last = 21) {
  std::vector<std::string> events;
  // A walk that fails to open file 9 is described by last = 8: the list then closes with "end 8"
  // and has no "begin 9".
  for (int file = 4; file <= last; ++file) {
    events.push_back("begin " + std::to_string(file));
    if (file == n) events.insert(events.end(), words.begin(), words.end());
    events.push_back("end " + std::to_string(file));
  }
  return events;
}

// None of these words has five letters, though the first test stores them in slovar.5: the walk is
// expected to hand records on whatever their length.
const std::string kOne = ToCp866("слон");
const std::string kTwo = ToCp866("кот");
const std::string kThree = ToCp866("бегемот");

// One content of slovar.5 with one count, and what a walk over it must yield; the other files stay
// empty with a count of 0.
struct WalkCase {
  const char* what;
  std::string file;  // the bytes of slovar.5
  std::int32_t count;
  // When the status is not 0, these are the words handed over before the stop.
  std::vector<std::string> words;  // read from it
  int status;
  // False demands that no read call was made at all; true demands nothing about the number of
  // calls.
  bool read_from = true;  // whether the file was read at all
};

TEST(DictionaryWalk, WalkReadsTheCountedRecordsOfEachFile) {
  const std::string three = Record(kOne) + Record(kTwo) + Record(kThree);
  // A whole record of 40 bytes and one stray byte, which does no harm until the count asks for a
  // second record.
  const std::string forty_one = Record(kOne) + "x";
  // 40 + 39 = 79 bytes: the second record lacks its last byte, so it must not be handed over.
  const std::string seventy_nine = Record(kOne) + Record(kTwo).substr(0, 39);
  // Counts below 1 mean no records. The smallest value shows up code that negates or decrements
  // the count before looking at its sign, since either would overflow.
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
  for (const WalkCase& c : cases) {
    Store store;
    // Takes the place of the empty slovar.5 that the Store constructor put there.
    store.memory.files.Put(FileNameOf(5), c.file);
    store.dictionary.word_counts[5] = c.count;
    EXPECT_EQ(store.Walk(), c.status) << c.what;
    const MemoryFileSystem& files = store.memory.files;
    if (c.status == 0) {
      EXPECT_EQ(store.task.events, EventsWithWordsIn(5, c.words)) << c.what;
      // Files whose count is 0 or less are opened and closed like the others, so the log is the
      // same for all cases that succeed.
      EXPECT_EQ(files.log(), OpenCloseLog(21)) << c.what;
    } else {
      // Everything before the record past the end was handled; file 5 stays open, nothing follows.
      std::vector<std::string> events = {"begin 4", "end 4", "begin 5"};
      events.insert(events.end(), c.words.begin(), c.words.end());
      EXPECT_EQ(store.task.events, events) << c.what;
      // The log holds opens and closes but no reads: file 4 has both entries, file 5 an open
      // without its close.
      std::vector<std::string> log = OpenCloseLog(4);
      log.push_back("open " + FileNameOf(5));
      EXPECT_EQ(files.log(), log) << c.what;
    }
    if (!c.read_from) {
      EXPECT_EQ(files.read_calls(), 0u) << c.what;
    }
    EXPECT_EQ(store.task.open_count_faults, 0) << c.what;
  }
}

TEST(DictionaryWalk, EveryWalkOpensAndClosesAll18FilesOneAtATime) {
  Store store;
  std::map<int, std::vector<std::string>> words;
  // Files 4, 7, 10, 13, 16 and 19 get two words each, and the number in a word tells which file it
  // came from.
  for (int n = 4; n <= 21; n += 3) words[n] = {ToCp866("ж") + std::to_string(n), ToCp866("ю") + std::to_string(n)};
  PutDictionary(store.memory.files, words);
  // The remaining files alternate between the two kinds of "no records": file 5 gets 0, file 6
  // gets -1.
  for (int n = 4; n <= 21; ++n) store.dictionary.word_counts[n] = words.count(n) ? 2 : (n % 2 ? 0 : -1);

  std::vector<std::string> expected;
  for (int n = 4; n <= 21; ++n) {
    expected.push_back("begin " + std::to_string(n));
    // Membership is asked before words[n] is used, because the subscript would add an empty entry
    // for a file without words.
    if (words.count(n)) expected.insert(expected.end(), words[n].begin(), words[n].end());
    expected.push_back("end " + std::to_string(n));
  }
  // The second walk over the same store must start again at the first record of each file, with no
  // position or block left from the first.
  for (int walk = 1; walk <= 2; ++walk) {
    store.task.events.clear();
    ASSERT_EQ(store.Walk(), 0);
    EXPECT_EQ(store.task.events, expected) << "walk " << walk;
    EXPECT_EQ(store.task.open_count_faults, 0);
    EXPECT_EQ(store.memory.files.open_count(), 0u);
  }
  // The events were cleared between the walks but the log was not, so it must show the whole
  // sequence twice.
  std::vector<std::string> log = OpenCloseLog(21);
  const std::vector<std::string> again = OpenCloseLog(21);
  log.insert(log.end(), again.begin(), again.end());
  EXPECT_EQ(store.memory.files.log(), log);
}

TEST(DictionaryWalk, ReadOnlyRecordFileCannotBeOpened) {
  Store store;
  store.memory.files.Put(FileNameOf(4), Record(kOne));
  // File 9 holds a good record and lacks nothing but write permission, so the stop comes from its
  // opening and not from a read.
  store.memory.files.Put(FileNameOf(9), Record(kTwo), /*writable=*/false);
  store.dictionary.word_counts[4] = 1;
  store.dictionary.word_counts[9] = 1;
  EXPECT_EQ(store.Walk(), 5);
  // Files 5 to 8 are empty and still walked. File 9 has no "begin", because the task is told of a
  // file after it has been opened.
  EXPECT_EQ(store.task.events, EventsWithWordsIn(4, {kOne}, 8));
  // An open that fails leaves no entry in the log, so it ends with the close of file 8.
  EXPECT_EQ(store.memory.files.log(), OpenCloseLog(8));
  EXPECT_EQ(store.memory.files.open_count(), 0u);
}

TEST(DictionaryWalk, MissingFileStopsTheWalkWhenItsTurnComes) {
  // The file is opened whatever its count, so its absence stops the walk even when no record is
  // wanted from it.
  for (const std::int32_t count13 : {1, 0, -1}) {
    Store store;
    std::vector<std::string> expected;
    for (int n = 4; n <= 12; ++n) {
      const std::string word = ToCp866("я") + std::to_string(n);
      store.memory.files.Put(FileNameOf(n), Record(word));
      store.dictionary.word_counts[n] = 1;
      expected.insert(expected.end(), {"begin " + std::to_string(n), word, "end " + std::to_string(n)});
    }
    // The Store constructor put an empty file 13 there, which would open without trouble.
    store.memory.files.Remove(FileNameOf(13));
    store.dictionary.word_counts[13] = count13;
    EXPECT_EQ(store.Walk(), 2) << "count " << count13;
    // The records of files 4 to 12 have been handed over by then: a missing file is noticed at its
    // turn, not in a check beforehand.
    EXPECT_EQ(store.task.events, expected) << "count " << count13;
    EXPECT_EQ(store.memory.files.log(), OpenCloseLog(12)) << "count " << count13;
  }
}

TEST(DictionaryWalk, ReadErrorOfTheSystemIsPassedOn) {
  Store store;
  store.memory.files.Put(FileNameOf(8), Record(kOne));
  // The number is set by the test and must come back unchanged as the status of the stop.
  store.memory.files.faults(FileNameOf(8)).read_error = 161;
  store.dictionary.word_counts[8] = 1;
  EXPECT_EQ(store.Walk(), 161);
  // File 8 was opened and begun, but its first record failed, so there is neither a word nor an
  // "end 8".
  EXPECT_EQ(store.task.events, (std::vector<std::string>{"begin 4", "end 4", "begin 5", "end 5", "begin 6", "end 6",
                                                         "begin 7", "end 7", "begin 8"}));
}

TEST(DictionaryWalk, WalkOverABigFileReadsEveryRecordAcrossBlocks) {
  struct Case {
    const char* what;
    std::string file;
    std::int32_t count;
    int words;
    int status;
  };
  // The sizes lie around the 3276 records of a block: exactly one block, one record more, and one
  // block with 20 bytes of a further record.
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
    Store store;
    store.memory.files.Put(FileNameOf(12), c.file);
    // Records in the file after the big one show that it is read from its own start and not from
    // what remains of file 12's block.
    store.memory.files.Put(FileNameOf(13), NumberedFile(3));
    store.dictionary.word_counts[12] = c.count;
    store.dictionary.word_counts[13] = 3;
    EXPECT_EQ(store.Walk(), c.status) << c.what;
    std::vector<std::string> expected;
    // The number of reads is the count divided by 3276 and rounded up, plus one for file 13. For
    // 3276 records this is 6551 / 3276 = 1, plus 1; for 3277 it is 6552 / 3276 = 2, plus 1.
    if (c.status == 0) {
      // One view a block, file 13's one too, and no record read alone: each view asks for all it may.
      EXPECT_EQ(store.memory.files.read_calls(), static_cast<std::size_t>((c.count + 3275) / 3276 + 1)) << c.what;
      expected = EventsWithWordsIn(12, NumberedWords(1, c.words));
      // The position just past "begin 13", where the three words of file 13 belong; the helper can
      // place words in one file only.
      const auto at13 = std::find(expected.begin(), expected.end(), "begin 13") + 1;
      const std::vector<std::string> thirteen = NumberedWords(1, 3);
      expected.insert(at13, thirteen.begin(), thirteen.end());
    } else {
      expected = EventsWithWordsIn(12, NumberedWords(1, c.words), 12);
      expected.pop_back();  // file 12 never ends
    }
    EXPECT_EQ(store.task.events, expected) << c.what;
  }
}

TEST(DictionaryWalk, EveryWalkReadsTheFilesAgain) {
  // With file 5 read too, or with file 4 the only one read, so that its records are the last ones a
  // walk reads and the first ones the next walk reads.
  for (const bool five_read : {true, false}) {
    // Three records fit in one block, while the big file needs more than one, so its first and
    // last records are not held at the same time.
    for (const int records : {3, kBigFile}) {
      Store store;
      MemoryFileSystem& files = store.memory.files;
      files.Put(FileNameOf(4), NumberedFile(records));
      files.Put(FileNameOf(5), NumberedFile(records));
      store.dictionary.word_counts[4] = records;
      // With a count of 0 file 5 is opened and closed but not read, so nothing from it replaces
      // file 4's records in the block.
      store.dictionary.word_counts[5] = five_read ? records : 0;
      ASSERT_EQ(store.Walk(), 0);

      // New words in place of the old ones, the sizes unchanged.
      std::string& bytes = files.bytes(FileNameOf(4));
      bytes.replace(0, kRecordSize, Record(kOne));
      bytes.replace(bytes.size() - kRecordSize, kRecordSize, Record(kTwo));
      // Changed even when file 5 is not read; kThree must then not appear among the events.
      files.bytes(FileNameOf(5)).replace(0, kRecordSize, Record(kThree));
      store.task.events.clear();
      ASSERT_EQ(store.Walk(), 0);

      // The records between the first and the last keep their numbered words, so with three
      // records the list is kOne, word 2, kTwo.
      std::vector<std::string> four = NumberedWords(1, records);
      four.front() = kOne;
      four.back() = kTwo;
      std::vector<std::string> five;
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
      EXPECT_EQ(store.task.events, expected) << records << " records, file 5 read: " << five_read;
    }
  }
}

// One fault or shortage in slovar.5, walked with two view sizes that must give the same result.
struct FaultCase {
  const char* what;
  std::string file;  // slovar.5
  std::int32_t count;
  std::uint64_t unreadable_from;  // bytes from here on cannot be read (error 161); none past the file
  // SIZE_MAX leaves the views without such boundaries.
  std::size_t window;             // views end at every multiple of this many bytes
  int words;                      // records 1 to `words` taken
  int status;
};

// Whatever the views show, the walk takes what one read of each record would give, and stops where that
// read would, at the same check.
TEST(DictionaryWalk, FaultsInsideAViewStopAtTheirOwnRecordAfterEveryRecordBefore) {
  // 9928 records: three full blocks and 100 records of a fourth.
  const int records = 3 * 3276 + 100;
  const std::string file = NumberedFile(records);
  const std::uint64_t none = UINT64_MAX;
  // Byte offset of a byte in a record, records counted from 1 and bytes from 0: at(5000, 17) is
  // 4999 * 40 + 17 = 199977, and at(26, 0) is 1000, the first boundary of a 1000-byte window.
  const auto at = [](int record, int byte) { return static_cast<std::uint64_t>(record - 1) * kRecordSize + byte; };
  // Two faults lie just behind the last counted record and must give status 0: reading ahead may
  // touch them, but they count only when a record that is wanted needs them.
  const FaultCase cases[] = {
      {"a read fault inside a view", file, records, at(5000, 17), SIZE_MAX, 4999, kErrorReadFault},
      {"a read fault at a view's first record", file, records, at(3277, 0), SIZE_MAX, 3276, kErrorReadFault},
      {"a read fault in the last byte of a record", file, records, at(2, 39), SIZE_MAX, 1, kErrorReadFault},
      {"a read fault past the count", file, 7000, at(7001, 0), SIZE_MAX, 7000, 0},
      {"a read fault in the record after the last", file, records, at(records + 1, 0), SIZE_MAX, records, 0},
      {"a file that ends inside a view", file.substr(0, at(5000, 23)), records, none, SIZE_MAX, 4999,
       kErrorRecordCutShort},
      {"a count larger than the file", file, records + 5, none, SIZE_MAX, records, kErrorRecordCutShort},
      {"window boundaries inside records", file, records, none, 1000, records, 0},
      {"a window boundary inside the record cut short", file.substr(0, at(26, 20)), 30, none, 1000, 25,
       kErrorRecordCutShort},
      {"a read fault beside a window boundary", file, records, at(26, 0), 1000, 25, kErrorReadFault},
  };
  for (const FaultCase& c : cases) {
    // Entry 0 is for the views of the case, entry 1 for the one-byte views.
    std::string stop_text[2];
    // Through the views of the case, and as one read of each record (a view of a byte holds no record).
    for (const std::size_t window : {c.window, std::size_t{1}}) {
      Store store;
      store.memory.files.Put(FileNameOf(5), c.file);
      // Without a fault in the case the file system is left alone, and any stop can then come only
      // from the file's length.
      if (c.unreadable_from != none) {
        store.memory.files.faults(FileNameOf(5)).read_error = kErrorReadFault;
        store.memory.files.faults(FileNameOf(5)).unreadable_from = c.unreadable_from;
      }
      store.memory.files.EndViewsEvery(window);
      store.dictionary.word_counts[5] = c.count;
      // Walk is not used here because the text of the stop is needed below, not just its status.
      const auto stop = StopOf([&] { WalkDictionary(store.io, store.dictionary, store.task); });
      EXPECT_EQ(stop ? stop->status : 0, c.status) << c.what << ", views ending every " << window;
      std::vector<std::string> expected = EventsWithWordsIn(5, NumberedWords(1, c.words));
      // Kept are the two events of file 4, "begin 5" and the words: with one word that makes 4
      // events, with 4999 words 5002.
      if (c.status != 0) expected.resize(2 + 1 + static_cast<std::size_t>(c.words));  // file 5 never ends
      EXPECT_EQ(store.task.events, expected) << c.what << ", views ending every " << window;
      // No stop is stored as an empty text, so two walks that both succeed compare equal.
      stop_text[window == 1] = stop ? Text(stop->text()) : "";
    }
    EXPECT_EQ(stop_text[0], stop_text[1]) << c.what;
  }
}

// The dictionary of files 4 to 21 in a folder of its own, read by the real platform: file 5 large, the
// others empty.
struct FolderStore {
  // The walk opens the files by bare name, so the process itself has to move into the folder. The
  // current directory belongs to the whole process, which rules out running such stores side by
  // side.
  explicit FolderStore(int records) {
    for (int n = 4; n <= 21; ++n) WriteFileBytes(folder / FileNameOf(n), n == 5 ? NumberedFile(records) : "");
    std::filesystem::current_path(folder.path());
    dictionary.word_counts[5] = records;
  }
  // Runs before the members are destroyed, so the process has left the folder by the time `folder`
  // goes away.
  ~FolderStore() { std::filesystem::current_path(before); }

  // Initialized before the constructor's body changes the directory, so it holds the one to return
  // to.
  const std::filesystem::path before = std::filesystem::current_path();
  ScratchFolder folder;
  posix::Files files;
  MemoryConsole console;
  MemoryPrinter printer;
  Channels io{console, printer};
  // Declared last because it is built from `files` and from the pending error inside `io`.
  Dictionary dictionary{files, io.pending_io_error};
};

// Cuts slovar.5 to `size` bytes once the walk has taken record `after`.
struct CuttingTask {
  void BeginFile(std::uint8_t) {}
  void Words(RecordRun run) {
    // The whole run is taken before the cut is considered, so more than `after` records may have
    // been taken when it happens.
    for (std::size_t i = 0; i < run.count; ++i) words.push_back(Text(RecordWord(run.record(i))));
    if (!cut && words.size() >= static_cast<std::size_t>(after)) {
      // Shortens the file while the walk still has it open, under the same relative name.
      std::filesystem::resize_file(FileNameOf(5), size);
      cut = true;
      taken_at_cut = static_cast<int>(words.size());
    }
  }
  void EndFile(std::uint8_t) {}

  // The test sets `after` and `size` before the walk; the members below them are filled during it.
  int after = 0;
  std::uintmax_t size = 0;
  bool cut = false;
  int taken_at_cut = 0;
  std::vector<std::string> words;
};

// Cut while the walk reads it, beyond what the walk holds: 100 at the first record cut, every one before it
// taken; within the view and past it, at a record's end and inside one.
TEST(DictionaryWalk, FileCutWhileTheWalkReadsItStopsAtTheFirstRecordCut) {
  const int records = 200000;  // 8 MB: many views
  // `kept` is the number of whole records left in the file; `extra` bytes of the next one stay
  // behind as an incomplete record.
  const struct {
    const char* what;
    int after;
    int kept;
    int extra;  // bytes of record kept + 1
  } cases[] = {
      {"in the next view, at a record's end", 10, 5000, 0},
      {"in the next view, inside a record", 10, 5000, 17},
      {"in a later view", 4000, 150001, 39},
      {"to nothing", 1, 0, 0},
  };
  for (const auto& c : cases) {
    FolderStore store(records);
    CuttingTask task;
    task.after = c.after;
    // For 5000 records and 17 bytes this is 5000 * 40 + 17 = 200017.
    task.size = static_cast<std::uintmax_t>(c.kept) * kRecordSize + c.extra;
    const auto stop = StopOf([&] { WalkDictionary(store.io, store.dictionary, task); });
    // An assertion that ends the test, because the next line dereferences the stop.
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->status, kErrorRecordCutShort) << c.what;
    // What was taken before the cut stays taken.
    EXPECT_EQ(task.words, NumberedWords(1, std::max(c.kept, task.taken_at_cut))) << c.what;
    // Without this check a cut behind the walk's position would pass through the maximum above,
    // and the case would prove nothing about reading past the new end.
    if (c.kept > 0) {
      EXPECT_LT(task.taken_at_cut, c.kept) << c.what << ": the cut is behind the walk";
    }
  }
}

// The checked operations on the record files themselves.
TEST(DictionaryAccess, OtherLengthIndexesDoNothing) {
  MemoryStore store;  // no file at all: any touch of a file would fail
  // Includes both neighbours of the range 4 to 21 and the largest byte. DictionaryFiles subtracts
  // 4 to index its 18 objects without a check, so the operations called here must turn such
  // numbers away first.
  for (const int n : {0, 1, 2, 3, 22, 23, 100, 255}) {
    RecordBuffer buffer;
    // A filler that would show any byte written by the read.
    buffer.fill(0xAB);
    const auto stop = StopOf([&] {
      OpenDictionary(store.io, store.dictionary.files, static_cast<std::uint8_t>(n));
      ReadWordRecord(store.io, store.dictionary.files, static_cast<std::uint8_t>(n), 1, buffer);
      CloseDictionary(store.io, store.dictionary.files, static_cast<std::uint8_t>(n));
    });
    // The status after << is evaluated only when the expectation fails, which is when there is a
    // stop to dereference.
    EXPECT_FALSE(stop) << "n = " << n << ": status " << stop->status;
    RecordBuffer untouched;
    untouched.fill(0xAB);
    EXPECT_EQ(buffer, untouched) << "n = " << n;
  }
  EXPECT_TRUE(store.memory.files.log().empty());
  EXPECT_EQ(store.memory.files.read_calls(), 0u);
}

TEST(DictionaryAccess, AFileNotOpenCannotBeRead) {
  MemoryStore store;
  // All files exist here, so the error can come only from the missing open, not from a missing
  // file.
  PutEmptyFiles(store.memory.files);
  RecordBuffer buffer{};
  const auto stop = StopOf([&] { ReadWordRecord(store.io, store.dictionary.files, 4, 1, buffer); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->status, kErrorFileNotOpen);
}

TEST(DictionaryAccess, FileThatIsNotOpenIsError103) {
  struct Case {
    const char* what;
    // A plain function pointer: the lambdas below capture nothing and get the store's parts as
    // arguments, since a new store is made for each case.
    void (*steps)(Channels&, DictionaryFiles&, RecordBuffer&);
  };
  const Case cases[] = {
      {"read, never opened",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) { ReadWordRecord(io, files, 10, 1, record); }},
      {"close, never opened",
       [](Channels& io, DictionaryFiles& files, RecordBuffer&) { CloseDictionary(io, files, 10); }},
      {"read after close",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) {
         // A successful open and close must leave the file as unreadable as one never opened, with
         // no record served from memory.
         OpenDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
         ReadWordRecord(io, files, 10, 1, record);
       }},
      {"close twice",
       [](Channels& io, DictionaryFiles& files, RecordBuffer&) {
         OpenDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
       }},
      {"another file open",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) {
         // Being open is kept for each file separately, so file 11 does not help a read of file
         // 10.
         OpenDictionary(io, files, 11);
         ReadWordRecord(io, files, 10, 1, record);
       }},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    // Both files hold a full record, so the read would succeed if file 10 were open.
    store.memory.files.Put(FileNameOf(10), Record(kOne));
    store.memory.files.Put(FileNameOf(11), Record(kOne));
    const auto stop = StopOf([&] { c.steps(store.io, store.dictionary.files, store.dictionary.record); });
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->status, kErrorFileNotOpen) << c.what;
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), kErrorFileNotOpen)) << c.what;
  }
}

}  // namespace
}  // namespace slovar
