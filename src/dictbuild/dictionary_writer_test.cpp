/*
 * Runs the dictionary writer against the real disk in scratch folders and compares what is left
 * there, names and bytes, with exact contents or with a dictionary written into a fresh folder.
 * Failures are brought about by real obstacles: a limit on file size, folders standing where files
 * must go, missing permissions, a lock held by another build. Where a build fails, the tests check
 * the message and also that the old files, the files of others and the absence of staging folders
 * are as promised. The helpers build small word lists whose records can be counted by hand.
 */
#include "src/dictbuild/dictionary_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "src/dictbuild/build_files.h"
#include "src/dictionary/dictionary_format.h"
#include "src/platform/memory/memory_platform.h"
#include "src/platform/posix/folders.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

// The real disk: the writer's guarantees are those of its files on it.
posix::PosixDisk disk;

// CP866: абвг, ёжик, кошка.
constexpr char kAbvg[] = "\xA0\xA1\xA2\xA3";
constexpr char kYozhik[] = "\xF1\xA6\xA8\xAA";
constexpr char kKoshka[] = "\xAA\xAE\xE8\xAA\xA0";

// The padding of a record. It needs a counted string: one made from a literal would end at its
// first zero byte.
std::string Zeros(std::size_t count) { return std::string(count, '\0'); }

// The words are added out of order, and the writer writes them as they are held, so the sort is
// what puts абвг before ёжик in slovar.4.
DictionaryWords SmallDictionary() {
  DictionaryWords words;
  for (const char* word : {kYozhik, kKoshka, kAbvg}) words.Add(word);
  words.SortAndDropDuplicates();
  return words;
}

// A set, because a directory is listed in no fixed order. Folders, links and names with a leading
// dot are included, so a staging folder or a lock left behind shows up in a comparison.
std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

std::set<std::string> DictionaryFiles() {
  std::set<std::string> names;
  for (const FileName& name : DictionaryFileNames()) names.insert(name.data());
  return names;
}

TEST(DictionaryWriterTest, WritesExactRecordsAndIndex) {
  ScratchFolder folder;
  WriteDictionary(SmallDictionary(), disk, folder.path());

  EXPECT_EQ(FileNames(folder.path()), DictionaryFiles());
  // A record is the length byte, the letters and zeros up to 40 bytes: 1 + 4 + 35 here, 1 + 5 + 34
  // for the word of five letters below.
  EXPECT_EQ(FileBytes(folder / "slovar.4"), "\x04\xA0\xA1\xA2\xA3" + Zeros(35) + "\x04\xF1\xA6\xA8\xAA" + Zeros(35));
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + Zeros(34));
  // A length without words still gets its file, of no bytes: Stage creates it before the filling,
  // which then has no block to write.
  for (int n = 6; n <= 21; ++n) EXPECT_EQ(fs::file_size(folder / ("slovar." + std::to_string(n))), 0u) << n;
  EXPECT_EQ(FileBytes(folder / "slovar.nnn"),
            "0\r\n0\r\n0\r\n2\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
            "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(DictionaryWriterTest, CreatesAMissingFolder) {
  ScratchFolder folder;
  const fs::path dir = folder / "new" / "dictionary";
  WriteDictionary(SmallDictionary(), disk, dir);
  EXPECT_EQ(FileNames(dir), DictionaryFiles());
}

TEST(DictionaryWriterTest, ReplacesAnOldDictionaryWhole) {
  ScratchFolder folder;
  DictionaryWords old_words;
  // Each old file differs in a way that could leave traces: slovar.4 shrinks from three records to
  // two, slovar.6 from one to none, and slovar.5 grows from none to one.
  for (const char* word : {kAbvg, kYozhik, "\xA0\xA0\xA0\xA0", "\xA0\xA0\xA0\xA0\xA0\xA0"}) old_words.Add(word);
  old_words.SortAndDropDuplicates();
  WriteDictionary(old_words, disk, folder.path());

  WriteDictionary(SmallDictionary(), disk, folder.path());
  ScratchFolder fresh;
  WriteDictionary(SmallDictionary(), disk, fresh.path());
  EXPECT_EQ(FolderContents(folder.path()), FolderContents(fresh.path()));
}

