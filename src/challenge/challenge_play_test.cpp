/*
 * Plays whole games through PlayChallenge with a terminal, clock and disk held in memory, and
 * checks the text shown. The fixture queues the typed lines, builds a new game, loads into it what
 * the disk keeps, and runs it until the game is left or over. The disk lives as long as one test,
 * so a second Play there resumes the first game. The game works in CP866 and the expectations are
 * UTF-8, with C and U converting between them.
 */
#include "src/challenge/challenge_play.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/challenge/challenge_screen.h"
#include "src/platform/charset.h"
#include "src/platform/memory/memory_clock.h"
#include "src/platform/memory/memory_disk.h"
#include "src/platform/memory/memory_player_terminal.h"
#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }
std::string U(const Cp866& cp866) { return Charset::Utf8().EncodeText(cp866); }

// The first board as pipes show it, with no dictionary line since the table is given none. The
// maximum is 4 words of 1 point, 2 of 5 and 2 of 6: 4 + 10 + 12 = 26.
constexpr char kBoard[] =
    "П Е Р Е В О Р О Т\n"
    "found 0 of 8   points 0 of 26   Novice\n"
    "\n"
    "4 letters: 0 of 4\n"
    "5 letters: 0 of 2\n"
    "6 letters: 0 of 2\n"
    "\n"
    "? a hint (a letter for 1 point)   * shuffle   ! give up   empty line: leave\n";

ChallengeGame Game() {
  return ChallengeGame(C("переворот"), {C("вето"), C("пере"), C("перо"), C("терр"), C("ворот"), C("ротор"),
                                        C("потере"), C("вертеп")});
}

// Games of переворот played in English, their progress and days on a disk in memory.
class PlayedGame : public ::testing::Test {
 protected:
  // Plays the lines typed, in a game resumed from the disk, of the day of `date` when there is one; what
  // the terminal showed.
  std::string Play(std::initializer_list<const char*> typed, std::optional<std::string> date = std::nullopt) {
    for (const char* line : typed) terminal_.Type(C(line));
    game_.emplace(Game());
    ProgressFile progress(files_, "dictionary", game_->base());
    progress.Load(*game_, clock_);
    DayStatisticsFile statistics(files_, "dictionary");
    // The date and the statistics come together or not at all: the game reads the date without a
    // check wherever it has statistics.
    Table table{terminal_, progress, texts_, clock_, date, date ? &statistics : nullptr};
    PlayChallenge(*game_, table);
    return U(terminal_.shown());
  }

  const testing::CatalogueLanguage english_{"en"};
  const Texts texts_ = LocaleTexts();
  MemoryDisk disk_;
  MemoryClock clock_;
  PlayerFiles files_{disk_};
  MemoryPlayerTerminal terminal_;
  std::optional<ChallengeGame> game_;
};

TEST_F(PlayedGame, EachWordTypedIsAnsweredAndEveryStepIsKept) {
  // торт needs two т and the base word has one. The hint goes to вето, the first of the three
  // four-letter words left, and its point comes off the score: 1 + 5 - 1 = 5.
  EXPECT_EQ(Play({"перо", "ПЕРО", "торт", "рот", "переворот", "тропа", "ротор", "?", ""}),
            std::string(kBoard) +
                "word> +1\n"
                "word> already found\n"
                "word> not from these letters\n"
                "word> shorter than four letters\n"
                "word> the base word itself is no word to find\n"
                "word> not from these letters\n"
                "word> +5\nNew rank: Apprentice\n"
                "word> Hint: в···\n"
                "word> \nSaved: found 2 of 8   points 5 of 26   Apprentice\n");
  EXPECT_EQ(disk_.FileAt(files_.PathOf(ProgressFileName("dictionary", C("переворот")))),
            "slovar-challenge progress 2\nпереворот\nперо\nротор\n? вето 1\n");
}

TEST_F(PlayedGame, AGameGoesOnWhereItWasLeft) {
  Play({"перо", "?", ""});
  terminal_ = MemoryPlayerTerminal();
  // The hint's cost is resumed too: 1 - 1 = 0 points at the start, then 1 + 1 - 1 = 1 once вето is
  // found.
  const std::string resumed = Play({"перо", "вето"});
  EXPECT_NE(resumed.find("found 1 of 8   points 0 of 26"), std::string::npos) << resumed;
  EXPECT_NE(resumed.find("в···"), std::string::npos) << resumed;
  EXPECT_NE(resumed.find("word> already found\nword> +1\n"), std::string::npos) << resumed;
  // The input ended: the game is saved as it stands.
  EXPECT_TRUE(resumed.ends_with("word> \nSaved: found 2 of 8   points 1 of 26   Novice\n")) << resumed;
}

