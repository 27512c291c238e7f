#include "src/challenge/progress_file.h"

#include <gtest/gtest.h>

#include "src/platform/charset.h"
#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"
#include "tests/support/test_files.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }

ChallengeGame Game() { return ChallengeGame(C("осётр"), {C("рост"), C("сорт"), C("трос"), C("осётр")}); }

constexpr char kFolder[] = "/home/player/.local/share/slovar/challenge";

std::string FileOf(const ProgressFile& progress) { return progress.path().filename().string(); }

TEST(ProgressFileTest, TheFoundWordsComeBackInTheOrderTheyWereFound) {
  MemoryDisk disk;
  MemoryClock clock;
  ProgressFile progress(disk, 0x1234, C("осётр"));
  ChallengeGame played = Game();
  played.Try(C("трос"));
  played.Try(C("ОСЕТР"));
  progress.Save(played);
  EXPECT_EQ(disk.FileAt(progress.path()), "slovar-challenge progress 1\nосётр\nтрос\nосётр\n");
  ChallengeGame resumed = Game();
  EXPECT_FALSE(progress.Load(resumed, clock).set_aside);
  EXPECT_EQ(resumed.found_order(), played.found_order());
  EXPECT_EQ(resumed.score(), played.score());
  // Saved again over the old file, nothing else is left in the folder.
  resumed.Try(C("рост"));
  progress.Save(resumed);
  EXPECT_EQ(disk.NamesIn(kFolder), std::vector<std::string>{FileOf(progress)});
}

TEST(ProgressFileTest, NoFileIsAFreshGame) {
  MemoryDisk disk;
  MemoryClock clock;
  ChallengeGame game = Game();
  EXPECT_FALSE(ProgressFile(disk, 1, C("осётр")).Load(game, clock).set_aside);
  EXPECT_TRUE(game.found_order().empty());
}

TEST(ProgressFileTest, AFileThatIsNotThisGamesIsSetAsideAndTheGameStartsAfresh) {
  struct Case {
    const char* bytes;
    const char* reason;
  };
  for (const Case& c :
       {Case{"", "no game file"}, Case{"\x01\x02garbage\n", "no game file"},
        Case{"slovar-challenge progress 1\nсорт\nрост\n", "another base word"},
        Case{"slovar-challenge progress 1\nосётр\nрост\nторс\n", "a word that is not one to find: торс"},
        Case{"slovar-challenge progress 1\nосётр\nрост\nрост\n", "a word that is not one to find: рост"}}) {
    MemoryDisk disk;
    MemoryClock clock;
    ProgressFile progress(disk, 1, C("осётр"));
    disk.PutFile(progress.path(), c.bytes);
    ChallengeGame game = Game();
    const LoadedProgress loaded = progress.Load(game, clock);
    EXPECT_TRUE(loaded.set_aside) << c.bytes;
    EXPECT_EQ(loaded.reason, c.reason);
    EXPECT_TRUE(game.found_order().empty()) << c.bytes;
    EXPECT_FALSE(disk.FileAt(progress.path()));
    EXPECT_EQ(loaded.set_aside_as, progress.path().string() + ".damaged-" + std::to_string(clock.Seconds()));
    EXPECT_EQ(disk.FileAt(loaded.set_aside_as), c.bytes);
  }
}

TEST(ProgressFileTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
  MemoryDisk disk;
  ProgressFile progress(disk, 1, C("осётр"));
  ChallengeGame game = Game();
  game.Try(C("трос"));
  progress.Save(game);
  const std::optional<std::string> saved = disk.FileAt(progress.path());
  game.Try(C("сорт"));
  disk.FailWrites();
  EXPECT_EQ(WhatIsThrownBy([&] { progress.Save(game); }).find("No space left on device") != std::string::npos, true);
  EXPECT_EQ(disk.FileAt(progress.path()), saved);
  EXPECT_EQ(disk.NamesIn(kFolder), std::vector<std::string>{FileOf(progress)});
}

TEST(ProgressFileTest, ABaseWordAndADictionaryMakeANameOfDigitsAlone) {
  EXPECT_EQ(ProgressFileName(0x1234, C("../я")), "0000000000001234-2e2e2fef.progress");
}

TEST(ProgressFileTest, WithoutADataFolderTheGameCannotBeKept) {
  MemoryDisk disk;
  disk.SetDataFolder("");
  EXPECT_EQ(WhatIsThrownBy([&] { ProgressFile progress(disk, 1, C("осётр")); }), "HOME is not an absolute path");
}

}  // namespace
}  // namespace slovar::challenge
