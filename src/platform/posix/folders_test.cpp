/*
 * Runs PosixDisk and the folders, streams and locks it hands out against a real file system, and
 * checks both the results and the exact texts of the failures. Apart from the last, a test works
 * in a ScratchFolder of its own: it lays out files and links there, opens the folder through the
 * disk, acts through the handle, then looks at the outcome by path with std::filesystem. Two tests
 * need root to give entries to another user and are skipped otherwise. The lock tests use threads
 * with folder handles of their own and atomics to order them; the one without flock runs in a
 * child process. Limits, signals and environment variables are shared by the whole process, so
 * tests that change them must undo it.
 */
#include "src/platform/posix/folders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::posix {
namespace {

using namespace std::chrono_literals;

constexpr char kLock[] = ".slovar-build.lock";
// The owner of what a test gives away: nobody's.
constexpr uid_t kAnotherUser = 65534;

// Reads until a call gives 0 bytes, which is the end of the file. The block is kept smaller than
// the files read here, so that one read is not enough: the 8 bytes of "one\ntwo\n" come as 7, 1
// and then 0.
std::string ReadWhole(InputStream& stream) {
  std::string bytes;
  char block[7];
  while (const std::size_t got = stream.Read(block)) bytes.append(block, got);
  return bytes;
}

TEST(PosixFoldersTest, MakesTheMissingFoldersAndAcceptsThoseThere) {
  ScratchFolder folder;
  PosixDisk disk;
  fs::create_directory(folder / "there");
  fs::create_directory_symlink(folder / "there", folder / "link to there");
  // From first to last: several missing parts made in turn, a folder already there, a new one
  // below it, one reached through a link, which stat follows, and a trailing separator, whose
  // empty last name MakeFolders skips.
  for (const std::string name : {"new/below/deeper", "there", "there/new", "link to there/new too", "trailing/"}) {
    disk.MakeFolders(folder / name);
    EXPECT_TRUE(fs::is_directory(folder / name)) << name;
  }
  EXPECT_TRUE(fs::is_symlink(folder / "link to there"));
}

TEST(PosixFoldersTest, NamesThePartThatStandsInTheWayOfANewFolderAndWhy) {
  ScratchFolder folder;
  PosixDisk disk;
  const std::string base = folder.path().string() + "/";
  WriteFileBytes(folder / "plain", "data");
  fs::create_symlink("nowhere", folder / "dangling");
  // A link to itself makes stat fail with ELOOP, not ENOENT, so it is reported with the system's
  // reason and not as a link to nothing.
  fs::create_symlink("loop", folder / "loop");
  struct Case {
    std::string dir;
    std::string reason;  // after "cannot create the folder DIR: ", with the folder's path left out
  };
  // MakeFolders goes from the root down and stops at the first part that is no folder. For
  // "plain/below" the message therefore starts with the whole path asked for, while the reason
  // names only "plain".
  const Case cases[] = {
      {"plain", "plain is not a folder"},
      {"plain/below", "plain is not a folder"},
      {"dangling", "dangling is a symbolic link to 'nowhere', which does not exist"},
      {"dangling/below", "dangling is a symbolic link to 'nowhere', which does not exist"},
      {"loop/below", "loop: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WhatIsThrownBy([&] { disk.MakeFolders(base + c.dir); }),
              "cannot create the folder " + base + c.dir + ": " + base + c.reason);
  }
  // A refused folder leaves nothing behind: the target of the dangling link was not made, and the
  // file in the way keeps its bytes.
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  EXPECT_EQ(FileBytes(folder / "plain"), "data");
}

TEST(PosixFoldersTest, OpensOnlyAFolderAndNamesWhatIsNone) {
  ScratchFolder folder;
  PosixDisk disk;
  WriteFileBytes(folder / "plain", "");
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder / "missing"); }),
            (folder / "missing").string() + ": No such file or directory");
  // The first open fails with ENOTDIR, as it would for a link too; the look that follows finds no
  // link, and the same error is reported.
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder / "plain"); }),
            (folder / "plain").string() + ": Not a directory");
  // A missing path is an answer for KindOf, not a failure: ENOENT becomes kMissing and nothing is
  // thrown.
  EXPECT_EQ(disk.KindOf(folder / "plain"), EntryKind::kFile);
  EXPECT_EQ(disk.KindOf(folder / "missing"), EntryKind::kMissing);
}