TEST_F(PlayedGame, ShufflingShowsTheSameLettersInAnotherOrder) {
  const std::string shown = Play({"*", ""});
  const std::size_t answer = shown.find("word> ") + 6;
  const std::string letters = shown.substr(answer, shown.find('\n', answer) - answer);
  EXPECT_NE(letters, "П Е Р Е В О Р О Т");
  std::string sorted = letters;
  std::string base = "П Е Р Е В О Р О Т";
  // This sorts bytes, not letters. It still compares the letters, because each capital here is two
  // bytes of UTF-8 with the same first byte, 0xD0, so only the second bytes tell them apart.
  std::sort(sorted.begin(), sorted.end());
  std::sort(base.begin(), base.end());
  EXPECT_EQ(sorted, base);
}

// Giving up is final: every word is shown, and a later game of the word takes no more words.
TEST_F(PlayedGame, GivingUpShowsEveryWordAndEndsTheGameForGood) {
  const std::string shown = Play({"ворот", "!"});
  EXPECT_TRUE(shown.ends_with("word> \nEvery word (+ found):\n"
                              "4 letters: 0 of 4\n"
                              " вето   пере   перо   терр\n"
                              "5 letters: 1 of 2\n"
                              "+ворот   ротор\n"
                              "6 letters: 0 of 2\n"
                              " потере   вертеп\n"
                              "found 1 of 8   points 5 of 26   Apprentice\n"
                              "Words from a word: Apprentice, 1 of 8\n"))
      << shown;
  terminal_ = MemoryPlayerTerminal();
  // The loaded game has already ended, so it goes straight to the closing text: no prompt appears,
  // перо is not read, and ворот stays the one word found.
  const std::string later = Play({"перо"});
  EXPECT_NE(later.find("This game has ended and takes no more words.\n"), std::string::npos) << later;
  EXPECT_EQ(later.find("word> "), std::string::npos) << later;
  EXPECT_EQ(game_->found_order().size(), 1u);
}

// The last word found ends the day: the result, and the days played with the dictionary.
TEST_F(PlayedGame, FindingEveryWordEndsTheDayWithItsResultAndTheDaysPlayed) {
  // An earlier day in the same statistics, so that the game of the 3rd makes a streak of 2. The
  // day is recorded again after each of the eight words, yet counts once: 2 days played, not 9.
  DayStatisticsFile(files_, "dictionary").Played("2027-01-02", Rank::kNovice);
  const std::string shown =
      Play({"вето", "пере", "перо", "терр", "ворот", "ротор", "потере", "вертеп"}, std::string("2027-01-03"));
  EXPECT_TRUE(shown.ends_with("word> +6\nNew rank: Genius\n"
                              "Every word (+ found):\n"
                              "4 letters: 4 of 4\n"
                              "+вето  +пере  +перо  +терр\n"
                              "5 letters: 2 of 2\n"
                              "+ворот  +ротор\n"
                              "6 letters: 2 of 2\n"
                              "+потере  +вертеп\n"
                              "Every word found!\n"
                              "found 8 of 8   points 26 of 26   Genius\n"
                              "Words from a word, 3 January 2027: Genius, 8 of 8\n"
                              "Days played 2   streak 2 (best 2)   best rank Genius\n"))
      << shown;
}

// On a screen the board is drawn anew after each word, the word typed and its answer under it, and at once
// when the screen changes its size.
TEST_F(PlayedGame, OnAScreenTheBoardIsDrawnAgainWithTheLastAnswer) {
  terminal_.BeAScreen(80, 24);
  terminal_.Type(C("перо"));
  terminal_.Type(C("вето"));
  // Queued after both words, so the resize arrives while the third line is awaited and the last
  // answer is drawn again. Of 12 rows, 2 go to that answer and 2 to the blank line and the prompt,
  // which leaves 8 for the board. The layouts with blank lines need 11 and 10, so the first
  // without them is taken, at exactly 8. The commands take three of those lines, as the last two
  // would need 41 columns together.
  terminal_.Resize(40, 12);
  Play({});
  EXPECT_EQ(U(terminal_.OnTheScreen()),
            "П Е Р Е В О Р О Т\n"
            "found 2 of 8   points 2 of 26   Novice\n"
            "4 letters: 2 of 4  вето  перо\n"
            "5 letters: 0 of 2\n"
            "6 letters: 0 of 2\n"
            "? a hint (a letter for 1 point)\n"
            "* shuffle   ! give up\n"
            "empty line: leave\n"
            "\n"
            "word> вето\n"
            "+1\n"
            "word> \n"
            "Saved: found 2 of 8   points 2 of 26   Novice\n");
}

}  // namespace
}  // namespace slovar::challenge