TEST(DictionaryWriterTest, RemovesTheStagingOfADeadBuildWithoutFollowingLinks) {
  ScratchFolder folder;
  const fs::path outside = folder / "outside";
  fs::create_directory(outside);
  WriteFileBytes(outside / "precious", "keep me");
  WriteFileBytes(outside / "slovar.4", "keep me too");
  const fs::path dict = folder / "dict";
  fs::create_directory(dict);
  // A dead build's staging, one of a name like it that is a link, and one that holds more than a build
  // writes there.
  fs::create_directory(dict / ".slovar-build-dead01");
  // A name that a build writes, so it is removed, and the folder, empty then, can go too.
  WriteFileBytes(dict / ".slovar-build-dead01" / "slovar.4", "stale");
  // The target holds a slovar.4, which would be deleted if the clean-up went through the link.
  fs::create_symlink(outside, dict / ".slovar-build-dead02");
  fs::create_directory(dict / ".slovar-build-dead03");
  // Not a name that a build writes, so it stays, and removing the folder fails because it is not
  // empty. That failure is swallowed and the build goes on.
  WriteFileBytes(dict / ".slovar-build-dead03" / "notes", "mine");
  // A link in the place of a record file: the rename must replace the link itself and leave the
  // file it points to unwritten.
  fs::create_symlink(outside / "precious", dict / "slovar.6");

  WriteDictionary(SmallDictionary(), disk, dict);

  EXPECT_EQ(FolderContents(outside),
            (std::map<std::string, std::string>{{"precious", "keep me"}, {"slovar.4", "keep me too"}}));
  std::set<std::string> expected = DictionaryFiles();
  expected.insert({".slovar-build-dead02", ".slovar-build-dead03"});
  EXPECT_EQ(FileNames(dict), expected);
  EXPECT_EQ(FileNames(dict / ".slovar-build-dead03"), std::set<std::string>{"notes"});
  EXPECT_FALSE(fs::is_symlink(dict / "slovar.6"));
  EXPECT_EQ(FileBytes(dict / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + Zeros(34));
}

// In a shared folder a folder named as a staging can be another user's: it is theirs, and stays whole.
TEST(DictionaryWriterTest, LeavesAnotherUsersFolderNamedAsAStagingAsItIs) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ScratchFolder folder;
  const fs::path theirs = folder / ".slovar-build-theirs";
  fs::create_directory(theirs);
  WriteFileBytes(theirs / "slovar.4", "theirs");
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);

  // The build runs as root here, whom file permissions would not stop from deleting in that
  // folder. It is kept only if entering it is refused on account of its owner.
  WriteDictionary(SmallDictionary(), disk, folder.path());

  EXPECT_EQ(FolderContents(theirs), (std::map<std::string, std::string>{{"slovar.4", "theirs"}}));
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + Zeros(34));
}

// While another build holds the folder, a build waits, told so, and touches nothing; then it writes.
TEST(DictionaryWriterTest, WaitsForTheBuildThatHoldsTheFolder) {
  ScratchFolder folder;
  WriteFileBytes(folder / "LPT1", "printout");
  // Taken through a folder opened separately from the build's, so the lock must hold between two
  // openings within one process.
  std::unique_ptr<FolderLock> other = disk.OpenFolder(folder.path())->Lock(kBuildLockName, [] {});
  // Atomic, since the build's thread sets it while this one polls it.
  std::atomic<bool> told = false;
  std::thread build([&] { WriteDictionary(SmallDictionary(), disk, folder.path(), [&] { told = true; }); });
  while (!told) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Time for a build that only reports the wait, without really waiting, to leave files that the
  // next check would find.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(FileNames(folder.path()), (std::set<std::string>{".slovar-build.lock", "LPT1"}));
  // Releases the lock. It must come before the join, which would otherwise wait for a build that
  // cannot go on.
  other.reset();
  build.join();
  std::set<std::string> expected = DictionaryFiles();
  expected.insert("LPT1");
  EXPECT_EQ(FileNames(folder.path()), expected);
}

// Writes a dictionary of кошка alone into `dir` and returns its files.
std::map<std::string, std::string> WriteOldDictionary(const fs::path& dir) {
  DictionaryWords old_words;
  // A single word is in order as it is, so no sort is needed before the writing.
  old_words.Add(kKoshka);
  WriteDictionary(old_words, disk, dir);
  return FolderContents(dir);
}

// What `action` throws with files limited to `bytes`, a write beyond failing rather than killing.
std::string WhatIsThrownWithFilesOf(rlim_t bytes, const std::function<void()>& action) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit before = limit;
  // Only the soft limit is lowered: a process without privileges could not raise a lowered hard
  // limit again.
  limit.rlim_cur = bytes;
  // By default this signal ends the process. Ignored, it lets the write return an error, which the
  // writer throws.
  const auto signal_before = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
  // The exception is caught inside, so the limit and the signal handler, which hold for the whole
  // process, are put back before any check runs.
  std::string thrown = WhatIsThrownBy(action);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal_before);
  return thrown;
}