TEST(PosixFoldersTest, TellsEachEntryAsItIsAndListsThemAll) {
  ScratchFolder folder;
  PosixDisk disk;
  WriteFileBytes(folder / "file", "");
  fs::create_directory(folder / "folder");
  fs::create_symlink(folder / "folder", folder / "link");
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  EXPECT_EQ(opened->KindOf("file"), EntryKind::kFile);
  EXPECT_EQ(opened->KindOf("folder"), EntryKind::kFolder);
  // A folder's KindOf does not follow the link and so tells kLink; the disk's own KindOf uses stat
  // and would tell kFolder here.
  EXPECT_EQ(opened->KindOf("link"), EntryKind::kLink);
  EXPECT_EQ(opened->KindOf("missing"), EntryKind::kMissing);
  std::vector<std::string> names = opened->Names();
  // readdir gives the names in no set order, so they are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"file", "folder", "link"}));
  EXPECT_EQ(opened->PathOf("file"), folder / "file");
}

TEST(PosixFoldersTest, ReadsAFileThroughALinkAndNamesOneThatCannotBeRead) {
  ScratchFolder folder;
  PosixDisk disk;
  WriteFileBytes(folder / "words.txt", "one\ntwo\n");
  fs::create_symlink(folder / "words.txt", folder / "link");
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  // Read of a folder follows a link at the name; ReadOwnFile is the one that refuses it.
  EXPECT_EQ(ReadWhole(*opened->Read("link")), "one\ntwo\n");
  EXPECT_EQ(ReadWhole(*disk.Read(folder / "words.txt")), "one\ntwo\n");
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Read("missing"); }),
            (folder / "missing").string() + ": No such file or directory");
  EXPECT_EQ(WhatIsThrownBy([&] { disk.Read(folder / "words.txt" / "below"); }),
            (folder / "words.txt" / "below").string() + ": Not a directory");
}

// What is no file is refused at once: a FIFO with a writer would wait, a device give bytes for ever.
TEST(PosixFoldersTest, ReadsNothingThatIsNoFileAndSaysWhatItIs) {
  ScratchFolder folder;
  PosixDisk disk;
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  // Opened for both directions, a FIFO does not wait on Linux for another end. While this
  // descriptor is open the FIFO has a writer, so a plain read would block instead of meeting the
  // end.
  const int writer = open((folder / "fifo").c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  // Read follows the link, so the refusal names the character device behind it and not the link.
  fs::create_symlink("/dev/zero", folder / "device");
  fs::create_directory(folder / "folder");
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Read("fifo"); }), (folder / "fifo").string() + ": a FIFO, not a file");
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Read("device"); }),
            (folder / "device").string() + ": a character device, not a file");
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Read("folder"); }), (folder / "folder").string() + ": a folder, not a file");
  close(writer);
}

TEST(PosixFoldersTest, WritesANewFileWholeAndNeverOverAnotherNorThroughALink) {
  ScratchFolder folder;
  PosixDisk disk;
  WriteFileBytes(folder / "old", "keep");
  fs::create_symlink(folder / "target", folder / "link");
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  // 3 MiB, so that Write's loop has to carry on wherever the system takes fewer bytes than it was
  // given.
  const std::string big(3 << 20, 'x');
  {
    const std::unique_ptr<NewFile> file = opened->Create("new");
    file->Write("first ");
    file->Write(big);
    file->Finish();
  }
  EXPECT_EQ(FileBytes(folder / "new"), "first " + big);
  // O_EXCL refuses any name that is taken, a link to nothing included. Without it the open could
  // make "target" through the link.
  for (const char* name : {"old", "link"}) {
    EXPECT_EQ(WhatIsThrownBy([&] { opened->Create(name); }), (folder / name).string() + ": File exists");
  }
  EXPECT_EQ(FileBytes(folder / "old"), "keep");
  EXPECT_FALSE(fs::exists(folder / "target"));
}

