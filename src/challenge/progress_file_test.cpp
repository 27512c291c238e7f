/*
 * Plays small games over a disk and a clock in memory and checks both the bytes that ProgressFile
 * writes and the state that a new game takes from them. The cases go from a plain save and load
 * through changed dictionaries, files that are set aside and two games saving in turn to a save
 * that fails. Since a game is rebuilt by Game() each time, whatever it holds after Load can only
 * have come from the file.
 */
#include "src/challenge/progress_file.h"

#include <gtest/gtest.h>

#include "src/platform/charset.h"
#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"
#include "tests/support/test_files.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }

// Four words to find, all spelled with letters of the base word. The tests count on рост being
// word 0 and сорт word 1.
ChallengeGame Game() { return ChallengeGame(C("осётр"), {C("рост"), C("сорт"), C("трос"), C("торс")}); }

constexpr char kFolder[] = "/home/player/.local/share/slovar/challenge";

class ProgressFileTest : public ::testing::Test {
 protected:
  std::string FileName() const { return progress_.path().filename().string(); }

  // The order of the members matters: files_ is built over disk_ and progress_ over files_, and
  // members are built in the order they are declared.
  MemoryDisk disk_;
  MemoryClock clock_;
  PlayerFiles files_{disk_};
  ProgressFile progress_{files_, "dictionary", C("осётр")};
};

TEST_F(ProgressFileTest, EveryStepOfAGameComesBack) {
  ChallengeGame played = Game();
  played.Try(C("трос"));
  // Tried in capitals, yet found: the file below has it in lower case.
  played.Try(C("ТОРС"));
  // Opens one letter of рост, which is still to find, hence the line "? рост 1".
  played.Hint();
  progress_.Save(played);
  EXPECT_EQ(disk_.FileAt(progress_.path()), "slovar-challenge progress 2\nосётр\nтрос\nторс\n? рост 1\n");
  ChallengeGame resumed = Game();
  EXPECT_FALSE(progress_.Load(resumed, clock_).set_aside);
  EXPECT_EQ(resumed.found_order(), played.found_order());
  EXPECT_EQ(resumed.opened(0), 1u);
  EXPECT_EQ(resumed.score(), played.score());
  // The file saved before has no "!" line. Merging must keep the flag when only one side has it.
  resumed.GiveUp();
  progress_.Save(resumed);
  ChallengeGame over = Game();
  progress_.Load(over, clock_);
  EXPECT_TRUE(over.given_up());
  // Saved again over the old file, nothing else is left in the folder but the lock's.
  EXPECT_EQ(disk_.NamesIn(kFolder), std::vector<std::string>{FileName()});
}

TEST_F(ProgressFileTest, NoFileIsAFreshGame) {
  ChallengeGame game = Game();
  EXPECT_FALSE(progress_.Load(game, clock_).set_aside);
  EXPECT_TRUE(game.found_order().empty());
}

// A word that is no word to find now (the dictionary was built again without it) is left out, the rest kept;
// a file of the first version is read too.
TEST_F(ProgressFileTest, TheWordsStillToFindAreKeptWhenTheDictionaryChanged) {
  for (const char* heading : {"slovar-challenge progress 1", "slovar-challenge progress 2"}) {
    // трусы is not among the words of Game(), рост is. The first must drop out without the file
    // being taken for a damaged one.
    disk_.PutFile(progress_.path(), std::string(heading) + "\nосётр\nтрусы\nрост\n");
    ChallengeGame game = Game();
    EXPECT_FALSE(progress_.Load(game, clock_).set_aside) << heading;
    ASSERT_EQ(game.found_order().size(), 1u) << heading;
    EXPECT_EQ(game.words()[game.found_order()[0]], C("рост"));
  }
}

