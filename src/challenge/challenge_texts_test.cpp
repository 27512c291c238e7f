/*
 * Checks the table of texts, the plural labels and the list of ranks in Russian and in English. A
 * CatalogueLanguage object chooses the language for its scope, so each is made before the texts
 * are looked up.
 */
#include "src/challenge/challenge_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

// The catalogue's texts, Russian for "ru" and the messages themselves, English, for a language without a
// translation.
TEST(ChallengeTextsTest, LocaleTextsAreTheCataloguesInTheUsersLanguage) {
  for (const auto& [language, prompt, rank] :
       {std::tuple{"ru", "слово> ", "Гений"}, std::tuple{"en", "word> ", "Genius"}}) {
    const testing::CatalogueLanguage chosen(language);
    const Texts texts = LocaleTexts();
    EXPECT_STREQ(texts.prompt, prompt) << language;
    // The last rank stands at the end of its array, so a name missing from the list would leave a
    // null pointer here and fail.
    EXPECT_STREQ(texts.ranks[kRanks - 1], rank) << language;
  }
}

TEST(ChallengeTextsTest, TheRussianFormOfALengthGoesByItsLastDigits) {
  {
    // The inner block ends the Russian choice before the English one is made.
    const testing::CatalogueLanguage russian("ru");
    EXPECT_EQ(LettersLabel(4), "4 буквы");
    EXPECT_EQ(LettersLabel(5), "5 букв");
    // 11 and 14 take "букв" although 1 and 4 alone take other forms; 21 goes back to the singular.
    EXPECT_EQ(LettersLabel(11), "11 букв");
    EXPECT_EQ(LettersLabel(14), "14 букв");
    EXPECT_EQ(LettersLabel(21), "21 буква");
  }
  const testing::CatalogueLanguage english("en");
  EXPECT_EQ(LettersLabel(21), "21 letters");
  EXPECT_EQ(LettersLabel(1), "1 letter");
}

TEST(ChallengeTextsTest, TheThresholdsOfTheHelpAreThoseOfTheRanks) {
  {
    const testing::CatalogueLanguage russian("ru");
    // Also proves the separators: a comma between ranks and none after the last.
    EXPECT_EQ(RankThresholds(LocaleTexts()), "Новичок 0%, Ученик 10%, Любитель 25%, Знаток 40%, Мастер 60%, Гений 80%");
  }
  const testing::CatalogueLanguage english("en");
  EXPECT_EQ(RankThresholds(LocaleTexts()),
            "Novice 0%, Apprentice 10%, Amateur 25%, Expert 40%, Master 60%, Genius 80%");
}

}  // namespace
}  // namespace slovar::challenge
