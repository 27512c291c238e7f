/*
 * Tests the check on small dictionaries that the real writer puts into scratch folders, most of
 * them then damaged or changed, and tests the printing on reports made by hand. The helpers write
 * a dictionary of three words, overwrite one byte of a file, or change one count of the index.
 * Problems are compared as whole lists, so their wording and order are tested along with their
 * number. The disk object is shared by the tests, while the folders are made anew for each test or
 * case.
 */
#include "src/dictbuild/dictionary_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "src/dictbuild/build_files.h"
#include "src/dictbuild/dictionary_writer.h"
#include "src/dictionary/word_count_index.h"
#include "src/platform/posix/folders.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

// The real disk: a check reads what builds wrote there.
posix::PosixDisk disk;

using Problems = std::vector<std::string>;

// slovar.4: абвг, ёжик; slovar.5: кошка; the other files empty.
void WriteSmallDictionary(const fs::path& dir) {
  // The words are given as CP866 bytes. Sorting makes абвг record 1 and ёжик record 2 of slovar.4,
  // which the record numbers expected below rely on.
  DictionaryWords words;
  for (const char* word : {"\xA0\xA1\xA2\xA3", "\xF1\xA6\xA8\xAA", "\xAA\xAE\xE8\xAA\xA0"}) words.Add(word);
  words.SortAndDropDuplicates();
  WriteDictionary(words, disk, dir);
}

// Rewrites the whole file with one byte changed. An offset past the end throws from at(), so a
// wrong test can't lengthen the file unnoticed.
void SetByte(const fs::path& file, std::size_t at, char value) {
  std::string bytes = FileBytes(file);
  bytes.at(at) = value;
  WriteFileBytes(file, bytes);
}

// Goes through the parser and the formatter, so that the index stays well-formed and only the
// count disagrees with the record file. A failed ASSERT_EQ marks the test as failed but leaves
// only this helper.
void SetCount(const fs::path& dir, int entry, std::uint32_t count) {
  WordCounts counts;
  ASSERT_EQ(ParseWordCounts(FileBytes(dir / "slovar.nnn"), counts), std::nullopt);
  counts[entry] = count;
  WriteFileBytes(dir / "slovar.nnn", FormatWordCounts(counts));
}

TEST(DictionaryCheckTest, FindsNoProblemInAWrittenDictionary) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  const CheckReport report = CheckDictionary(disk, folder.path());
  EXPECT_EQ(report.problems, Problems{});
  // Two words of four letters and one of five; the empty files add none.
  EXPECT_EQ(report.records, 3u);
}

TEST(DictionaryCheckTest, NamesEachKindOfProblemWithItsFileAndPlace) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    Problems problems;  // "D" stands for the folder
  };
  // Offsets count from 0 in records of 40 bytes: in slovar.4, byte 40 is the length byte of record
  // 2 and byte 39 the last byte of record 1. The two words there make 80 bytes, and a count raised
  // to 3 expects 120.
  const Case cases[] = {
      {"index missing",
       [](const fs::path& d) { fs::remove(d / "slovar.nnn"); },
       {"D/slovar.nnn: No such file or directory"}},
      {"index with LF line ends",
       [](const fs::path& d) {
         // The first line already fails, so the index gives one problem. The record files are then
         // checked without counts, and they pass because they hold whole records.
         WriteFileBytes(d / "slovar.nnn", "0\n0\n0\n2\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
       },
       {"D/slovar.nnn:1: line ends in LF without CR"}},
      {"index short of lines",
       [](const fs::path& d) { WriteFileBytes(d / "slovar.nnn", "0\r\n0\r\n0\r\n2\r\n1\r\n"); },
       {"D/slovar.nnn:6: missing; the index has 22 lines"}},
      {"count too large",
       [](const fs::path& d) { SetCount(d, 4, 3); },
       {"D/slovar.4: 80 bytes, expected 120 for the count 3 in slovar.nnn"}},
      {"count too small",
       [](const fs::path& d) { SetCount(d, 5, 0); },
       {"D/slovar.5: 40 bytes, expected 0 for the count 0 in slovar.nnn"}},
      {"record file missing",
       [](const fs::path& d) { fs::remove(d / "slovar.13"); },
       {"D/slovar.13: No such file or directory"}},
      {"partial record",
       [](const fs::path& d) { WriteFileBytes(d / "slovar.5", FileBytes(d / "slovar.5") + "x"); },
       {"D/slovar.5: 41 bytes, expected 40 for the count 1 in slovar.nnn"}},
      {"wrong length byte",
       [](const fs::path& d) { SetByte(d / "slovar.4", 40, '\x05'); },
       {"D/slovar.4: record 2: length byte 5, expected 4"}},
      {"letter not in CP866 lower case",
       [](const fs::path& d) { SetByte(d / "slovar.5", 3, 'A'); },
       {"D/slovar.5: record 1: byte 3 is 0x41, not a lower-case Russian letter in CP866"}},
      {"byte after the word",
       [](const fs::path& d) { SetByte(d / "slovar.4", 39, '\x01'); },
       {"D/slovar.4: record 1: byte 39 after the word is 0x01, not 0"}},
      {"no index, and a partial record",
       [](const fs::path& d) {
         // Without the index there is no expected size, so the message for slovar.5 speaks of
         // whole records. The case also shows that a bad index doesn't stop the check of the
         // record files, and that their problems follow in order of length.
         fs::remove(d / "slovar.nnn");
         WriteFileBytes(d / "slovar.5", FileBytes(d / "slovar.5") + "x");
         // Byte 0 is the length byte of record 1. The 80 bytes of slovar.4 are still two whole
         // records, so its size is not reported.
         SetByte(d / "slovar.4", 0, '\x07');
       },
       {"D/slovar.nnn: No such file or directory", "D/slovar.4: record 1: length byte 7, expected 4",
        "D/slovar.5: 41 bytes, not whole records of 40 bytes"}},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    // Written anew for each case, so that the damage of one doesn't show in the next.
    WriteSmallDictionary(folder.path());
    c.spoil(folder.path());
    Problems expected;
    // Drops the "D" and puts the real folder in its place, as the scratch path is known only at
    // run time.
    for (const std::string& problem : c.problems) expected.push_back(folder.path().string() + problem.substr(1));
    EXPECT_EQ(CheckDictionary(disk, folder.path()).problems, expected) << c.what;
  }
}