// abcd, abce, ... 4 words of 4 letters: 160 bytes in slovar.4.
DictionaryWords FourWords() {
  DictionaryWords words;
  for (const char* word : {"\xA0\xA1\xA2\xA3", "\xA0\xA1\xA2\xA4", "\xA0\xA1\xA2\xA5", "\xA0\xA1\xA2\xA6"})
    words.Add(word);
  words.SortAndDropDuplicates();
  return words;
}

std::set<std::string> StagingFoldersIn(const fs::path& dir) {
  std::set<std::string> found;
  for (const std::string& name : FileNames(dir)) {
    if (IsStagingFolderName(name)) found.insert(name);
  }
  return found;
}

TEST(DictionaryWriterTest, LeavesTheOldDictionaryWhenAFileCannotBeWritten) {
  ScratchFolder folder;
  const auto old_contents = WriteOldDictionary(folder.path());
  // slovar.4 is staged first and needs 160 bytes, so the build fails at 100 while still staging,
  // before the old index is touched.
  const std::string thrown = WhatIsThrownWithFilesOf(100, [&] { WriteDictionary(FourWords(), disk, folder.path()); });
  // The staging folder's name ends in a part that differs each time, so only the start and the end
  // of the message are compared.
  EXPECT_TRUE(thrown.starts_with((folder / ".slovar-build-").string())) << thrown;
  EXPECT_TRUE(thrown.ends_with("/slovar.4: File too large")) << thrown;
  EXPECT_EQ(FolderContents(folder.path()), old_contents);
}

// Files beside a dictionary that are none of its own: the printer file, a word list and the like.
const std::map<std::string, std::string> kOtherFiles = {
    {"LPT1", "earlier printout\r\n"}, {"words.txt", "кошка\n"}, {"slovar.3", "x"}, {"slovar.22.tmp", "y"}};

// slovar.3 and slovar.22.tmp lie just outside the record files' range of 4 to 21, so a clean-up
// that went by the prefix alone would hit them.
void WriteOtherFiles(const fs::path& dir) {
  for (const auto& [name, bytes] : kOtherFiles) WriteFileBytes(dir / name, bytes);
}

void ExpectOtherFilesUntouched(const fs::path& dir) {
  for (const auto& [name, bytes] : kOtherFiles) EXPECT_EQ(FileBytes(dir / name), bytes) << name;
}

TEST(DictionaryWriterTest, NeverTouchesTheOtherFilesOfTheFolder) {
  ScratchFolder folder;
  WriteOtherFiles(folder.path());
  WriteOldDictionary(folder.path());
  WriteDictionary(SmallDictionary(), disk, folder.path());
  ExpectOtherFilesUntouched(folder.path());
  // A build that fails must spare them too, when it removes what it staged.
  EXPECT_NE(WhatIsThrownWithFilesOf(100, [&] { WriteDictionary(FourWords(), disk, folder.path()); }), "nothing thrown");
  ExpectOtherFilesUntouched(folder.path());
}

TEST(DictionaryWriterTest, KeepsTheOldDictionaryWhenTheOldIndexCannotBeRemoved) {
  ScratchFolder folder;
  auto old_contents = WriteOldDictionary(folder.path());
  fs::remove(folder / "slovar.nnn");
  old_contents.erase("slovar.nnn");
  // A folder that is not empty stands in for the index, so removing the old index, the first step
  // of the switch, fails. No record has been moved by then, and the message does not call the
  // dictionary incomplete.
  fs::create_directories(folder / "slovar.nnn" / "in the way");

  EXPECT_EQ(WhatIsThrownBy([&] { WriteDictionary(SmallDictionary(), disk, folder.path()); }),
            (folder / "slovar.nnn").string() + ": Is a directory");
  EXPECT_EQ(StagingFoldersIn(folder.path()), std::set<std::string>{});
  // The obstacle goes first, so that the folder can be compared with the old contents, from which
  // the index was taken out above.
  fs::remove_all(folder / "slovar.nnn");
  EXPECT_EQ(FolderContents(folder.path()), old_contents);
}