TEST(PosixFoldersTest, NamesTheFileWhenAWriteFails) {
  ScratchFolder folder;
  PosixDisk disk;
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  // A file-size limit, with its signal ignored, fails the write that crosses it.
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit limit = old_limit;
  // Only the soft limit is lowered; the hard one stays, so that the process may raise the soft one
  // again below.
  limit.rlim_cur = 100;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  // The first write takes the 100 bytes that still fit, a short count and no error. Write goes on
  // with the other 100, and that call fails with EFBIG.
  const std::string failure = WhatIsThrownBy([&] { opened->Create("big")->Write(std::string(200, 'x')); });
  // Both are put back before the check, since the limit would also hold for whatever else this
  // process writes to a file.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(failure, (folder / "big").string() + ": File too large");
}

TEST(PosixFoldersTest, MovesRenamesAndRemovesWithinTheFoldersItHolds) {
  ScratchFolder folder;
  PosixDisk disk;
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  const std::string staging = opened->MakeUniqueFolder(".slovar-build-");
  // The prefix stays as given and UniqueName adds six random characters.
  EXPECT_EQ(staging.size(), std::string(".slovar-build-").size() + 6);
  EXPECT_TRUE(fs::is_directory(folder / staging));
  const std::unique_ptr<Folder> inner = opened->Enter(staging);
  inner->Create("slovar.4")->Finish();
  // MoveTo keeps the name and changes only the folder, by a rename between the two open
  // descriptors.
  inner->MoveTo("slovar.4", *opened);
  opened->Sync();
  EXPECT_TRUE(fs::exists(folder / "slovar.4"));
  opened->Rename("slovar.4", "slovar.5");
  EXPECT_TRUE(fs::exists(folder / "slovar.5"));
  EXPECT_TRUE(opened->Remove("slovar.5"));
  // Removing what is already gone returns false and does not throw.
  EXPECT_FALSE(opened->Remove("slovar.5"));
  // Only an empty folder can be removed this way, so this also shows that the file has left it.
  opened->RemoveFolder(staging);
  EXPECT_FALSE(fs::exists(folder / staging));
  fs::create_directory(folder / "in the way");
  opened->Create("file")->Finish();
  // A failed move names both ends, since either may be the cause; here it is the folder at the
  // target.
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Rename("file", "in the way"); }),
            (folder / "file").string() + " to " + (folder / "in the way").string() + ": Is a directory");
}

TEST(PosixFoldersTest, EntersNoFolderThroughALink) {
  ScratchFolder folder;
  PosixDisk disk;
  fs::create_directory(folder / "outside");
  fs::create_symlink(folder / "outside", folder / "link");
  // With O_DIRECTORY and O_NOFOLLOW together Linux reports a link as ENOTDIR, not ELOOP.
  // OpenFolder relies on the same error to notice a link.
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder.path())->Enter("link"); }),
            (folder / "link").string() + ": Not a directory");
}

// In a shared folder anyone may make a folder of any name: another user's is not entered.
TEST(PosixFoldersTest, EntersNoFolderOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ScratchFolder folder;
  PosixDisk disk;
  fs::create_directory(folder / "theirs");
  ASSERT_EQ(chown((folder / "theirs").c_str(), kAnotherUser, kAnotherUser), 0);
  fs::create_directory(folder / "ours");
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  // Root could open this folder, so the refusal comes from Enter's own comparison of the owner
  // with the effective user, which sets EPERM itself.
  EXPECT_EQ(WhatIsThrownBy([&] { opened->Enter("theirs"); }),
            (folder / "theirs").string() + ": Operation not permitted");
  EXPECT_EQ(opened->Enter("ours")->PathOf("x"), folder / "ours" / "x");
}

