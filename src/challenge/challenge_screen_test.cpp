#include "src/challenge/challenge_screen.h"

#include <gtest/gtest.h>

#include <sstream>

#include "src/platform/charset.h"
#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

// The texts in Russian or in English, as the catalogue has them.
Texts RussianTexts() {
  const testing::CatalogueLanguage russian("ru");
  return LocaleTexts();
}
Texts EnglishTexts() {
  const testing::CatalogueLanguage english("en");
  return LocaleTexts();
}

Cp866 C(const char* utf8) { return Charset::Utf8().DecodeText(utf8); }
std::string U(const Cp866& cp866) { return Charset::Utf8().EncodeText(cp866); }

ChallengeGame Game() {
  return ChallengeGame(C("переворот"), {C("вето"), C("пере"), C("перо"), C("терр"), C("ворот"), C("ротор"), C("потере"),
                                        C("переворот")});
}

TEST(ChallengeScreenTest, HeadingSpacesTheCapitalsAndGivesTheScore) {
  ChallengeGame game = Game();
  game.Try(C("перо"));
  EXPECT_EQ(U(Heading(game, RussianTexts())), "П Е Р Е В О Р О Т\nнайдено 1 из 8   очки 1 из 39   Новичок\n");
  EXPECT_EQ(U(StatusLine(game, EnglishTexts())), "found 1 of 8   points 1 of 39   Novice\n");
}

TEST(ChallengeScreenTest, FoundWordsByLengthInColumnsThatFitTheWidth) {
  ChallengeGame game = Game();
  const testing::CatalogueLanguage english("en");
  for (const char* word : {"вето", "пере", "перо", "терр", "ворот"}) game.Try(C(word));
  const Texts texts = LocaleTexts();
  // Words of 4 letters and two blanks: 6 columns each; 13 columns hold two of them.
  EXPECT_EQ(U(FoundWords(game, texts, 13, SIZE_MAX)), "4 letters\nвето  пере\nперо  терр\n5 letters\nворот\n");
  EXPECT_EQ(U(FoundWords(game, texts, 80, SIZE_MAX)), "4 letters\nвето  пере  перо  терр\n5 letters\nворот\n");
  // Narrower than a word: one a line.
  EXPECT_EQ(U(FoundWords(game, texts, 2, SIZE_MAX)), "4 letters\nвето\nпере\nперо\nтерр\n5 letters\nворот\n");
}

TEST(ChallengeScreenTest, FoundWordsThatNeedMoreRowsThanTheScreenHasEndInTheCountOfTheRest) {
  ChallengeGame game = Game();
  for (const char* word : {"вето", "пере", "перо", "терр", "ворот"}) game.Try(C(word));
  struct Case {
    std::size_t rows;
    const char* shown;
  };
  // In 13 columns the words need 5 lines; a label is never left without a word under it.
  for (const Case& c : {Case{5, "4 letters\nвето  пере\nперо  терр\n5 letters\nворот\n"},
                        Case{4, "4 letters\nвето  пере\nперо  терр\n... and 1 more found\n"},
                        Case{3, "4 letters\nвето  пере\n... and 3 more found\n"}, Case{2, "... and 5 more found\n"},
                        Case{1, "... and 5 more found\n"}, Case{0, ""}}) {
    const testing::CatalogueLanguage english("en");
    EXPECT_EQ(U(FoundWords(game, LocaleTexts(), 13, c.rows)), c.shown) << c.rows << " rows";
  }
  const testing::CatalogueLanguage russian("ru");
  EXPECT_EQ(U(FoundWords(game, LocaleTexts(), 13, 3)), "4 буквы\nвето  пере\n... и ещё найдено: 3\n");
}

TEST(ChallengeScreenTest, EveryWordMarksTheFoundOnes) {
  ChallengeGame game = Game();
  game.Try(C("потере"));
  game.Try(C("перо"));
  const testing::CatalogueLanguage english("en");
  EXPECT_EQ(U(EveryWord(game, LocaleTexts(), 80)),
            "Every word (+ found):\n4 letters\n вето   пере  +перо   терр\n5 letters\n ворот   ротор\n"
            "6 letters\n+потере\n9 letters\n переворот\n");
}

TEST(ChallengeScreenTest, TheHintCountsTheWordsLeftOfEachLengthWithTheirFirstLetters) {
  ChallengeGame game = Game();
  game.Try(C("перо"));
  game.Try(C("потере"));
  const testing::CatalogueLanguage russian("ru");
  EXPECT_EQ(U(Hint(game, LocaleTexts())),
            "Осталось найти:\n4 буквы: 3, первые буквы: в п т\n5 букв: 2, первые буквы: в р\n"
            "9 букв: 1, первые буквы: п\n");
}

TEST(ChallengeScreenTest, AnAnswerIsOneLine) {
  ChallengeGame game = Game();
  const Texts texts = RussianTexts();
  EXPECT_EQ(U(AnswerLine(game, game.Try(C("переворот")), texts)), "+19\n");
  EXPECT_EQ(U(AnswerLine(game, game.Try(C("переворот")), texts)), "уже найдено\n");
  EXPECT_EQ(U(AnswerLine(game, game.Try(C("ревто")), texts)), "нет в словаре\n");
  EXPECT_EQ(U(AnswerLine(game, game.Try(C("ворота")), texts)), "не из этих букв\n");
  EXPECT_EQ(U(AnswerLine(game, game.Try(C("рот")), texts)), "короче четырёх букв\n");
}

}  // namespace
}  // namespace slovar::challenge
