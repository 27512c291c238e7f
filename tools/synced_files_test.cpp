/*
 * Runs the file and folder wrappers against a real scratch folder and compares both the bytes left
 * on disk and the exact text of each failure. One test changes limits of the whole process and has
 * to put them back.
 */
#include "tools/synced_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

TEST(SyncedFilesTest, WritesANewFileWhole) {
  ScratchFolder folder;
  const std::string big(3 << 20, 'x');
  {
    NewFile file(folder / "new");
    file.Write("first ");
    file.Write(big);
    file.Finish();
  }
  EXPECT_EQ(FileBytes(folder / "new"), "first " + big);
}

TEST(SyncedFilesTest, NeverWritesOverAFileNorThroughALink) {
  ScratchFolder folder;
  WriteFileBytes(folder / "old", "keep");
  // The link dangles: an open that followed it would create target, which the last check rules
  // out.
  fs::create_symlink(folder / "target", folder / "link");
  for (const char* name : {"old", "link"}) {
    EXPECT_EQ(WhatIsThrownBy([&] { NewFile file(folder / name); }), (folder / name).string() + ": File exists");
  }
  EXPECT_EQ(FileBytes(folder / "old"), "keep");
  EXPECT_FALSE(fs::exists(folder / "target"));
}

TEST(SyncedFilesTest, NamesTheFileWhenAWriteFails) {
  ScratchFolder folder;
  // A file-size limit, with its signal ignored, fails the write that crosses it.
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit limit = old_limit;
  // Only the soft limit is lowered; the hard one stays, so the process may raise it again
  // afterwards.
  limit.rlim_cur = 100;
  // By default SIGXFSZ ends the process; ignored, it lets write fail with an error instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string failure = WhatIsThrownBy([&] {
    NewFile file(folder / "big");
    // The first write can take only 100 of the 200 bytes, so it is the retry for the rest that
    // fails.
    file.Write(std::string(200, 'x'));
  });
  // Restored before the check, so that neither its output nor a later test runs under the limit.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(failure, (folder / "big").string() + ": File too large");
}

TEST(SyncedFilesTest, SyncsAFolderAndNamesOneThatCannotBeOpened) {
  ScratchFolder folder;
  SyncedFolder synced(folder.path());
  synced.Sync();
  WriteFileBytes(folder / "plain", "");
  EXPECT_EQ(WhatIsThrownBy([&] { SyncedFolder missing(folder / "missing"); }),
            (folder / "missing").string() + ": No such file or directory");
  EXPECT_EQ(WhatIsThrownBy([&] { SyncedFolder plain(folder / "plain"); }),
            (folder / "plain").string() + ": Not a directory");
}

}  // namespace
}  // namespace slovar::tool