TEST(DictionaryCheckTest, NamesAFolderThatIsNotThereOnce) {
  ScratchFolder folder;
  // A plain file where a folder is expected fails to open with another error than a missing name,
  // and each gives just one problem.
  WriteFileBytes(folder / "plain", "");
  EXPECT_EQ(CheckDictionary(disk, folder / "missing").problems,
            Problems{(folder / "missing").string() + ": No such file or directory"});
  EXPECT_EQ(CheckDictionary(disk, folder / "plain").problems,
            Problems{(folder / "plain").string() + ": Not a directory"});
}

TEST(DictionaryCheckTest, TellsAWholeDictionaryFromAnIncompleteOneAndFromNone) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    FolderState state;
    Problems leftovers;
  };
  // The lambdas in the table hold this one by reference, so it has to be declared before them and
  // live as long as they do.
  const auto remove_all_files = [](const fs::path& d) {
    for (const FileName& name : DictionaryFileNames()) fs::remove(d / name.data());
  };
  const Case cases[] = {
      {"as written", [](const fs::path&) {}, FolderState::kIndexed, {}},
      {"no index", [](const fs::path& d) { fs::remove(d / "slovar.nnn"); }, FolderState::kIncomplete, {}},
      {"staging folders beside the index",
       [](const fs::path& d) {
         // Made in the reverse of the order expected below: the report lists staging folders by
         // name.
         fs::create_directory(d / ".slovar-build-zz9Aq1");
         WriteFileBytes(d / ".slovar-build-zz9Aq1" / "slovar.4", "");
         fs::create_directory(d / ".slovar-build-Ab3dE5");
       },
       FolderState::kIndexed,
       {".slovar-build-Ab3dE5", ".slovar-build-zz9Aq1"}},
      {"a staging folder alone",
       [&](const fs::path& d) {
         // With every dictionary file gone, the staging folder alone makes the difference between
         // kIncomplete and kNoDictionary.
         remove_all_files(d);
         fs::create_directory(d / ".slovar-build-Ab3dE5");
       },
       FolderState::kIncomplete,
       {".slovar-build-Ab3dE5"}},
      {"other files alone",
       [&](const fs::path& d) {
         remove_all_files(d);
         // None of these names counts as part of a dictionary: an unrelated file, the index's name
         // with a suffix, and a lock file that nobody holds.
         WriteFileBytes(d / "LPT1", "printout");
         WriteFileBytes(d / "slovar.nnn.tmp", "");
         WriteFileBytes(d / ".slovar-build.lock", "");
       },
       FolderState::kNoDictionary,
       {}},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    WriteSmallDictionary(folder.path());
    c.change(folder.path());
    const CheckReport report = CheckDictionary(disk, folder.path());
    EXPECT_EQ(report.state, c.state) << c.what;
    EXPECT_EQ(report.leftovers, c.leftovers) << c.what;
    EXPECT_FALSE(report.build_running) << c.what;
    // Only this state is sure to bring no problems here; the cases of kIncomplete have at least
    // the missing index among theirs.
    if (c.state == FolderState::kNoDictionary) {
      EXPECT_EQ(report.problems, Problems{}) << c.what;
    }
  }
  ScratchFolder folder;
  EXPECT_EQ(CheckDictionary(disk, folder / "missing").state, FolderState::kNoFolder);
}