// In a folder that everyone may write and only owners rename in, another user's link is not followed; the
// user's own is, and another's elsewhere too, as the kernel's protected_symlinks has it.
TEST(PosixFoldersTest, FollowsNoLinkOfAnotherUserInASharedFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  ScratchFolder folder;
  PosixDisk disk;
  fs::create_directory(folder / "outside");
  for (const char* shared : {"shared", "private"}) {
    fs::create_directory(folder / shared);
    fs::create_directory_symlink(folder / "outside", folder / shared / "theirs");
    // lchown changes the owner of the link itself; chown would follow it and give away "outside".
    ASSERT_EQ(lchown((folder / shared / "theirs").c_str(), kAnotherUser, kAnotherUser), 0);
    fs::create_directory_symlink(folder / "outside", folder / shared / "ours");
  }
  // The rule needs both the sticky bit and write permission for others, and 01777 sets both. The
  // folder still belongs to root, so the link's owner is neither the user nor the folder's owner.
  ASSERT_EQ(chmod((folder / "shared").c_str(), 01777), 0);
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder / "shared" / "theirs"); }),
            (folder / "shared" / "theirs").string() +
                ": a link of another user in a folder that everyone may write, which is not followed: Permission "
                "denied");
  for (const fs::path followed : {folder / "shared" / "ours", folder / "private" / "theirs"}) {
    disk.OpenFolder(followed)->Create("made")->Finish();
    EXPECT_TRUE(fs::exists(folder / "outside" / "made")) << followed;
    // Create refuses a name that exists, so the file has to go before the next round makes it
    // again.
    fs::remove(folder / "outside" / "made");
  }
  // What is no folder stays named so.
  WriteFileBytes(folder / "shared" / "file", "");
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder / "shared" / "file"); }),
            (folder / "shared" / "file").string() + ": Not a directory");
}

TEST(PosixFoldersTest, TakesAFreeLockAtOnceAndRemovesItsFileAfterwards) {
  ScratchFolder folder;
  PosixDisk disk;
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  // The file of a holder that was killed is free, and taken over.
  WriteFileBytes(folder / kLock, "");
  // The first round takes over the file already there; the second finds none, since the first lock
  // removed it, and makes its own.
  for (int run = 0; run < 2; ++run) {
    bool waited = false;
    {
      const std::unique_ptr<FolderLock> lock = opened->Lock(kLock, [&] { waited = true; });
      // IsLocked opens the file anew. An flock belongs to the open description, so the lock
      // conflicts even within one process.
      EXPECT_TRUE(opened->IsLocked(kLock));
    }
    EXPECT_FALSE(waited);
    EXPECT_FALSE(fs::exists(folder / kLock));
    EXPECT_FALSE(opened->IsLocked(kLock));
  }
}

// A second holder waits, told once, until the first lets the lock go; it then holds the lock of the file
// that stands in the folder, not of the one the first removed.
TEST(PosixFoldersTest, ALockWaitsWhileAnotherHoldsIt) {
  ScratchFolder folder;
  PosixDisk disk;
  const std::unique_ptr<Folder> opened = disk.OpenFolder(folder.path());
  std::unique_ptr<FolderLock> first = opened->Lock(kLock, [] {});
  std::atomic<int> told = 0;
  std::atomic<bool> locked = false;
  std::atomic<bool> release = false;
  std::thread second([&] {
    const std::unique_ptr<Folder> own = disk.OpenFolder(folder.path());
    const std::unique_ptr<FolderLock> lock = own->Lock(kLock, [&] { ++told; });
    locked = true;
    while (!release) std::this_thread::sleep_for(1ms);
  });
  while (told == 0) std::this_thread::sleep_for(1ms);
  // The second thread is inside its blocking wait or close to it; a lock granted too early gets
  // time to show.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(locked);
  // The file is unlinked before its descriptor closes. The second thread thus wakes holding a lock
  // on a removed file, sees in IsStillThere that the name no longer leads to it, and goes round
  // again to make and lock a new one.
  first.reset();
  while (!locked) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(fs::exists(folder / kLock));
  EXPECT_TRUE(opened->IsLocked(kLock));
  // Must come before the join, as the thread keeps its lock until it sees this.
  release = true;
  second.join();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(opened->IsLocked(kLock));
}

