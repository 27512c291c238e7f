#include "src/challenge/challenge_play.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/platform/charset.h"
#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"
#include "src/platform/memory/memory_player_terminal.h"
#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }
std::string U(const Cp866& cp866) { return Charset::Utf8().EncodeText(cp866); }

constexpr char kBoard[] =
    "П Е Р Е В О Р О Т\n"
    "found 0 of 8   points 0 of 39   Novice\n"
    "\n"
    "? a hint   ! give up and see every word   an empty line: save and leave\n"
    "\n";

ChallengeGame Game() {
  return ChallengeGame(C("переворот"), {C("вето"), C("пере"), C("перо"), C("терр"), C("ворот"), C("ротор"), C("потере"),
                                        C("переворот")});
}

// A game played in English, its progress on a disk in memory.
class PlayedGame : public ::testing::Test {
 protected:
  // Plays the lines typed, in a game resumed from the disk; what the terminal showed.
  std::string Play(std::initializer_list<const char*> typed) {
    for (const char* line : typed) terminal_.Type(C(line));
    game_.emplace(Game());
    ProgressFile progress(disk_, 1, game_->base());
    progress.Load(*game_, clock_);
    const Texts texts = LocaleTexts();
    PlayChallenge(terminal_, *game_, progress, texts, "");
    return U(terminal_.shown());
  }

  const testing::CatalogueLanguage english_{"en"};
  MemoryDisk disk_;
  MemoryClock clock_;
  MemoryPlayerTerminal terminal_;
  std::optional<ChallengeGame> game_;
};

TEST_F(PlayedGame, EachWordTypedIsAnsweredAndAWordFoundIsKept) {
  EXPECT_EQ(Play({"перо", "ПЕРО", "торт", "рот", "тропа", "ротор", ""}),
            std::string(kBoard) +
                "word> +1\n"
                "word> already found\n"
                "word> not from these letters\n"
                "word> shorter than four letters\n"
                "word> not from these letters\n"
                "word> +5\nNew rank: Apprentice\n"
                "word> \nSaved: found 2 of 8   points 6 of 39   Apprentice\n");
  EXPECT_EQ(disk_.FileAt("/home/player/.local/share/slovar/challenge/" + ProgressFileName(1, C("переворот"))),
            "slovar-challenge progress 1\nпереворот\nперо\nротор\n");
}

TEST_F(PlayedGame, AGameGoesOnWhereItWasLeft) {
  Play({"перо", ""});
  terminal_ = MemoryPlayerTerminal();
  const std::string resumed = Play({"перо", "вето"});
  EXPECT_NE(resumed.find("found 1 of 8   points 1 of 39"), std::string::npos) << resumed;
  EXPECT_NE(resumed.find("word> already found\nword> +1\n"), std::string::npos) << resumed;
  // The input ended: the game is saved as it stands.
  EXPECT_TRUE(resumed.ends_with("word> \nSaved: found 2 of 8   points 2 of 39   Novice\n")) << resumed;
}

TEST_F(PlayedGame, AHintGivesTheFirstLettersOfTheWordsStillToFindByLength) {
  const std::string shown = Play({"перо", "?", ""});
  EXPECT_NE(shown.find("word> Still to find:\n"
                       "4 letters: 3, first letters: в п т\n"
                       "5 letters: 2, first letters: в р\n"
                       "6 letters: 1, first letters: п\n"
                       "9 letters: 1, first letters: п\n"),
            std::string::npos)
      << shown;
}

TEST_F(PlayedGame, GivingUpShowsEveryWordTheFoundOnesMarked) {
  const std::string shown = Play({"ворот", "!"});
  EXPECT_TRUE(
      shown.ends_with("word> \nEvery word (+ found):\n"
                      "4 letters\n"
                      " вето   пере   перо   терр\n"
                      "5 letters\n"
                      "+ворот   ротор\n"
                      "6 letters\n"
                      " потере\n"
                      "9 letters\n"
                      " переворот\n"
                      "Saved: found 1 of 8   points 5 of 39   Apprentice\n"))
      << shown;
}

// On a screen the board is drawn anew after each word, the word typed and its answer under it.
TEST_F(PlayedGame, OnAScreenTheBoardIsDrawnAgainWithTheLastAnswer) {
  terminal_.BeAScreen(80, 24);
  Play({"перо", "вето"});
  EXPECT_EQ(U(terminal_.OnTheScreen()),
            "П Е Р Е В О Р О Т\n"
            "found 2 of 8   points 2 of 39   Novice\n"
            "\n"
            "4 letters\n"
            "вето  перо\n"
            "\n"
            "? a hint   ! give up and see every word   an empty line: save and leave\n"
            "\n"
            "word> вето\n"
            "+1\n"
            "word> \n"
            "Saved: found 2 of 8   points 2 of 39   Novice\n");
}

}  // namespace
}  // namespace slovar::challenge
