#include "src/challenge/challenge_game.h"

#include <gtest/gtest.h>

#include "src/platform/charset.h"

namespace slovar::challenge {
namespace {

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }

// The words to find of тросёк, as WordsToFind gives them: осётр once, as the dictionary spells it with ё.
ChallengeGame Game() { return ChallengeGame(C("тросёк"), {C("рост"), C("сорт"), C("трос"), C("осётр"), C("кросс")}); }

TEST(ChallengeGameTest, EachAnswerOfATypedWord) {
  ChallengeGame game = Game();
  struct Case {
    const char* typed;
    Answer answer;
  };
  for (const Case& c : {Case{"рост", Answer::kFound}, Case{"рост", Answer::kAlreadyFound},
                        Case{"РОСТ", Answer::kAlreadyFound}, Case{"торс", Answer::kNotInDictionary},
                        Case{"тесто", Answer::kNotFromTheseLetters}, Case{"трон", Answer::kNotFromTheseLetters},
                        Case{"кросс", Answer::kNotFromTheseLetters}, Case{"рот", Answer::kTooShort},
                        Case{"", Answer::kTooShort}, Case{"Сорт", Answer::kFound}, Case{"ТРОСЕК", Answer::kTheBaseWord},
                        Case{"тросёк", Answer::kTheBaseWord}}) {
    EXPECT_EQ(game.Try(C(c.typed)).answer, c.answer) << c.typed;
  }
  EXPECT_EQ(game.found_order().size(), 2u);
}

TEST(ChallengeGameTest, AWordOfEAndYoIsFoundByEitherSpelling) {
  for (const char* typed : {"осётр", "осетр", "ОСЕТР"}) {
    ChallengeGame game = Game();
    const Outcome found = game.Try(C(typed));
    ASSERT_EQ(found.answer, Answer::kFound) << typed;
    EXPECT_EQ(game.words()[found.word], C("осётр")) << typed;
    EXPECT_EQ(game.Try(C("осетр")).answer, Answer::kAlreadyFound) << typed;
  }
}

TEST(ChallengeGameTest, TheScoreAddsThePointsOfEachWordFoundLessTheHints) {
  ChallengeGame game = Game();
  EXPECT_EQ(game.maximum(), 1 + 1 + 1 + 5 + 5);
  game.Try(C("рост"));
  game.Try(C("осётр"));
  EXPECT_EQ(game.score(), 6);
  EXPECT_EQ(game.PointsOf(game.found_order().back()), 5);
  game.Hint();
  game.Hint();
  EXPECT_EQ(game.hints_cost(), 2 * kHintPrice);
  EXPECT_EQ(game.score(), 6 - 2 * kHintPrice);
  EXPECT_EQ(game.rank(), RankOf(4, 13));
}

// A hint opens the shortest word still to find, a letter at a time, never its last; then the next word.
TEST(ChallengeGameTest, AHintOpensTheNextLetterOfOneWordStillToFind) {
  ChallengeGame game(C("ворота"), {C("ворот"), C("рота"), C("отвар")});
  ASSERT_EQ(game.Try(C("отвар")).answer, Answer::kFound);
  EXPECT_EQ(game.Hint(), 1u);  // рота: the shortest of those left
  EXPECT_EQ(game.Hint(), 1u);
  EXPECT_EQ(game.Hint(), 1u);
  EXPECT_EQ(game.opened(1), 3u);
  EXPECT_EQ(game.Hint(), 0u);  // рота has but its last letter left: ворот
  game.Try(C("ворот"));
  EXPECT_EQ(game.Hint(), std::nullopt);
  EXPECT_EQ(game.hints_cost(), 4 * kHintPrice);
}

TEST(ChallengeGameTest, EndsWhenEveryWordIsFoundOrThePlayerGivesUp) {
  ChallengeGame game(C("ворота"), {C("ворот"), C("рота")});
  EXPECT_FALSE(game.ended());
  game.Try(C("рота"));
  EXPECT_FALSE(game.ended());
  game.Try(C("ворот"));
  EXPECT_TRUE(game.ended());
  ChallengeGame given_up = Game();
  given_up.GiveUp();
  EXPECT_TRUE(given_up.ended());
  EXPECT_TRUE(given_up.given_up());
}

TEST(ChallengeGameTest, RestoresOnlyWordsToFindAsTheyAreSpelled) {
  ChallengeGame game = Game();
  EXPECT_TRUE(game.Restore(C("осётр")));
  EXPECT_FALSE(game.Restore(C("осётр")));  // twice
  EXPECT_FALSE(game.Restore(C("торс")));   // no word to find
  EXPECT_FALSE(game.Restore(C("осетр")));  // not as it was kept
  game.RestoreHint(C("сорт"), 2);
  game.RestoreHint(C("сорт"), 1);  // fewer than opened: nothing
  game.RestoreHint(C("торс"), 3);  // no word to find
  EXPECT_EQ(game.opened(1), 2u);
  EXPECT_EQ(game.score(), 5 - 2 * kHintPrice);
  EXPECT_TRUE(game.found(3));
}

}  // namespace
}  // namespace slovar::challenge