TEST(DictionaryCheckTest, KnowsTheStagingOfABuildThatRunsFromThatOfOneThatDied) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  fs::create_directory(folder / ".slovar-build-Ab3dE5");
  {
    // Holds the build lock until the block ends, so the check inside sees a running build and the
    // one after it does not. The staging folder is there both times; only the lock tells the two
    // apart.
    const std::unique_ptr<FolderLock> running = disk.OpenFolder(folder.path())->Lock(kBuildLockName, [] {});
    const CheckReport report = CheckDictionary(disk, folder.path());
    EXPECT_TRUE(report.build_running);
    EXPECT_EQ(report.leftovers, Problems{".slovar-build-Ab3dE5"});
  }
  // The lock file of a build that was killed stays behind, free.
  WriteFileBytes(folder / ".slovar-build.lock", "");
  EXPECT_FALSE(CheckDictionary(disk, folder.path()).build_running);
}

TEST(DictionaryCheckTest, ReportsProblemsLeftoversAndTheVerdictOnOneStream) {
  struct Case {
    CheckReport report;
    std::string text;
    bool fine;
  };
  // The fields are filled in the order of their declaration: state, problems, leftovers, records,
  // build_running. Where the last is left out it stays false.
  const Case cases[] = {
      {{FolderState::kIndexed, {}, {}, 12}, "dict: the dictionary is fine, 12 words\n", true},
      {{FolderState::kIndexed, {}, {".slovar-build-Ab3dE5", ".slovar-build-zz9Aq1"}, 3},
       "dict: left by an interrupted build: .slovar-build-Ab3dE5, .slovar-build-zz9Aq1; the next build removes them\n"
       "dict: the dictionary is fine, 3 words\n",
       true},
      {{FolderState::kIndexed, {}, {".slovar-build-Ab3dE5"}, 3, true},
       "dict: a build is writing a new dictionary here now\ndict: the dictionary is fine, 3 words\n",
       true},
      {{FolderState::kIncomplete, {"dict/slovar.nnn: No such file or directory"}, {".slovar-build-Ab3dE5"}, 3, true},
       "dict/slovar.nnn: No such file or directory\ndict: a build is writing a new dictionary here now\n"
       "dict: the dictionary is incomplete while the build puts the new one in place; check again when it is done\n",
       false},
      {{FolderState::kIndexed, {"dict/slovar.4: record 2: length byte 5, expected 4"}, {}, 3},
       "dict/slovar.4: record 2: length byte 5, expected 4\ndict: the dictionary has problems\n",
       false},
      {{FolderState::kIncomplete, {"dict/slovar.nnn: No such file or directory"}, {".slovar-build-Ab3dE5"}, 3},
       "dict/slovar.nnn: No such file or directory\n"
       "dict: left by an interrupted build: .slovar-build-Ab3dE5; the next build removes them\n"
       "dict: the dictionary is incomplete, as an interrupted build leaves it; running build again repairs it\n",
       false},
      {{FolderState::kNoDictionary, {}, {}, 0},
       "dict: no dictionary here (none of slovar.4 to slovar.21 and slovar.nnn)\n",
       false},
      {{FolderState::kNoFolder, {"dict: No such file or directory"}, {}, 0},
       "dict: No such file or directory\n",
       false},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    // The folder is only a name for the lines here; nothing has to exist under it.
    EXPECT_EQ(PrintCheckReport(c.report, "dict", out), c.fine) << c.text;
    // The result of printing and IsFine have to agree for each report.
    EXPECT_EQ(IsFine(c.report), c.fine) << c.text;
    EXPECT_EQ(out.str(), c.text);
  }
}

TEST(DictionaryCheckTest, ShowsTheFirstBadRecordsOfAFileAndCountsTheRest) {
  ScratchFolder folder;
  WriteSmallDictionary(folder.path());
  std::string records;
  // Each record is 1 + 6 + 33 = 40 bytes, a word that would be well-formed in slovar.6 but has the
  // wrong length byte for slovar.7.
  for (int k = 0; k < 8; ++k)
    // Appended piece by piece: g++ 12 under LTO reports an overflow in a sum of temporary strings (a false positive).
    records.append(1, '\x06').append(6, '\xA0').append(33, '\0');  // 6 letters in slovar.7
  WriteFileBytes(folder / "slovar.7", records);
  // The count matches the 8 records, so that the size gives no problem and only the records do.
  SetCount(folder.path(), 7, 8);

  const CheckReport report = CheckDictionary(disk, folder.path());
  const std::string file = (folder / "slovar.7").string();
  Problems expected;
  // Records 1 to 5 have a line each, and the other 8 - 5 = 3 share the last one.
  for (int k = 1; k <= 5; ++k)
    expected.push_back(file + ": record " + std::to_string(k) + ": length byte 6, expected 7");
  expected.push_back(file + ": 3 more bad records");
  EXPECT_EQ(report.problems, expected);
  // Bad records are counted too: 8 here and the 3 words of the small dictionary.
  EXPECT_EQ(report.records, 11u);
}

}  // namespace
}  // namespace slovar
