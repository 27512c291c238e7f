#include "src/challenge/challenge_game.h"

#include <gtest/gtest.h>

#include "src/platform/charset.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }

ChallengeGame Game() {
  // "осётр" in the dictionary with ё, "сетро" is no word; "тесто" needs two т.
  return ChallengeGame(C("тросёк"), {C("рост"), C("сорт"), C("трос"), C("осётр"), C("осетр"), C("тросёк")});
}

TEST(ChallengeGameTest, EachAnswerOfATypedWord) {
  ChallengeGame game = Game();
  struct Case {
    const char* typed;
    Answer answer;
  };
  for (const Case& c : {Case{"рост", Answer::kFound}, Case{"рост", Answer::kAlreadyFound},
                        Case{"РОСТ", Answer::kAlreadyFound}, Case{"торс", Answer::kNotInDictionary},
                        Case{"тесто", Answer::kNotFromTheseLetters}, Case{"трон", Answer::kNotFromTheseLetters},
                        Case{"рот", Answer::kTooShort}, Case{"", Answer::kTooShort}, Case{"Сорт", Answer::kFound}}) {
    EXPECT_EQ(game.Try(C(c.typed)).answer, c.answer) << c.typed;
  }
  EXPECT_EQ(game.found_order().size(), 2u);
}

TEST(ChallengeGameTest, IeAndIoAreOneLetterAndTheSameSpellingIsTakenFirst) {
  ChallengeGame game = Game();
  const Outcome with_io = game.Try(C("осётр"));
  ASSERT_EQ(with_io.answer, Answer::kFound);
  EXPECT_EQ(game.words()[with_io.word], C("осётр"));
  // The same word typed again with е is the other spelling, still to find.
  const Outcome with_ie = game.Try(C("осётр"));
  ASSERT_EQ(with_ie.answer, Answer::kFound);
  EXPECT_EQ(game.words()[with_ie.word], C("осетр"));
  EXPECT_EQ(game.Try(C("осетр")).answer, Answer::kAlreadyFound);
  // A base word with ё spells a word typed with е.
  EXPECT_EQ(game.Try(C("ТРОСЕК")).answer, Answer::kFound);
}

TEST(ChallengeGameTest, TheScoreAddsThePointsOfEachWordFound) {
  ChallengeGame game = Game();
  EXPECT_EQ(game.maximum(), 1 + 1 + 1 + 5 + 5 + 16);
  game.Try(C("рост"));
  game.Try(C("тросек"));
  EXPECT_EQ(game.score(), 17);
  EXPECT_EQ(game.PointsOf(game.found_order().back()), 16);
  EXPECT_EQ(game.rank(), RankOf(17, 29));
}

TEST(ChallengeGameTest, RestoresOnlyWordsToFindAsTheyAreSpelled) {
  ChallengeGame game = Game();
  EXPECT_TRUE(game.Restore(C("осетр")));
  EXPECT_FALSE(game.Restore(C("осетр")));  // twice
  EXPECT_FALSE(game.Restore(C("торс")));   // no word to find
  EXPECT_FALSE(game.Restore(C("Рост")));   // not as it was kept
  EXPECT_EQ(game.score(), 5);
  EXPECT_TRUE(game.found(4));
}

}  // namespace
}  // namespace slovar::challenge