TEST_F(ProgressFileTest, AFileThatIsNotThisGamesIsSetAsideAndTheGameStartsAfresh) {
  struct Case {
    const char* bytes;
    const char* reason;
  };
  // In turn: a file that is there but empty, which is not the same as no file; a single line that
  // is no heading; a sound file of another base word; and a hint whose count is no number.
  for (const Case& c : {Case{"", "no game file"}, Case{"\x01\x02garbage\n", "no game file"},
                        Case{"slovar-challenge progress 2\nсорт\nрост\n", "another base word"},
                        Case{"slovar-challenge progress 2\nосётр\n? рост x\n", "no game file"}}) {
    disk_.PutFile(progress_.path(), c.bytes);
    ChallengeGame game = Game();
    const LoadedProgress loaded = progress_.Load(game, clock_);
    EXPECT_TRUE(loaded.set_aside) << c.bytes;
    EXPECT_EQ(loaded.reason, c.reason);
    // In the third and fourth cases a heading is read before the fault shows, so this also checks
    // that nothing is restored from a refused file.
    EXPECT_TRUE(game.found_order().empty()) << c.bytes;
    EXPECT_FALSE(disk_.FileAt(progress_.path()));
    EXPECT_EQ(loaded.set_aside_as, progress_.path().string() + ".damaged-" + std::to_string(clock_.Seconds()));
    EXPECT_EQ(disk_.FileAt(loaded.set_aside_as), c.bytes);
    // The clock stands still, so the next case is set aside under the same name. Removing this one
    // keeps the cases apart.
    disk_.OpenFolder(kFolder)->Remove(loaded.set_aside_as.filename().string());
  }
}

// What stands there that is no file of the game's own, a FIFO or a device, is set aside at once, never read.
TEST_F(ProgressFileTest, SomethingThatIsNoFileIsSetAsideUnread) {
  // Read gets no stream for it and refuses it, so the reason comes from PlayerFiles and not from
  // the parsing.
  disk_.PutOther(progress_.path());
  ChallengeGame game = Game();
  const LoadedProgress loaded = progress_.Load(game, clock_);
  EXPECT_TRUE(loaded.set_aside);
  EXPECT_EQ(loaded.reason, "not a file");
}

// Two games of one word, each saving in turn: each keeps what the other found.
TEST_F(ProgressFileTest, TwoGamesOfOneWordLoseNothingOfEachOther) {
  ChallengeGame first = Game();
  ChallengeGame second = Game();
  first.Try(C("рост"));
  progress_.Save(first);
  second.Try(C("сорт"));
  // The second game never loaded the file, so рост reaches it only through the merge in Save.
  progress_.Save(second);
  first.Try(C("трос"));
  // The file holds рост, сорт and this game рост, трос. The file's words come first and only трос
  // is added, which gives the order expected below.
  progress_.Save(first);
  EXPECT_EQ(disk_.FileAt(progress_.path()), "slovar-challenge progress 2\nосётр\nрост\nсорт\nтрос\n");
  EXPECT_EQ(first.found_order().size(), 3u);
  // сорт was tried only in the other game: Save has put it into this one.
  EXPECT_TRUE(first.found(1));
}

TEST_F(ProgressFileTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
  ChallengeGame game = Game();
  game.Try(C("трос"));
  progress_.Save(game);
  const std::optional<std::string> saved = disk_.FileAt(progress_.path());
  game.Try(C("сорт"));
  // From here on the disk refuses writes, so Update fails before its rename and the file of the
  // first save must stand untouched.
  disk_.FailWrites();
  EXPECT_NE(WhatIsThrownBy([&] { progress_.Save(game); }).find("No space left on device"), std::string::npos);
  EXPECT_EQ(disk_.FileAt(progress_.path()), saved);
  // The temporary file of the failed save must be gone too.
  EXPECT_EQ(disk_.NamesIn(kFolder), std::vector<std::string>{FileName()});
}

TEST_F(ProgressFileTest, ABaseWordAndADictionaryMakeANameOfDigitsAlone) {
  // The first 16 characters are the hash of the dictionary's name and are cut off. The rest spells
  // the bytes of the base word: 2e, 2e, 2f for "../" and ef for я in CP866, so neither the dots
  // nor the slash reach the path.
  EXPECT_EQ(ProgressFileName("dictionary", C("../я")).substr(16), "-2e2e2fef.progress");
  // With the same base word only the hash in front can tell the two names apart.
  EXPECT_NE(ProgressFileName("dictionary", C("я")), ProgressFileName("another", C("я")));
}

}  // namespace
}  // namespace slovar::challenge