TEST(DictionaryWriterTest, LeavesNoIndexWhenARecordFileCannotBeReplacedAndRepairsThatNextTime) {
  ScratchFolder folder;
  WriteOtherFiles(folder.path());
  DictionaryWords old_words;
  for (const char* word : {kKoshka, "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB"}) old_words.Add(word);
  WriteDictionary(old_words, disk, folder.path());
  const std::string old_twelve = FileBytes(folder / "slovar.12");
  ASSERT_EQ(old_twelve.size(), kRecordSize);
  // A record file that the new one cannot be renamed over.
  fs::remove(folder / "slovar.9");
  // Files are moved in the order staged, so 4 to 8 are already new when the rename of 9 fails, and
  // 10 to 21 are still old.
  fs::create_directories(folder / "slovar.9" / "in the way");

  const std::string thrown = WhatIsThrownBy([&] { WriteDictionary(SmallDictionary(), disk, folder.path()); });
  EXPECT_TRUE(thrown.starts_with((folder / ".slovar-build-").string())) << thrown;
  EXPECT_TRUE(thrown.ends_with("/slovar.9 to " + (folder / "slovar.9").string() +
                               ": Is a directory; the dictionary in " + folder.path().string() +
                               " is incomplete now, and running build again repairs it"))
      << thrown;
  // The game finds no index and stops, rather than read the new slovar.4 with the old counts.
  EXPECT_FALSE(fs::exists(folder / "slovar.nnn"));
  EXPECT_EQ(FileBytes(folder / "slovar.4"), "\x04\xA0\xA1\xA2\xA3" + Zeros(35) + "\x04\xF1\xA6\xA8\xAA" + Zeros(35));
  // The new dictionary has no word of 12 letters, so the one old record shows that the moves
  // stopped before this file.
  EXPECT_EQ(FileBytes(folder / "slovar.12"), old_twelve);
  // The files not yet moved, slovar.9 to the index, were removed from the staging folder, or the
  // folder could not have gone.
  EXPECT_EQ(StagingFoldersIn(folder.path()), std::set<std::string>{});
  ExpectOtherFilesUntouched(folder.path());

  fs::remove_all(folder / "slovar.9");
  // This build starts without an old index, whose absence must not count as a failure.
  WriteDictionary(SmallDictionary(), disk, folder.path());
  ScratchFolder fresh;
  WriteOtherFiles(fresh.path());
  WriteDictionary(SmallDictionary(), disk, fresh.path());
  EXPECT_EQ(FolderContents(folder.path()), FolderContents(fresh.path()));
}

TEST(DictionaryWriterTest, FailsWhenTheFolderCannotBeMade) {
  ScratchFolder folder;
  WriteFileBytes(folder / "plain file", "data");
  // The path is itself a file, or lies below one. Both messages must name the file that is in the
  // way.
  for (const fs::path& dir : {folder / "plain file", folder / "plain file" / "below"}) {
    EXPECT_EQ(
        WhatIsThrownBy([&] { WriteDictionary(SmallDictionary(), disk, dir); }),
        "cannot create the folder " + dir.string() + ": " + (folder / "plain file").string() + " is not a folder");
  }
  EXPECT_EQ(FileNames(folder.path()), (std::set<std::string>{"plain file"}));
  EXPECT_EQ(FileBytes(folder / "plain file"), "data");
}

TEST(DictionaryWriterTest, FailsInAFolderWithoutWritePermission) {
  ScratchFolder folder;
  const auto old_contents = WriteOldDictionary(folder.path());
  // The folder can still be opened and listed, but nothing can be created in it.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (FILE* probe = std::fopen((folder / "probe").c_str(), "w")) {
    std::fclose(probe);
    // Given back before the skip, which leaves the test at once, so that the folder is not left
    // read-only.
    fs::permissions(folder.path(), fs::perms::owner_all);
    GTEST_SKIP() << "permissions do not bind this user (root)";
  }

  // The lock is the first thing a build creates in the folder, so the error names it, and no
  // staging folder has been made.
  EXPECT_EQ(WhatIsThrownBy([&] { WriteDictionary(SmallDictionary(), disk, folder.path()); }),
            (folder / ".slovar-build.lock").string() + ": Permission denied");
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(FolderContents(folder.path()), old_contents);
}

// A word list that is only read is held as the very files a build would write.
TEST(DictionaryWriterTest, HoldsInMemoryTheFilesItWrites) {
  ScratchFolder folder;
  WriteDictionary(SmallDictionary(), disk, folder.path());
  MemoryFileSystem held;
  // Uses the same encoding of records and counts as the build on disk, but puts each file together
  // in memory, with no staging and no lock.
  HoldAsFiles(SmallDictionary(), held);
  for (const FileName& name : DictionaryFileNames())
    EXPECT_EQ(held.bytes(name.data()), FileBytes(folder / name.data()));
}

}  // namespace
}  // namespace slovar
