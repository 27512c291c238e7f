/*
 * Runs PlayerFiles over a disk in memory: updates that build on each other, files that Read
 * refuses, and a disk without a data folder. What stands in the folder is set up and looked at
 * through the disk itself, past the class under test.
 */
#include "src/challenge/player_files.h"

#include <gtest/gtest.h>

#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"
#include "tests/support/test_files.h"

namespace slovar::challenge {
namespace {

constexpr char kFolder[] = "/home/player/.local/share/slovar/challenge";

TEST(PlayerFilesTest, AFileIsWrittenAnewFromWhatStoodThere) {
  MemoryDisk disk;
  PlayerFiles files(disk);
  EXPECT_EQ(files.Read("game").text, std::nullopt);
  files.Update("game", [](const std::optional<std::string>& old) { return old.value_or("") + "one\n"; });
  // The second merge is given "one\n", which shows that it starts from the file and not from
  // nothing.
  files.Update("game", [](const std::optional<std::string>& old) { return old.value_or("") + "two\n"; });
  EXPECT_EQ(files.Read("game").text, "one\ntwo\n");
  // No temporary file with ".new-" in its name may remain.
  EXPECT_EQ(disk.NamesIn(kFolder), std::vector<std::string>{"game"});
}

TEST(PlayerFilesTest, WhatIsNoFileOfItsOwnOrTooLargeIsRefusedUnread) {
  MemoryDisk disk;
  PlayerFiles files(disk);
  disk.PutOther(std::string(kFolder) + "/fifo");
  // One byte over the limit is the smallest size refused, since exactly the limit still passes.
  disk.PutFile(std::string(kFolder) + "/large", std::string(kMostPlayerFileBytes + 1, 'x'));
  disk.MakeFolders(std::string(kFolder) + "/folder");
  EXPECT_EQ(files.Read("fifo").refused, "not a file");
  EXPECT_EQ(files.Read("folder").refused, "not a file");
  EXPECT_EQ(files.Read("large").refused, "larger than any game file");
  MemoryClock clock;
  EXPECT_EQ(files.SetAside("large", clock), std::string(kFolder) + "/large.damaged-" + std::to_string(clock.Seconds()));
}

TEST(PlayerFilesTest, WithoutADataFolderThereAreNone) {
  MemoryDisk disk;
  disk.SetDataFolder("");
  EXPECT_EQ(WhatIsThrownBy([&] { PlayerFiles files(disk); }), "HOME is not an absolute path");
}

}  // namespace
}  // namespace slovar::challenge
