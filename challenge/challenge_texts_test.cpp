/*
 * Checks which language the locale variables select, how values are put into a text, which plural
 * form a number of letters takes, and how the ranks' thresholds are listed. Only the first test
 * touches the environment, through LocaleVariables; the others name their language outright or
 * need none.
 */
#include "challenge/challenge_texts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace slovar::challenge {
namespace {

// Holds the three variables for one scope: a null pointer unsets a variable, and the destructor
// leaves all three unset, whatever they held before.
class LocaleVariables {
 public:
  LocaleVariables(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  ~LocaleVariables() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value == nullptr)
      unsetenv(name);
    else
      setenv(name, value, 1);
  }
};

// The user's language as the tool has it (tools/user_language.h): the first locale variable that is set.
TEST(ChallengeTextsTest, LocaleTextsAreRussianUnderARussianLocaleAndEnglishOtherwise) {
  struct Case {
    const char *all, *messages, *lang;
    bool russian;
  };
  // In the second case LC_ALL is set, so C.UTF-8 outweighs the Russian values after it; in the
  // third it is unset and LC_MESSAGES outweighs LANG.
  for (const Case& c : {Case{"ru_RU.UTF-8", nullptr, nullptr, true}, Case{"C.UTF-8", "ru_RU.UTF-8", "ru_RU", false},
                        Case{nullptr, "ru_UA.KOI8-U", "en_US.UTF-8", true}, Case{nullptr, nullptr, nullptr, false}}) {
    LocaleVariables variables(c.all, c.messages, c.lang);
    EXPECT_EQ(std::string(LocaleTexts().prompt), c.russian ? "слово> " : std::string(TextsFor(false).prompt))
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(ChallengeTextsTest, FilledPutsTheValuesInOrderAndLeavesOtherPercentSigns) {
  // "%9" has no ninth value and "100%," no digit after the sign, so both stay as written.
  EXPECT_EQ(Filled("%2 of %1, 100%, %9", {"a", "b"}), "b of a, 100%, %9");
}

// 11 and 14 take the form of 5 despite their last digits, while 21 follows its final 1; in English
// only 1 is singular.
TEST(ChallengeTextsTest, TheRussianFormOfALengthGoesByItsLastDigits) {
  const Texts& russian = TextsFor(true);
  EXPECT_EQ(LettersLabel(russian, 4), "4 буквы");
  EXPECT_EQ(LettersLabel(russian, 5), "5 букв");
  EXPECT_EQ(LettersLabel(russian, 11), "11 букв");
  EXPECT_EQ(LettersLabel(russian, 14), "14 букв");
  EXPECT_EQ(LettersLabel(russian, 21), "21 буква");
  EXPECT_EQ(LettersLabel(TextsFor(false), 21), "21 letters");
  EXPECT_EQ(LettersLabel(TextsFor(false), 1), "1 letter");
}

TEST(ChallengeTextsTest, TheThresholdsOfTheHelpAreThoseOfTheRanks) {
  EXPECT_EQ(RankThresholds(TextsFor(true)), "Новичок 0%, Ученик 10%, Любитель 25%, Знаток 40%, Мастер 60%, Гений 80%");
  EXPECT_EQ(RankThresholds(TextsFor(false)),
            "Novice 0%, Apprentice 10%, Amateur 25%, Expert 40%, Master 60%, Genius 80%");
}

}  // namespace
}  // namespace slovar::challenge
