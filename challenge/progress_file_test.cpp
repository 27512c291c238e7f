/*
 * Saves, loads and names progress files in scratch folders, with a small game over осётр. The
 * loading tests start from a game with nothing found and look both at the game and at what is left
 * on disk. The last test changes XDG_DATA_HOME and HOME of the process itself.
 */
#include "challenge/progress_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "challenge/charset_text.h"
#include "tests/support/test_files.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return ToCp866(utf8, Utf8Charset()); }

// Four words to find, the base word among them.
ChallengeGame Game() { return ChallengeGame(C("осётр"), {C("рост"), C("сорт"), C("трос"), C("осётр")}); }

TEST(ProgressFileTest, TheFoundWordsComeBackInTheOrderTheyWereFound) {
  tool::ScratchFolder folder;
  const auto file = folder / "game.progress";
  ChallengeGame played = Game();
  played.Try(C("трос"));
  // Typed in capitals and with Е for Ё, the word still counts, and the file below holds it in the
  // game's own spelling, осётр.
  played.Try(C("ОСЕТР"));
  SaveProgress(file, played);
  EXPECT_EQ(tool::FileBytes(file), "slovar-challenge progress 1\nосётр\nтрос\nосётр\n");
  ChallengeGame resumed = Game();
  EXPECT_FALSE(LoadProgress(file, resumed).set_aside);
  EXPECT_EQ(resumed.found_order(), played.found_order());
  EXPECT_EQ(resumed.score(), played.score());
  // Saved again over the old file, nothing else is left in the folder.
  resumed.Try(C("рост"));
  SaveProgress(file, resumed);
  // One entry means that the temporary file took the old one's name and did not stay beside it.
  EXPECT_EQ(tool::FolderContents(folder.path()).size(), 1u);
}

TEST(ProgressFileTest, NoFileIsAFreshGame) {
  tool::ScratchFolder folder;
  ChallengeGame game = Game();
  EXPECT_FALSE(LoadProgress(folder / "none.progress", game).set_aside);
  EXPECT_TRUE(game.found_order().empty());
}

TEST(ProgressFileTest, AFileThatIsNotThisGamesIsSetAsideAndTheGameStartsAfresh) {
  struct Case {
    const char* bytes;
    const char* reason;
  };
  // In the last two cases the first рост is restored before the bad line comes, so the empty
  // found_order below shows that a partly restored game is dropped. торс has the right letters but
  // is not in the list; the second рост is refused because it is already found.
  for (const Case& c :
       {Case{"", "no game file"}, Case{"\x01\x02garbage\n", "no game file"},
        Case{"slovar-challenge progress 1\nсорт\nрост\n", "another base word"},
        Case{"slovar-challenge progress 1\nосётр\nрост\nторс\n", "a word that is not one to find: торс"},
        Case{"slovar-challenge progress 1\nосётр\nрост\nрост\n", "a word that is not one to find: рост"}}) {
    tool::ScratchFolder folder;
    const auto file = folder / "game.progress";
    tool::WriteFileBytes(file, c.bytes);
    ChallengeGame game = Game();
    const LoadedProgress loaded = LoadProgress(file, game);
    EXPECT_TRUE(loaded.set_aside) << c.bytes;
    EXPECT_EQ(loaded.reason, c.reason);
    EXPECT_TRUE(game.found_order().empty()) << c.bytes;
    EXPECT_FALSE(std::filesystem::exists(file));
    // Setting aside only renames: the bytes are still there under the new name.
    EXPECT_EQ(tool::FileBytes(loaded.set_aside_as), c.bytes);
  }
}

TEST(ProgressFileTest, ABaseWordAndADictionaryMakeANameOfDigitsAlone) {
  // The dots, the slash and я are the bytes 2e, 2e, 2f and ef, so a base word holding a path
  // separator still gives a single file name. The mark is padded to sixteen digits.
  EXPECT_EQ(ProgressFile("/p", 0x1234, C("../я")).string(), "/p/0000000000001234-2e2e2fef.progress");
}

TEST(ProgressFileTest, TheFolderIsUnderAnAbsoluteDataHomeElseUnderHome) {
  tool::ScratchFolder folder;
  setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  EXPECT_EQ(ProgressFolder(), folder.path() / "slovar" / "challenge");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "slovar" / "challenge"));
  // With a relative value the folder falls back to HOME, which is pointed into the scratch folder
  // before ProgressFolder makes anything.
  setenv("XDG_DATA_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  // A copy is needed, as setenv may invalidate the string that getenv returned.
  const std::string saved_home = home ? home : "";
  setenv("HOME", (folder.path() / "home").c_str(), 1);
  EXPECT_EQ(ProgressFolder(), folder.path() / "home" / ".local" / "share" / "slovar" / "challenge");
  setenv("HOME", "not/absolute", 1);
  EXPECT_EQ(tool::WhatIsThrownBy([] { ProgressFolder(); }), "HOME is not an absolute path");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace slovar::challenge