// Two wait while a third holds the lock: when it lets go, one takes the file it removed and then the new
// one, which the other then waits for; each was told once, all the same.
TEST(PosixFoldersTest, AWaitIsToldOnceWhateverFileItEndsOn) {
  ScratchFolder folder;
  PosixDisk disk;
  // The folder handle dies at the end of this statement; the lock lives on because it holds a
  // duplicate of the folder's descriptor.
  std::unique_ptr<FolderLock> first = disk.OpenFolder(folder.path())->Lock(kLock, [] {});
  std::atomic<int> told[2] = {0, 0};
  std::atomic<int> holding = 0;
  std::atomic<bool> release = false;
  std::vector<std::thread> waiting;
  for (int k = 0; k < 2; ++k) {
    // k is captured by value: the loop changes it while the threads run, and they must keep
    // counting in their own slot.
    waiting.emplace_back([&, k] {
      const std::unique_ptr<FolderLock> lock = disk.OpenFolder(folder.path())->Lock(kLock, [&] { ++told[k]; });
      ++holding;
      while (!release) std::this_thread::sleep_for(1ms);
    });
  }
  while (told[0] == 0 || told[1] == 0) std::this_thread::sleep_for(1ms);
  first.reset();
  while (holding == 0) std::this_thread::sleep_for(1ms);
  // The other has met the new file held by now.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(holding, 1);
  release = true;
  for (std::thread& thread : waiting) thread.join();
  EXPECT_EQ(holding, 2);
  // The waiter that came second blocked on the removed file and again on the new one, yet Lock
  // remembers across its rounds that it has told.
  EXPECT_EQ(told[0], 1);
  EXPECT_EQ(told[1], 1);
}

// flock(2) fails from now on in this process as it does on a file system without locks.
void LoseFlock() {
  // Loads the number of the system call. If it is flock, the next line returns EOPNOTSUPP;
  // otherwise the jump skips that line and the call is allowed.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  // Without no_new_privs an unprivileged process may not install a filter. Once installed it
  // cannot be taken off, so this is for a process about to end.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(2);
  }
}

// Without locks no build can keep another out: the lock is refused, saying why, and its file goes again;
// one that was there before stays.
TEST(PosixFoldersTest, ALockOnAFileSystemWithoutLocksIsRefusedAndLeavesNoFile) {
  ScratchFolder folder;
  // The order matters: the file written for the second round stays, so the round without one has
  // to come first.
  for (const bool there_before : {false, true}) {
    if (there_before) WriteFileBytes(folder / kLock, "");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      LoseFlock();
      PosixDisk disk;
      const std::string thrown = WhatIsThrownBy([&] { disk.OpenFolder(folder.path())->Lock(kLock, [] {}); });
      // _exit runs no destructors, so the child does not destroy its copy of `folder` while the
      // parent still uses it. Status 2 means that the filter could not be installed, 1 that the
      // message differed.
      _exit(thrown == (folder / kLock).string() +
                          ": the file system holds no locks, and one build at a time needs one: Operation not "
                          "supported"
                ? 0
                : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // RefuseLock removes the file only if this call of Lock made it, so what was there before
    // decides what is left.
    EXPECT_EQ(fs::exists(folder / kLock), there_before);
  }
}

TEST(PosixFoldersTest, ALockFileThatIsALinkIsRefused) {
  ScratchFolder folder;
  PosixDisk disk;
  // Making the file fails with EEXIST because the link takes the name; opening what is there then
  // fails with ELOOP because of O_NOFOLLOW.
  fs::create_symlink(folder / "elsewhere", folder / kLock);
  EXPECT_EQ(WhatIsThrownBy([&] { disk.OpenFolder(folder.path())->Lock(kLock, [] {}); }),
            (folder / kLock).string() + ": Too many levels of symbolic links");
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST(PosixFoldersTest, TheDataFolderIsUnderAnAbsoluteDataHomeElseUnderHome) {
  PosixDisk disk;
  const char* home = std::getenv("HOME");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string saved_home = home ? home : "";
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(disk.DataFolder(), fs::path("/data/slovar"));
  setenv("XDG_DATA_HOME", "relative", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(disk.DataFolder(), fs::path("/home/player/.local/share/slovar"));
  setenv("HOME", "not/absolute", 1);
  // With no absolute path in either variable the result is empty, and "slovar" is not appended,
  // which would give a folder relative to the working one.
  EXPECT_EQ(disk.DataFolder(), fs::path());
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace slovar::posix
