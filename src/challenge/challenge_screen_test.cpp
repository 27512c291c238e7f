/*
 * Compares whole boards, answers and result lines with the text expected, so a changed blank, line
 * break or order of words fails a test. Words start as UTF-8, go to the game in CP866, and what it
 * shows is turned back before it is compared. The tests of a game each build their own from the
 * same eight words, since a typed word or a hint changes its state.
 */
#include "src/challenge/challenge_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "src/platform/charset.h"
#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }
std::string U(const Cp866& cp866) { return Charset::Utf8().EncodeText(cp866); }
std::string U(const Lines& lines) { return U(Joined(lines)); }

// The four words of 4 letters give 1 point each, the others a point per letter: 4 + 5 + 5 + 6 + 6
// = 26, the maximum in the expected status lines. The expected ranks hang on this sum, so another
// word here shifts them.
ChallengeGame Game() {
  return ChallengeGame(C("переворот"), {C("вето"), C("пере"), C("перо"), C("терр"), C("ворот"), C("ротор"),
                                        C("потере"), C("вертеп")});
}

class ChallengeScreenTest : public ::testing::Test {
 protected:
  // Must stand before texts_: members are initialised in the order they are declared, and
  // LocaleTexts needs the language chosen by then.
  const testing::CatalogueLanguage english_{"en"};
  const Texts texts_ = LocaleTexts();
  const Cp866 letters_ = C("переворот");
};

TEST_F(ChallengeScreenTest, ABoardOfRoomEnoughShowsEveryWordFoundUnderItsLength) {
  ChallengeGame game = Game();
  for (const char* word : {"вето", "пере", "перо", "ворот"}) game.Try(C(word));
  // The words found give 1 + 1 + 1 + 5 = 8 points and the hint takes 1: 7 of 26 is about 27%, past
  // the 25% of an Amateur. The letter opens in терр, the first word still to find.
  game.Hint();
  EXPECT_EQ(U(BoardLines({game, letters_, texts_, C("Dictionary: nouns, 9 words")}, 80, 24)),
            "П Е Р Е В О Р О Т\n"
            "found 4 of 8   points 7 of 26   Amateur\n"
            "\n"
            "Dictionary: nouns, 9 words\n"
            "\n"
            "4 letters: 3 of 4\n"
            "вето  пере  перо  т···\n"
            "5 letters: 1 of 2\n"
            "ворот\n"
            "6 letters: 0 of 2\n"
            "\n"
            "? a hint (a letter for 1 point)   * shuffle   ! give up   empty line: leave\n");
}

// Fewer rows: a line a length, then the counts alone, then without blanks and with the short commands;
// the letters and the score always first.
TEST_F(ChallengeScreenTest, ASmallerBoardShowsLessButTheLettersAndTheScoreFirst) {
  ChallengeGame game = Game();
  for (const char* word : {"вето", "пере", "перо", "ворот", "потере"}) game.Try(C(word));
  struct Case {
    std::size_t width;
    std::size_t rows;
    const char* board;
  };
  // With 60 columns the fullest board would need 12 lines, so 10 rows get a line a length, 9 in
  // all; that form needs 7 even without blanks, so 6 rows get the counts on one line. At 16
  // columns the spaced letters, 17 wide, close up and the status is cut.
  const Case cases[] = {
      {60, 10,
       "П Е Р Е В О Р О Т\nfound 5 of 8   points 14 of 26   Expert\n\n4 letters: 3 of 4  вето  пере  перо\n"
       "5 letters: 1 of 2  ворот\n6 letters: 1 of 2  потере\n\n? a hint (a letter for 1 point)   * shuffle   ! give up\n"
       "empty line: leave\n"},
      {60, 6,
       "П Е Р Е В О Р О Т\nfound 5 of 8   points 14 of 26   Expert\n4: 3/4   5: 1/2   6: 1/2\n"
       "? a hint (a letter for 1 point)   * shuffle   ! give up\nempty line: leave\n"},
      {40, 4, "П Е Р Е В О Р О Т\n5/8 words  14/26 points  Expert\n4: 3/4   5: 1/2   6: 1/2\n"
              "? hint  * shuffle  ! give up\n"},
      // Too narrow for the long status, wide enough for the rank in the short one.
      {36, 20,
       "П Е Р Е В О Р О Т\n5/8 words  14/26 points  Expert\n\n4 letters: 3 of 4\nвето  пере  перо\n5 letters: 1 of 2\n"
       "ворот\n6 letters: 1 of 2\nпотере\n\n? a hint (a letter for 1 point)\n* shuffle   ! give up\nempty line: leave\n"},
      {16, 2, "ПЕРЕВОРОТ\n5/8 words  14...\n"},
  };
  for (const Case& c : cases) {
    const Lines board = BoardLines({game, letters_, texts_, ""}, c.width, c.rows);
    EXPECT_EQ(U(board), c.board) << c.width << "x" << c.rows;
    EXPECT_LE(board.size(), c.rows);
    // A CP866 character is one byte, so the size of a line is its width in columns; in UTF-8 each
    // Cyrillic letter would count twice.
    for (const Cp866& line : board) EXPECT_LE(line.size(), c.width) << U(line);
  }
}

