/*
 * Feeds argument lists to ParseChallengeCommandLine and compares the fields it fills, or the exact
 * error text, with what is expected. One test covers accepted lines, the other refused ones. Both
 * go through Parsed, which makes the language object before it asks for LocaleTexts and keeps it
 * until the parse is over, because the expected messages are in English.
 */
#include "challenge/challenge_command_line.h"

#include <gtest/gtest.h>

#include "tests/support/catalogue_language.h"

namespace slovar::challenge {
namespace {

ChallengeCommandLine Parsed(std::vector<std::string_view> args) {
  const testing::CatalogueLanguage english("en");
  return ParseChallengeCommandLine(args, LocaleTexts());
}

TEST(ChallengeCommandLineTest, AWordADateAndTheStops) {
  const ChallengeCommandLine word = Parsed({"переворот"});
  EXPECT_EQ(word.word, "переворот");
  EXPECT_EQ(word.date, std::nullopt);
  EXPECT_EQ(Parsed({"--date", "2026-12-22"}).date, "2026-12-22");
  EXPECT_EQ(Parsed({"--date=2026-12-22"}).date, "2026-12-22");
  EXPECT_TRUE(Parsed({"-h"}).help);
  EXPECT_TRUE(Parsed({"--version"}).version);
  // Without the "--" before it, the leading dash would make this an unknown option.
  EXPECT_EQ(Parsed({"--", "-слово"}).word, "-слово");
  for (const auto& args : {std::vector<std::string_view>{"-d", "nouns"}, std::vector<std::string_view>{"-dnouns"},
                           std::vector<std::string_view>{"--dictionary=nouns"}}) {
    EXPECT_EQ(Parsed(args).dictionary, "nouns") << args[0];
  }
  const ChallengeCommandLine noticed = Parsed({"--notice", "play: built\nplay: ready", "переворот"});
  EXPECT_EQ(noticed.notice, "play: built\nplay: ready");
  EXPECT_EQ(noticed.word, "переворот");
  EXPECT_EQ(Parsed({"--notice=play: built"}).notice, "play: built");
  EXPECT_TRUE(Parsed({}).error.empty());
}

TEST(ChallengeCommandLineTest, WhatIsWrongIsSaid) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // "--date=" counts as missing because its value is empty, and the message cuts the argument at
  // "=", so both spellings report '--date'. "3 января" fails the check of the form; 2026-02-30
  // passes it and is refused as a day. The clash of date and word is looked for after the loop, so
  // either order gives the same message.
  for (const Case& c :
       {Case{{"--date"}, "option '--date' needs a value"}, Case{{"--date="}, "option '--date' needs a value"},
        Case{{"-d"}, "option '-d' needs a value"}, Case{{"--date", "3 января"}, "the date 3 января is not YYYY-MM-DD"},
        Case{{"--date", "2026-02-30"}, "the date 2026-02-30 is no day of the calendar"},
        Case{{"--full"}, "unknown option --full"}, Case{{"мама", "папа"}, "a second word папа: there is one base word"},
        Case{{"--date", "2026-12-22", "мама"}, "--date chooses the word of the day and does not go with the word мама"},
        Case{{"мама", "--date=2026-12-22"}, "--date chooses the word of the day and does not go with the word мама"}}) {
    EXPECT_EQ(Parsed(c.args).error, c.error);
  }
}

}  // namespace
}  // namespace slovar::challenge