TEST_F(ChallengeScreenTest, EveryWordMarksTheFoundOnesUnderTheirLengths) {
  ChallengeGame game = Game();
  game.Try(C("потере"));
  game.Try(C("перо"));
  // A word not found has a blank where the others have "+", which keeps the columns straight.
  EXPECT_EQ(U(EveryWord(game, texts_, 80)),
            "Every word (+ found):\n4 letters: 1 of 4\n вето   пере  +перо   терр\n5 letters: 0 of 2\n ворот   ротор\n"
            "6 letters: 1 of 2\n+потере   вертеп\n");
}

TEST_F(ChallengeScreenTest, EachAnswerAndAHint) {
  ChallengeGame game = Game();
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("вертеп")), texts_)), "+6\n");
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("вертеп")), texts_)), "already found\n");
  // The letters of ревто are all in the base word, so only the dictionary can refuse it; ворота
  // fails earlier, for its а.
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("ревто")), texts_)), "not in the dictionary\n");
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("ворота")), texts_)), "not from these letters\n");
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("рот")), texts_)), "shorter than four letters\n");
  EXPECT_EQ(U(AnswerLines(game, game.Try(C("переворот")), texts_)), "the base word itself is no word to find\n");
  EXPECT_EQ(U(HintLine(game, game.Hint(), texts_)), "Hint: в···");
  EXPECT_EQ(U(HintLine(game, std::nullopt, texts_)), "no letter is left to open");
}

TEST_F(ChallengeScreenTest, TheResultGivesAwayNoWord) {
  ChallengeGame game = Game();
  for (const char* word : {"вето", "пере", "перо", "ворот", "потере"}) game.Try(C(word));
  EXPECT_EQ(U(ResultLine(game, "2027-01-03", texts_)), "Words from a word, 3 January 2027: Expert, 5 of 8");
  EXPECT_EQ(U(ResultLine(game, std::nullopt, texts_)), "Words from a word: Expert, 5 of 8");
  // Takes over from english_ until the test ends; the texts are looked up anew, as texts_ was
  // filled in English.
  const testing::CatalogueLanguage russian("ru");
  EXPECT_EQ(U(ResultLine(game, "2027-01-03", LocaleTexts())), "Слова из слова, 3 января 2027: Знаток, 5 из 8");
}

TEST_F(ChallengeScreenTest, TheStatisticsOfTheDaysPlayed) {
  const DayStatistics statistics({{"2027-01-01", Rank::kExpert}, {"2027-01-02", Rank::kNovice}});
  EXPECT_EQ(U(StatisticsLine(statistics, "2027-01-03", texts_)),
            "Days played 2   streak 2 (best 2)   best rank Expert");
}

}  // namespace
}  // namespace slovar::challenge
